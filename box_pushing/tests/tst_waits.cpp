// Every box and dialog of the window under fire: from inside each one the window is closed or
// destroyed, the program ends, the level is restarted, or the other dialogs are opened and closed.
// Afterwards nothing may have run on the dead window or on the restarted level, and a wait left in
// peace must end as it does undisturbed. Run under the sanitizers, a stale access is an error.
#include "box_pushing/mainwindow.h"
#include "box_pushing/tests/fixturemap.h"

#include "common/testing/scripteddialogs.h"
#include "common/testing/testending.h"
#include "common/testing/waitunderfire.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace kellisto;
using common::testing::Fire;
using common::testing::ScriptedDialogs;
using common::testing::TestEnding;

namespace {

// What the player sees of the game: the caption and the two counters' sources.
struct Seen {
    QString title;
    int level = 0;
    int steps = 0;
    bool operator==(const Seen &) const = default;
};

struct Wait {
    const char *name;
    int startLevel;
    std::function<void(MainWindow &, ScriptedDialogs &, const QString &map)> open;
};

void trigger(MainWindow &window, const char *action)
{
    window.findChild<QAction *>(QLatin1String(action))->trigger();
}

void click(MainWindow &window, const char *button)
{
    window.findChild<QAbstractButton *>(QLatin1String(button))->click();
}

const QList<Wait> &waits()
{
    static const QList<Wait> table{
        {"missing level box", 1,
         [](MainWindow &window, ScriptedDialogs &dialogs, const QString &) {
             dialogs.typeNext(QStringLiteral("3"));
             trigger(window, "GotoMnu");
         }},
        {"level file cannot be opened box", 1,
         [](MainWindow &window, ScriptedDialogs &, const QString &map) {
             QFile::rename(map, map + QStringLiteral(".away"));
             click(window, "restore");
         }},
        {"last level box", 9,
         [](MainWindow &window, ScriptedDialogs &, const QString &) { trigger(window, "NextMnu"); }},
        {"congratulation box", 4,
         [](MainWindow &window, ScriptedDialogs &, const QString &) { click(window, "RightBut"); }},
        {"congratulation box after a number-pad key", 4,
         [](MainWindow &window, ScriptedDialogs &, const QString &) {
             auto *right = window.findChild<QWidget *>(QStringLiteral("RightBut"));
             right->setFocus();
             QTest::keyClick(right, Qt::Key_6, Qt::KeypadModifier);
         }},
        {"go-to question", 2,
         [](MainWindow &window, ScriptedDialogs &, const QString &) { trigger(window, "GotoMnu"); }},
        {"no such level box", 2,
         [](MainWindow &window, ScriptedDialogs &dialogs, const QString &) {
             dialogs.typeNext(QStringLiteral("12"));
             trigger(window, "GotoMnu");
         }},
        {"rules dialog", 2,
         [](MainWindow &window, ScriptedDialogs &, const QString &) { trigger(window, "RuleMnu"); }},
        {"about dialog", 2,
         [](MainWindow &window, ScriptedDialogs &, const QString &) { trigger(window, "AboutMnu"); }},
    };
    return table;
}

// A window on its own level file, on the heap so that a test can destroy it from inside a wait.
struct Game {
    QTemporaryDir folder;
    QString map = folder.filePath(QStringLiteral("map.dat"));
    TestEnding ending;
    ScriptedDialogs dialogs;
    QPointer<MainWindow> window;

    explicit Game(int level)
    {
        QFile file(map);
        if (file.open(QIODevice::WriteOnly))
            file.write(testing::FixtureMap);
        file.close();
        window = new MainWindow(ending, dialogs, LevelFile({map}));
        window->show();
        if (level > 1) {
            dialogs.typeNext(QString::number(level));
            trigger(*window, "GotoMnu");
        }
        dialogs.messages.clear();
    }
    ~Game() { delete window.data(); }
    Seen seen() const
    {
        return {window->windowTitle(), window->puzzle().state().level, window->puzzle().state().stepCount};
    }
    // The wait left in peace, for comparison.
    static QStringList undisturbed(const Wait &wait, Seen *after)
    {
        Game game(wait.startLevel);
        common::testing::openAndCloseDialog([&] { wait.open(*game.window, game.dialogs, game.map); });
        *after = game.seen();
        return game.dialogs.messageTexts();
    }
};

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void everyWaitSurvivesFire_data();
    void everyWaitSurvivesFire();
};

void TestWaits::everyWaitSurvivesFire_data()
{
    common::testing::addWaitAndFireRows(waits());
}

void TestWaits::everyWaitSurvivesFire()
{
    QFETCH(int, wait);
    QFETCH(Fire, fire);
    const Wait &entry = waits()[wait];

    Seen peaceful;
    const QStringList peacefulTexts = Game::undisturbed(entry, &peaceful);

    Game game(entry.startLevel);
    QVERIFY(game.window);
    qsizetype boxesAtFire = -1;
    Seen atFire;
    bool dialogsSeen = true;
    common::testing::WaitHooks hooks;
    hooks.open = [&] { entry.open(*game.window, game.dialogs, game.map); };
    hooks.beforeFire = [&] { boxesAtFire = game.dialogs.messages.size(); };
    hooks.closeWindow = [&] { game.window->close(); };
    hooks.destroyWindow = [&] { common::testing::destroyWindow(game.window); };
    hooks.endProgram = [&] { trigger(*game.window, "EndMnu"); };
    hooks.newGame = [&] {
        QFile::rename(game.map + QStringLiteral(".away"), game.map);
        click(*game.window, "restore");
    };
    hooks.otherDialogs = [&] {
        dialogsSeen = common::testing::openAndCloseDialog([&] { trigger(*game.window, "RuleMnu"); }) &&
                      common::testing::openAndCloseDialog([&] { trigger(*game.window, "AboutMnu"); });
    };
    hooks.afterFire = [&] {
        if (game.window)
            atFire = game.seen();
    };
    hooks.afterLeaving = [&] {
        QCOMPARE(game.ending.endCount, 1);                   // closing the main window ends the program too
        QCOMPARE(game.dialogs.messages.size(), boxesAtFire); // and nothing more was shown
        QCOMPARE(bool(game.window), fire != Fire::DestroyWindow);
        if (game.window) {
            QVERIFY(!game.window->isVisible());
            QCOMPARE(game.seen(), atFire);
        }
    };
    hooks.afterNewGame = [&] {
        QCOMPARE(game.ending.endCount, 0);
        QCOMPARE(game.seen(), atFire); // the restarted level stays as it was restarted
        QCOMPARE(game.seen().steps, 0);
    };
    hooks.afterOtherDialogs = [&] {
        QVERIFY(dialogsSeen);
        QCOMPARE(game.dialogs.messageTexts(), peacefulTexts);
        QCOMPARE(game.seen(), peaceful);
    };

    QVERIFY(common::testing::fireInsideWait(game.dialogs, hooks, fire));
    common::testing::checkAfterFire(hooks, fire);
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
