// The help and about dialogs under fire: from inside each, the window is closed or destroyed, the
// program ends, a new game starts, or the other dialog is opened and closed. Closing the main window
// must end the program, nothing may touch the dead window, and the board must be what the last command
// left. Run under the sanitizers, a stale access is an error.
#include "game/mainwindow.h"

#include "common/testing/scripteddialogs.h"
#include "common/testing/testending.h"
#include "common/testing/waitunderfire.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace noughts;
using common::testing::Fire;
using common::testing::ScriptedDialogs;
using common::testing::TestEnding;

namespace {

struct Wait {
    const char *name;
    const char *action;
    const char *other;
};

const Wait Waits[] = {{"help dialog", "mnuContent", "mnuAbout"}, {"about dialog", "mnuAbout", "mnuContent"}};

QStringList captions(const MainWindow &window)
{
    QStringList texts;
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index)
        texts << window.findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(index))->text();
    return texts;
}

void trigger(MainWindow &window, const char *action)
{
    window.findChild<QAction *>(QLatin1String(action))->trigger();
}

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void everyDialogSurvivesFire_data();
    void everyDialogSurvivesFire();
};

void TestWaits::everyDialogSurvivesFire_data()
{
    common::testing::addWaitAndFireRows(Waits);
}

void TestWaits::everyDialogSurvivesFire()
{
    QFETCH(int, wait);
    QFETCH(Fire, fire);
    const Wait &entry = Waits[wait];

    TestEnding ending;
    ScriptedDialogs dialogs; // the game shows no message boxes; the helper's hooks stay idle
    const QPointer<MainWindow> window = new MainWindow(ending);
    window->show();
    for (const int index : {0, 3, 1, 4, 2}) // "O" wins along the top row
        window->findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(index))->click();
    const QStringList finished = captions(*window);
    bool otherSeen = true;

    common::testing::WaitHooks hooks;
    hooks.open = [&] { trigger(*window, entry.action); };
    hooks.closeWindow = [&] { window->close(); };
    hooks.destroyWindow = [&] { common::testing::destroyWindow(window); };
    hooks.endProgram = [&] { window->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click(); };
    hooks.newGame = [&] { window->findChild<QPushButton *>(QStringLiteral("cmdNewGame"))->click(); };
    hooks.otherDialogs = [&] {
        otherSeen = common::testing::openAndCloseDialog([&] { trigger(*window, entry.other); });
    };
    // One check for every fire: the board either stands as it was finished or was cleared for the new game.
    const auto afterwards = [&] {
        const bool ended =
            fire == Fire::CloseWindow || fire == Fire::DestroyWindow || fire == Fire::EndProgram;
        QCOMPARE(ending.endCount, ended ? 1 : 0);
        QCOMPARE(bool(window), fire != Fire::DestroyWindow);
        if (window) {
            QCOMPARE(window->isVisible(), !ended);
            QCOMPARE(captions(*window), fire == Fire::NewGame ? QStringList(9, QString()) : finished);
            QCOMPARE(window->game().state().outcome,
                     fire == Fire::NewGame ? Outcome::InPlay : Outcome::NoughtWon);
        }
        QVERIFY(otherSeen);
    };
    hooks.afterLeaving = afterwards;
    hooks.afterNewGame = afterwards;
    hooks.afterOtherDialogs = afterwards;

    QVERIFY(common::testing::fireInsideWait(dialogs, hooks, fire));
    common::testing::checkAfterFire(hooks, fire);
    delete window.data();
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
