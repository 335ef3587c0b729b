// Every message box of the window under fire: the loss box, the win question from inside a flood, and
// the help and about boxes. From inside each, the window is closed or destroyed, the program ends, PLAY
// lays a new field, or the other boxes are opened and closed. Afterwards nothing may have run on the
// dead window or opened a cell of the newer field, and a box left in peace must end as it does
// undisturbed. Run under the sanitizers, a stale access is an error.
#include "bomb/mainwindow.h"
#include "bomb/tests/countingbeeper.h"
#include "bomb/tests/fixtures.h"

#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"
#include "common/testing/waitunderfire.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace bomb;
using namespace bomb::testing;
using common::testing::Fire;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;

namespace {

struct Game {
    ScriptedDialogs dialogs;
    ScriptedRandom random{drawsFor(topLeftBlock(), 8, 8), 5};
    CountingBeeper beeper;
    TestEnding ending;
    QPointer<MainWindow> mainWindow = new MainWindow(dialogs, random, beeper, ending);

    Game() { mainWindow->show(); }
    ~Game() { delete mainWindow.data(); }
    void press(int col, int row) const { mainWindow->fieldPressed(Qt::LeftButton, cellCentre(col, row)); }
    void trigger(const char *action) const
    {
        mainWindow->findChild<QAction *>(QLatin1String(action))->trigger();
    }
    void play() const { mainWindow->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); }
    int openCells() const
    {
        const State &state = mainWindow->game().state();
        int open = 0;
        for (int row = 0; row < state.rowCount; ++row)
            for (int col = 0; col < state.colCount; ++col)
                open += state.cellState(col, row) == CellState::Opened;
        return open;
    }
};

struct Wait {
    const char *name;
    std::function<void(Game &)> open;
};

const Wait Waits[] = {
    {"loss box", [](Game &game) { game.press(0, 0); }},
    {"win question inside a flood", [](Game &game) { game.press(7, 7); }},
    {"help box", [](Game &game) { game.trigger("mnuhow"); }},
    {"about box", [](Game &game) { game.trigger("mnuabout"); }},
};

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void everyBoxSurvivesFire_data();
    void everyBoxSurvivesFire();
};

void TestWaits::everyBoxSurvivesFire_data()
{
    common::testing::addWaitAndFireRows(Waits);
}

void TestWaits::everyBoxSurvivesFire()
{
    QFETCH(int, wait);
    QFETCH(Fire, fire);
    const Wait &entry = Waits[wait];

    Game peaceful;
    entry.open(peaceful);

    Game game;
    qsizetype boxesAtFire = -1;
    int openAtFire = -1;
    int beepsAtFire = -1;
    common::testing::WaitHooks hooks;
    hooks.open = [&] { entry.open(game); };
    hooks.beforeFire = [&] { boxesAtFire = game.dialogs.messages.size(); };
    hooks.closeWindow = [&] { game.mainWindow->close(); };
    hooks.destroyWindow = [&] { common::testing::destroyWindow(game.mainWindow); };
    hooks.endProgram = [&] { game.trigger("mnuover"); };
    hooks.newGame = [&] { game.play(); };
    hooks.otherDialogs = [&] {
        game.trigger("mnuhow");
        game.trigger("mnuabout");
    };
    hooks.afterFire = [&] {
        if (game.mainWindow)
            openAtFire = game.openCells();
        beepsAtFire = game.beeper.beeps;
    };
    hooks.afterLeaving = [&] {
        QCOMPARE(game.ending.endCount, 1);
        QCOMPARE(game.dialogs.messages.size(), boxesAtFire);
        QCOMPARE(game.beeper.beeps, beepsAtFire); // the press unwound without its closing beep
        QCOMPARE(bool(game.mainWindow), fire != Fire::DestroyWindow);
        if (game.mainWindow) {
            QVERIFY(!game.mainWindow->isVisible());
            QCOMPARE(game.openCells(), openAtFire); // the flood stopped where the box stood
        }
    };
    hooks.afterNewGame = [&] {
        QCOMPARE(game.ending.endCount, 0);
        QCOMPARE(game.dialogs.messages.size(), boxesAtFire);
        QCOMPARE(game.openCells(), 0); // nothing of the old press reached the new field
        QCOMPARE(game.mainWindow->game().state().openCount, 0);
        QVERIFY(!game.mainWindow->game().state().gameOver);
        QCOMPARE(game.beeper.beeps, beepsAtFire);
    };
    hooks.afterOtherDialogs = [&] {
        QStringList expected = peaceful.dialogs.messageTexts();
        expected.insert(1, game.dialogs.messages[1].text);
        expected.insert(2, game.dialogs.messages[2].text);
        QCOMPARE(game.dialogs.messageTexts(), expected);
        QCOMPARE(game.dialogs.messages[1].title, QString("How To Play"));
        QCOMPARE(game.dialogs.messages[2].title, QString("About The Game"));
        QCOMPARE(game.openCells(), peaceful.openCells());
        QCOMPARE(game.beeper.beeps, peaceful.beeper.beeps);
    };

    QVERIFY(common::testing::fireInsideWait(game.dialogs, hooks, fire));
    common::testing::checkAfterFire(hooks, fire);
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
