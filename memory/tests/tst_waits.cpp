// The mismatch pause under fire, on its own and with the game-over or the About dialog open. From
// inside the pause the main window is closed or destroyed, the exit command ends the program, a new
// deal is played to the end (so the game-over dialog opens inside the pause), or the About dialog is
// opened, its system-information button pressed and the dialog closed again. Afterwards the waiting
// try must not have touched a dead window or the newer deal, and a pause left in peace must end as it
// does undisturbed. Run under the sanitizers, a stale access is an error.
#include "memory/tests/window.h"

#include "common/testing/waitunderfire.h"

#include <QPointer>
#include <QPushButton>

using namespace memory;
using namespace memory::testing;
using common::testing::Fire;

namespace {

void playToTheEnd(Window &w)
{
    for (int p = 0; p < FaceCount; ++p) {
        w.click(p);
        w.click(p + FaceCount);
    }
}

struct Wait {
    const char *name;
    std::function<void(Window &)> before; // what is open when the pair is turned
};

const Wait Waits[] = {
    {"mismatch pause", [](Window &) {}},
    {"mismatch pause, game-over dialog open",
     [](Window &w) {
         playToTheEnd(w);
         w.deal();
     }},
    {"mismatch pause, About dialog open", [](Window &w) { w.action("about")->trigger(); }},
};

// The pair 0 and 1 of an unshuffled deal: a mismatch, so the pause starts on the second click.
void turnPair(Window &w)
{
    w.click(0);
    w.click(1);
}

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void pauseSurvivesFire_data();
    void pauseSurvivesFire();
};

void TestWaits::pauseSurvivesFire_data()
{
    common::testing::addWaitAndFireRows(Waits);
}

void TestWaits::pauseSurvivesFire()
{
    QFETCH(int, wait);
    QFETCH(Fire, fire);
    const Wait &entry = Waits[wait];

    Window w;
    w.deal();
    entry.before(w);
    const QPointer<MainWindow> window = &w.mainWindow;
    const QPointer<GameOverDialog> over = w.mainWindow.gameOverDialog();
    const QPointer<AboutDialog> about = w.mainWindow.aboutDialog();
    const bool overWasOpen = over && over->isVisible();
    const bool aboutWasOpen = about && about->isVisible();
    QCOMPARE(overWasOpen, wait == 1);
    QCOMPARE(aboutWasOpen, wait == 2);

    QPointer<AboutDialog> aboutInside;
    common::testing::WaitHooks hooks;
    hooks.open = [&] { turnPair(w); };
    hooks.beforeFire = [&] { QCOMPARE(w.facesShown(), 2); };
    hooks.closeWindow = [&] { w.mainWindow.close(); };
    hooks.destroyWindow = [&] { common::testing::destroyWindow(w.owned.release()); };
    hooks.endProgram = [&] { w.action("exit")->trigger(); };
    hooks.newGame = [&] {
        w.deal();
        playToTheEnd(w);
    };
    hooks.otherDialogs = [&] {
        w.action("about")->trigger();
        aboutInside = w.mainWindow.aboutDialog();
        aboutInside->findChild<QPushButton *>("cmdSysInfo")->click();
        aboutInside->close();
    };
    hooks.afterFire = [&] { w.clock.advance(0.51); };
    hooks.afterLeaving = [&] {
        if (fire == Fire::DestroyWindow) {
            QVERIFY(!window);
            QVERIFY(!over); // the dialogs go with the window
            QVERIFY(!about);
            QCOMPARE(w.ending.endCount, 0);
            return;
        }
        QVERIFY(!window->isVisible());
        // The try never came back to the board it left.
        QVERIFY(w.cardFace(0)->isVisibleTo(window));
        QVERIFY(w.cardFace(1)->isVisibleTo(window));
        QCOMPARE(w.facesShown(), 0); // hidden with their window
        QCOMPARE(w.tries(), QString("0"));
        QCOMPARE(w.ending.endCount, fire == Fire::EndProgram ? 1 : 0);
        // Closing the main window alone leaves the other windows open; the exit closes them all.
        QCOMPARE(over && over->isVisible(), overWasOpen && fire == Fire::CloseWindow);
        QCOMPARE(about && about->isVisible(), aboutWasOpen && fire == Fire::CloseWindow);
    };
    hooks.afterNewGame = [&] {
        // The won deal stands: every card up, ten tries, the game-over dialog showing them.
        QCOMPARE(w.facesShown(), CardCount);
        QCOMPARE(w.tries(), QString("10"));
        QVERIFY(w.state().playing);
        QCOMPARE(w.state().firstPick, NoPick);
        QCOMPARE(w.state().secondPick, NoPick);
        QVERIFY(w.mainWindow.gameOverDialog() && w.mainWindow.gameOverDialog()->isVisible());
        QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲過關"));
        QCOMPARE(w.ending.endCount, 0);
    };
    hooks.afterOtherDialogs = [&] {
        // The pause ended as it does undisturbed, with the box of the button on the record.
        QCOMPARE(w.facesShown(), 0);
        QCOMPARE(w.tries(), QString("1"));
        QVERIFY(w.state().playing);
        QCOMPARE(w.dialogs.messages.size(), 1);
        QVERIFY(!aboutInside);
        QCOMPARE(over && over->isVisible(), overWasOpen);
        QCOMPARE(w.ending.endCount, 0);
        w.click(2); // the board takes clicks again
        QCOMPARE(w.facesShown(), 1);
    };

    QVERIFY(common::testing::fireInsideWait(w.dialogs, hooks, fire));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    common::testing::checkAfterFire(hooks, fire);
    if (over)
        over->close();
    if (about)
        about->close();
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
