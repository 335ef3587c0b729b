// Every box and dialog of the window under fire: from inside each one the window is closed or
// destroyed, the program ends, the level is restarted, or the other dialogs are opened and closed.
// Afterwards nothing may have run on the dead window or on the restarted level, and a wait left in
// peace must end as it does undisturbed. Run under the sanitizers, a stale access is an error.
#include "form1.h"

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

// 1 has no goal, 2 is one push from done, 3 is missing, 4 to 9 are one push from done.
const char *const FixtureMap = "[1]\nno goals\n55555\n54115\n55555\n\n"
                               "[2]\none push\n555555\n543125\n555555\n\n"
                               "[4]\n\n5555555\n5432115\n5555555\n\n"
                               "[5]\n\n5555555\n5432115\n5555555\n\n"
                               "[6]\n\n5555555\n5432115\n5555555\n\n"
                               "[7]\n\n5555555\n5432115\n5555555\n\n"
                               "[8]\n\n5555555\n5432115\n5555555\n\n"
                               "[9]\nlast\n5555555\n5432115\n5555555\n";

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
    std::function<void(Form1 &, ScriptedDialogs &, const QString &map)> open;
};

void trigger(Form1 &form, const char *action)
{
    form.findChild<QAction *>(QLatin1String(action))->trigger();
}

void click(Form1 &form, const char *button)
{
    form.findChild<QAbstractButton *>(QLatin1String(button))->click();
}

const QList<Wait> &waits()
{
    static const QList<Wait> table{
        {"missing level box", 1,
         [](Form1 &form, ScriptedDialogs &dialogs, const QString &) {
             dialogs.typeNext(QStringLiteral("3"));
             trigger(form, "GotoMnu");
         }},
        {"level file cannot be opened box", 1,
         [](Form1 &form, ScriptedDialogs &, const QString &map) {
             QFile::rename(map, map + QStringLiteral(".away"));
             click(form, "restore");
         }},
        {"last level box", 9,
         [](Form1 &form, ScriptedDialogs &, const QString &) { trigger(form, "NextMnu"); }},
        {"congratulation box", 4,
         [](Form1 &form, ScriptedDialogs &, const QString &) { click(form, "RightBut"); }},
        {"congratulation box after a number-pad key", 4,
         [](Form1 &form, ScriptedDialogs &, const QString &) {
             auto *right = form.findChild<QWidget *>(QStringLiteral("RightBut"));
             right->setFocus();
             QTest::keyClick(right, Qt::Key_6, Qt::KeypadModifier);
         }},
        {"go-to question", 2,
         [](Form1 &form, ScriptedDialogs &, const QString &) { trigger(form, "GotoMnu"); }},
        {"no such level box", 2,
         [](Form1 &form, ScriptedDialogs &dialogs, const QString &) {
             dialogs.typeNext(QStringLiteral("12"));
             trigger(form, "GotoMnu");
         }},
        {"rules dialog", 2,
         [](Form1 &form, ScriptedDialogs &, const QString &) { trigger(form, "RuleMnu"); }},
        {"about dialog", 2,
         [](Form1 &form, ScriptedDialogs &, const QString &) { trigger(form, "AboutMnu"); }},
    };
    return table;
}

// A window on its own level file, on the heap so that a test can destroy it from inside a wait.
struct Game {
    QTemporaryDir folder;
    QString map = folder.filePath(QStringLiteral("map.dat"));
    TestEnding ending;
    ScriptedDialogs dialogs;
    QPointer<Form1> form;

    explicit Game(int level)
    {
        QFile file(map);
        if (file.open(QIODevice::WriteOnly))
            file.write(FixtureMap);
        file.close();
        form = new Form1(ending, dialogs, LevelFile({map}));
        form->show();
        if (level > 1) {
            dialogs.typeNext(QString::number(level));
            trigger(*form, "GotoMnu");
        }
        dialogs.messages.clear();
    }
    ~Game() { delete form.data(); }
    Seen seen() const
    {
        return {form->windowTitle(), form->puzzle().state().Level, form->puzzle().state().StepCount};
    }
    // The wait left in peace, for comparison.
    static QStringList undisturbed(const Wait &wait, Seen *after)
    {
        Game game(wait.startLevel);
        common::testing::openAndCloseDialog([&] { wait.open(*game.form, game.dialogs, game.map); });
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
    QVERIFY(game.form);
    qsizetype boxesAtFire = -1;
    Seen atFire;
    bool dialogsSeen = true;
    const bool inside = common::testing::actInsideWait(
        game.dialogs, [&] { entry.open(*game.form, game.dialogs, game.map); },
        [&] {
            boxesAtFire = game.dialogs.messages.size();
            switch (fire) {
            case Fire::CloseWindow:
                game.form->close();
                break;
            case Fire::DestroyWindow:
                common::testing::destroyWindow(game.form);
                break;
            case Fire::EndProgram:
                trigger(*game.form, "EndMnu");
                break;
            case Fire::NewGame:
                QFile::rename(game.map + QStringLiteral(".away"), game.map);
                click(*game.form, "restore");
                break;
            case Fire::OtherDialogs:
                dialogsSeen = common::testing::openAndCloseDialog([&] { trigger(*game.form, "RuleMnu"); }) &&
                              common::testing::openAndCloseDialog([&] { trigger(*game.form, "AboutMnu"); });
                break;
            }
            if (game.form)
                atFire = game.seen();
        });
    QVERIFY(inside);

    switch (fire) {
    case Fire::CloseWindow:
    case Fire::DestroyWindow:
    case Fire::EndProgram:
        QCOMPARE(game.ending.endCount, 1);                   // closing the main window ends the program too
        QCOMPARE(game.dialogs.messages.size(), boxesAtFire); // and nothing more was shown
        QCOMPARE(bool(game.form), fire != Fire::DestroyWindow);
        if (game.form) {
            QVERIFY(!game.form->isVisible());
            QCOMPARE(game.seen(), atFire);
        }
        break;
    case Fire::NewGame:
        QCOMPARE(game.ending.endCount, 0);
        QCOMPARE(game.seen(), atFire); // the restarted level stays as it was restarted
        QCOMPARE(game.seen().steps, 0);
        break;
    case Fire::OtherDialogs:
        QVERIFY(dialogsSeen);
        QCOMPARE(game.dialogs.messageTexts(), peacefulTexts);
        QCOMPARE(game.seen(), peaceful);
        break;
    }
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
