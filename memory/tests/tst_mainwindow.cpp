// The main window and the game-over dialog driven by real clicks and keys: layout, names, the mismatch
// pause on the window's timer (with clicks, a new deal, a close or the exit inside it) and on the real
// one, the tenth match opening the game-over dialog, a deal and a second win while it is open, its
// smileys, the menus and their keys, which window ends the program, and the faces.
#include "memory/artwork.h"
#include "memory/tests/loopendingtimer.h"
#include "memory/tests/window.h"

#include "common/fonts.h"
#include "common/testing/accessibility.h"
#include "common/testing/processortime.h"
#include "common/testing/windowicon.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace memory;
using namespace memory::testing;

namespace {

// Finds the remaining pairs from the values on the board, so it works after any shuffle and adds
// one try for each pair. Call it between tries: with a first card waiting, its clicks would pair
// up wrongly, and during a mismatch pause they are ignored.
void playToTheEnd(Window &w)
{
    const auto pairs = pairsOf(w.state());
    for (const auto &[first, second] : pairs) {
        // Pairs the test has already found are skipped.
        if (!w.state().cardOpen[first]) {
            w.click(first);
            w.click(second);
        }
    }
}

// Asks the main window afresh on each call, so it follows a change of dialog; a test that wants to
// watch one dialog across its deletion keeps a QPointer instead.
GameOverDialog *gameOver(Window &w)
{
    return w.mainWindow.gameOverDialog();
}

// Needs an open game-over dialog, as the pointer is used unchecked.
QLabel *overLabel(Window &w, const char *name)
{
    return gameOver(w)->findChild<QLabel *>(name);
}

} // namespace

// Each test builds its own Window, so boards and queued draws do not carry over. The smileys'
// phases do, as they belong to the program.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }
    void opensWithTwentyEmptyFrames();
    void cellsSayWhereTheyAreAndWhatTheyShow();
    void frameAndFaceClicksTurnTheSameCard();
    void mismatchStaysOnShowForMoreThanHalfASecond();
    void pauseOnTheRealTimer();
    void newDealInsideThePauseWinsOverTheWaitingTry();
    void windowGoneInsideThePause_data();
    void windowGoneInsideThePause();
    void tenthMatchOpensTheGameOverDialog();
    void dealAndSecondWinWithTheDialogOpen();
    void smileysSwitchEveryTick();
    void menuKeysWork();
    void aboutOpensOnce();
    void programEndsWithItsLastWindow();
    void facesAreSharpAndApart();
};

void TestMainWindow::opensWithTwentyEmptyFrames()
{
    Window w;
    QCOMPARE(w.mainWindow.windowTitle(), QString("Zembrik"));
    // The icon is compared with eyePixmap at 32 and 64 pixels; an empty string means that both
    // agree.
    QCOMPARE(common::testing::iconMismatches(w.mainWindow.windowIcon(), eyePixmap, {32, 64}), QString());
    QCOMPARE(w.board()->size(), QSize(419, 366));
    QVERIFY(w.mainWindow.minimumSize() != w.mainWindow.maximumSize()); // sizable
    QCOMPARE(w.label("Label1")->text(), QString("次數："));
    QCOMPARE(w.label("Label1")->pos(), QPoint(168, 16));
    QVERIFY(w.label("Label1")->font().bold());
    QCOMPARE(w.tries(), QString("0"));
    QCOMPARE(w.label("Label2")->geometry(), QRect(224, 16, 65, 16));
    QCOMPARE(w.cellFrame(0)->geometry(), QRect(32, 56, 65, 65));
    // Cells lie 72 pixels apart, five to a row, with frames 65 wide and so 7 pixels between them.
    // Cell 7 is column 2, row 1: x = 32 + 144 = 176, y = 56 + 72 = 128.
    QCOMPARE(w.cellFrame(7)->geometry(), QRect(32 + 2 * 72, 56 + 72, 65, 65));
    QCOMPARE(w.cellFrame(19)->geometry(), QRect(32 + 4 * 72, 56 + 3 * 72, 65, 65));
    // The face box sits 16 pixels in from its frame's left and top edges, 48 against 32 and 72
    // against 56.
    QCOMPARE(w.cardFace(19)->geometry(), QRect(48 + 4 * 72, 72 + 3 * 72, 36, 36));
    // Before the first deal the face boxes are visible but hold no picture; the deal fills and
    // hides them.
    for (int k = 0; k < CardCount; ++k) {
        QVERIFY(w.cardFace(k)->isVisible());
        QVERIFY(w.cardFace(k)->pixmap().isNull());
        QCOMPARE(w.cellFrame(k)->frameShape(), QFrame::Box);
    }
    // These hidden labels hold the ten pictures that the cards show. isVisibleTo() tells whether a
    // label is hidden itself, apart from the state of the window around it.
    for (int k = 0; k < FaceCount; ++k)
        QVERIFY(!w.mainWindow.findChild<QLabel *>(QStringLiteral("Picture1(%1)").arg(k))
                     ->isVisibleTo(&w.mainWindow));
    // There is no deal yet, so the click must leave both the card and the title alone.
    w.click(3);
    QVERIFY(!w.state().cardOpen[3]);
    QCOMPARE(w.mainWindow.windowTitle(), QString("Zembrik"));

    QCOMPARE(w.mainWindow.findChild<QMenu *>("game")->title(), QString("遊戲(&G)"));
    QCOMPARE(w.mainWindow.findChild<QMenu *>("help")->title(), QString("說明(&H)"));
    QCOMPARE(w.action("new")->text(), QString("新遊戲(&N)"));
    QCOMPARE(w.action("new")->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(w.action("exit")->text(), QString("離開遊戲(&E)"));
    QCOMPARE(w.action("exit")->shortcut(), QKeySequence("Ctrl+E"));
    QCOMPARE(w.action("about")->text(), QString("關於(&A)"));
    QCOMPARE(w.action("about")->shortcut(), QKeySequence("Ctrl+A"));
    // Dark text on grey, whatever the desktop theme.
    QCOMPARE(w.label("Label2")->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(w.board()->palette().color(QPalette::Window), QColor(192, 192, 192));
}

void TestMainWindow::cellsSayWhereTheyAreAndWhatTheyShow()
{
    Window w;
    QCOMPARE(common::testing::controlsWithoutAccessibleName(w.board()), QStringList());
    // Heard as pictures, not as empty text labels.
    for (common::ClickLabel *cell : {w.cellFrame(1), w.cardFace(1)})
        QCOMPARE(QAccessible::queryAccessibleInterface(cell)->role(), QAccessible::Graphic);
    // The exchange puts value 2 at position 1, so a name made from the position instead of the
    // value would be wrong here.
    w.deal(drawsFor({{1, 2}}));
    QCOMPARE(w.cellFrame(1)->accessibleName(), QString("第 1 列第 2 格，蓋著"));
    QStringList names;
    // The function runs inside the pause, while both cards are up; when mismatch() returns they
    // are face down again. The faces are 2 % 10 = 2 and 19 % 10 = 9.
    w.mismatch(1, 19, [&] { // values 2 and 19: the globe and the magenta car
        names << w.cellFrame(1)->accessibleName() << w.cardFace(1)->accessibleName()
              << w.cellFrame(19)->accessibleName();
    });
    QCOMPARE(names,
             QStringList({"第 1 列第 2 格，地球", "第 1 列第 2 格，地球", "第 4 列第 5 格，紫紅色汽車"}));
    // The names must follow the cards back, or a screen reader would give away where the pictures
    // lie.
    QCOMPARE(w.cellFrame(19)->accessibleName(), QString("第 4 列第 5 格，蓋著"));
    QCOMPARE(w.cardFace(1)->accessibleName(), QString("第 1 列第 2 格，蓋著"));
}

void TestMainWindow::frameAndFaceClicksTurnTheSameCard()
{
    Window w;
    w.deal();
    // The face box covers 16 to 51 in the frame's own coordinates, so 60, 60 hits the frame alone.
    QTest::mouseClick(w.cellFrame(6), Qt::LeftButton, {}, QPoint(60, 60)); // the frame's corner, off the face
    QVERIFY(w.cardFace(6)->isVisible());
    QVERIFY(!w.cardFace(6)->pixmap().isNull()); // the deal drew the face
    // Card 6 holds value 6 in the unshuffled deal, so it shows picture 6. Images are compared
    // because QPixmap has no comparison by content.
    QCOMPARE(w.cardFace(6)->pixmap().toImage(),
             w.mainWindow.findChild<QLabel *>("Picture1(6)")->pixmap().toImage());
    QCOMPARE(w.state().firstPick, 6);
    QTest::mouseClick(w.cardFace(6), Qt::LeftButton); // the face of the same card: ignored
    QCOMPARE(w.state().firstPick, 6);
    QTest::mouseClick(w.cardFace(16),
                      Qt::LeftButton); // a face-down card's face box is hidden: the frame takes it
    QVERIFY(w.cardFace(16)->isVisible());
    // 16 % 10 = 6, so the two cards match and the try is counted at once, without a pause.
    QCOMPARE(w.tries(), QString("1"));
    // The right button turns no card.
    QTest::mouseClick(w.cellFrame(7), Qt::RightButton);
    QVERIFY(!w.cardFace(7)->isVisible());
}

void TestMainWindow::mismatchStaysOnShowForMoreThanHalfASecond()
{
    Window w;
    w.deal();
    w.click(0);
    w.click(1);
    QCOMPARE(w.timer.waits, QList<double>{MismatchPauseSeconds}); // more than that passes before it ends
    QVERIFY(w.timer.isActive());
    QVERIFY(w.cardFace(0)->isVisible());
    QVERIFY(w.cardFace(1)->isVisible());
    // A mismatched try is counted when its cards turn back, not when they are shown.
    QCOMPARE(w.tries(), QString("0"));
    w.click(2); // ignored while the pair is on show
    // Position 10 would pair with the open card 0, so a click let through here would show as a
    // third face.
    w.click(10);
    QCOMPARE(w.facesShown(), 2);

    // fire() ends the wait at once and returns whether there was one, so the test need not sleep.
    QVERIFY(w.timer.fire());
    QVERIFY(!w.cardFace(0)->isVisible());
    QVERIFY(!w.cardFace(1)->isVisible());
    QCOMPARE(w.tries(), QString("1"));
    QVERIFY(!w.cardFace(2)->isVisible());
    QVERIFY(!w.cardFace(10)->isVisible());
    QCOMPARE(w.state().firstPick, NoPick);
    // The ignored clicks started no second wait.
    QCOMPARE(w.timer.waits.size(), 1);
}

// On the system's timer the pair shows for just over half a second, and the event loop sleeps
// meanwhile rather than spinning.
void TestMainWindow::pauseOnTheRealTimer()
{
    QEventLoop loop;
    // The timer is given the loop so that the end of the pause also ends exec() below, with result
    // 0.
    LoopEndingTimer timer(loop);
    Window w(&timer);
    w.deal();
    w.click(0);
    QElapsedTimer shown;
    // Read before the stopwatch starts, so the processor time covers at least the span that is
    // measured.
    const double cpuBefore = common::testing::processorSeconds();
    shown.start();
    w.click(1);
    QCOMPARE(w.facesShown(), 2);
    // If the pause does not end, this stops the loop after ten seconds with result 1 and the
    // comparison fails instead of hanging. The loop is the context object, so the shot is dropped
    // once the loop is gone.
    QTimer::singleShot(10'000, &loop, [&] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
    const qint64 ms = shown.elapsed();
    const double cpuSeconds = common::testing::processorSeconds() - cpuBefore;

    // Whole milliseconds: a wait of 500.4 ms reads 500.
    QVERIFY2(ms >= 500 && ms < 800, qPrintable(QString::number(ms)));
    // The limit is a tenth of the time that passed: for a pause of 500 ms, 0.05 s of processor
    // time. A loop that spins would use nearly all of it.
    QVERIFY2(cpuSeconds < ms / 1000.0 / 10,
             qPrintable(QStringLiteral("CPU %1 s of %2 ms").arg(cpuSeconds).arg(ms)));
    QCOMPARE(w.facesShown(), 0);
    QCOMPARE(w.tries(), QString("1"));
}

void TestMainWindow::newDealInsideThePauseWinsOverTheWaitingTry()
{
    Window w;
    w.deal();
    // Qt delivers a window's shortcuts while that window is active, so the keys below have to wait
    // for that.
    QVERIFY(QTest::qWaitForWindowActive(&w.mainWindow));
    // The deal inside the pause comes from the menu key, so its draws must be queued beforehand.
    // They exchange positions 0 and 5.
    w.random.append(drawsFor({{0, 5}}));
    w.mismatch(0, 1, [&] {
        QTest::keyClick(&w.mainWindow, Qt::Key_A, Qt::ControlModifier); // the About dialog opens meanwhile
        QTest::keyClick(&w.mainWindow, Qt::Key_N, Qt::ControlModifier);
        w.click(5); // the first card of the new deal
    });
    QVERIFY(w.mainWindow.aboutDialog() && w.mainWindow.aboutDialog()->isVisible());
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲進行中"));
    // Had the old try still ended, the counter would read 1 and the new first card might have been
    // turned back.
    QCOMPARE(w.tries(), QString("0"));
    QCOMPARE(w.facesShown(), 1);
    QVERIFY(w.cardFace(5)->isVisible());
    // The value shows that the queued exchange was dealt, not the first board again.
    QCOMPARE(w.state().cardValues[5], 0);
    QCOMPARE(w.state().firstPick, 5);
    w.click(10); // value 10 pairs with the 0 now at position 5
    QCOMPARE(w.tries(), QString("1"));
    QCOMPARE(w.facesShown(), 2);
}

void TestMainWindow::windowGoneInsideThePause_data()
{
    // Three ways to lose the window in the pause: closing it, deleting it, and leaving the game
    // through the menu.
    QTest::addColumn<QString>("how");
    QTest::newRow("closed") << "close";
    QTest::newRow("destroyed") << "delete";
    QTest::newRow("exit command") << "exit";
}

void TestMainWindow::windowGoneInsideThePause()
{
    QFETCH(QString, how);
    Window w;
    w.deal();
    w.action("about")->trigger();
    // QPointers turn null when their object is destroyed, so they can still be asked about windows
    // that may be gone.
    const QPointer<AboutDialog> about = w.mainWindow.aboutDialog();
    const QPointer<MainWindow> window = &w.mainWindow;
    w.mismatch(0, 1, [&] {
        if (how == "close")
            w.mainWindow.close();
        else if (how == "delete")
            w.owned.reset();
        else
            w.action("exit")->trigger();
    });
    // No event loop is running here, so deletions asked for with deleteLater() have to be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w.timer.isActive()); // the pair's turn-back never comes

    // After the deletion w.mainWindow refers to a destroyed object, so this branch has to return
    // before the checks below use it.
    if (how == "delete") {
        QVERIFY(!window);
        QVERIFY(!about); // the dialogs go with the window
        return;
    }
    QVERIFY(!w.mainWindow.isVisible());
    // The try never came back to the board it left.
    QVERIFY(w.cardFace(0)->isVisibleTo(&w.mainWindow));
    // isVisible() is false for everything inside a hidden window; isVisibleTo() still tells an
    // open card from a closed one.
    QVERIFY(w.cardFace(1)->isVisibleTo(&w.mainWindow));
    // The try was waiting to be counted when the window went, and stays uncounted.
    QCOMPARE(w.tries(), QString("0"));
    QCOMPARE(bool(about), how == "close"); // closing the main window alone leaves the About dialog open
    // The request to end the program is counted instead of carried out, so the test can look at
    // it. Closing or deleting the window makes none.
    QCOMPARE(w.ending.endCount, how == "exit" ? 1 : 0);
    if (about)
        about->close();
}

void TestMainWindow::tenthMatchOpensTheGameOverDialog()
{
    Window w;
    // Three exchanges scatter the pairs; pairsOf() finds them again from the values, so no
    // position is written into the test.
    w.deal(drawsFor({{0, 13}, {4, 9}, {17, 2}}));
    const auto pairs = pairsOf(w.state());
    // The first cards of two different pairs cannot match. This one failed try and the ten matches
    // make the 11 expected below.
    w.mismatch(pairs[0].first, pairs[1].first);
    playToTheEnd(w);

    QCOMPARE(w.tries(), QString("11"));
    QCOMPARE(w.facesShown(), CardCount);
    QVERIFY(gameOver(w));
    QVERIFY(gameOver(w)->isVisible());
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲過關"));
    QCOMPARE(gameOver(w)->windowTitle(), QString("遊戲過關"));
    QCOMPARE(gameOver(w)->findChild<QGroupBox *>("Frame1")->title(), QString(" 遊戲過關 "));
    QCOMPARE(overLabel(w, "Label1")->text(), QString("非常恭喜您過關了..."));
    QCOMPARE(overLabel(w, "Label2")->text(), QString("您的成績是："));
    QCOMPARE(overLabel(w, "lblNum")->text(), QString("11"));
    QCOMPARE(gameOver(w)->size(), QSize(266, 172));
    QCOMPARE(common::testing::controlsWithoutAccessibleName(gameOver(w)), QStringList());
    // The dialog does not block the board, so a new deal is possible while it is open.
    QVERIFY(!gameOver(w)->isModal());

    // The dialog is deleted after it closes; the QPointer shows that this has happened.
    QPointer<GameOverDialog> over = gameOver(w);
    auto *ok = over->findChild<QPushButton *>("cmdOK");
    QCOMPARE(ok->text(), QString("確定"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!over);
    // Closing the dialog leaves the won board, its title and its score as they were.
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲過關"));
    QCOMPARE(w.facesShown(), CardCount);
    QCOMPARE(w.tries(), QString("11"));
}

void TestMainWindow::dealAndSecondWinWithTheDialogOpen()
{
    Window w;
    w.deal();
    playToTheEnd(w);
    // Kept to find out later whether the second win reuses this dialog or opens another.
    const QPointer<GameOverDialog> first = gameOver(w);
    QCOMPARE(overLabel(w, "lblNum")->text(), QString("10"));

    w.deal(drawsFor({{3, 8}}));
    QVERIFY(first && first->isVisible());
    // The new deal sets the board's counter back, but the open dialog keeps the score of the game
    // it was opened for.
    QCOMPARE(overLabel(w, "lblNum")->text(), QString("10"));
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲進行中"));
    QCOMPARE(w.facesShown(), 0);

    // The exchange of 3 and 8 leaves values 0 and 1 at positions 0 and 1, so both tries fail. With
    // ten matches after them the score is 12, different from the first game's 10.
    w.mismatch(0, 1);
    w.mismatch(0, 1);
    playToTheEnd(w);
    QCOMPARE(gameOver(w), first.data()); // the open one, refreshed
    QCOMPARE(overLabel(w, "lblNum")->text(), QString("12"));
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲過關"));
}

void TestMainWindow::smileysSwitchEveryTick()
{
    Window w;
    // Gives one digit for each of the two pictures, 1 for visible: "10" means that the first shows
    // and the second does not.
    const auto visibleOf = [&](const char *pair) {
        return QString("%1%2")
            .arg(gameOver(w)->findChild<QLabel *>(QString("%1(0)").arg(pair))->isVisible())
            .arg(gameOver(w)->findChild<QLabel *>(QString("%1(1)").arg(pair))->isVisible());
    };
    // Emits the timer's timeout directly, so a test decides exactly how many ticks happen and does
    // not wait 400 ms for each. No event loop runs between the ticks, so the real timer adds none.
    const auto tick = [&](const char *timer) {
        auto *t = gameOver(w)->findChild<QTimer *>(timer);
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 400);
        QVERIFY(QMetaObject::invokeMethod(t, "timeout"));
    };
    w.deal();
    playToTheEnd(w);
    // A new dialog shows both pictures of each pair until the first tick.
    QCOMPARE(visibleOf("Picture1") + visibleOf("Picture2"), QString("1111"));
    tick("Timer1");
    // Timer1 moves the first pair alone; the second stays at "11" until Timer2 ticks. As the phase
    // outlives a dialog, this first "01" also relies on earlier tests not having ticked Timer1 an
    // odd number of times.
    QCOMPARE(visibleOf("Picture1") + visibleOf("Picture2"), QString("0111"));
    tick("Timer2");
    QCOMPARE(visibleOf("Picture2"), QString("01"));
    tick("Timer1");
    QCOMPARE(visibleOf("Picture1"), QString("10"));
    tick("Timer1");
    QCOMPARE(visibleOf("Picture1"), QString("01"));

    // The phases belong to the program: a new dialog goes on from where the last one stopped.
    gameOver(w)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The fourth tick left the first pair at "01". The new dialog still opens with both pictures,
    // and its first tick must give "10"; a phase that started over would give "01" again.
    w.deal();
    playToTheEnd(w);
    QCOMPARE(visibleOf("Picture1"), QString("11"));
    tick("Timer1");
    QCOMPARE(visibleOf("Picture1"), QString("10"));
}

void TestMainWindow::menuKeysWork()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.mainWindow));
    // The key deals without the help of w.deal(), so the draws are queued here.
    w.random.append(unshuffledDraws());
    QTest::keyClick(&w.mainWindow, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲進行中"));
    // 21 exchanges of two positions each take 42 draws: the key has dealt exactly once.
    QCOMPARE(w.random.drawCount(), 42);
    QTest::keyClick(&w.mainWindow, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w.mainWindow.aboutDialog() && w.mainWindow.aboutDialog()->isVisible());
    // The About dialog may have taken the activation, and without it the main window's shortcuts
    // would not work.
    w.mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.mainWindow));
    // This pair is found by clicks, and playToTheEnd() then skips it.
    w.click(0);
    w.click(10);
    playToTheEnd(w);
    QVERIFY(gameOver(w));
    w.mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.mainWindow));
    QTest::keyClick(&w.mainWindow, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(w.ending.endCount, 1);
    QVERIFY(!w.mainWindow.isVisible());
    // A closed dialog may be deleted already or still waiting for it, so either state is accepted.
    QVERIFY(!w.mainWindow.aboutDialog() || !w.mainWindow.aboutDialog()->isVisible());
    QVERIFY(!gameOver(w) || !gameOver(w)->isVisible());
}

void TestMainWindow::aboutOpensOnce()
{
    Window w;
    w.action("about")->trigger();
    const QPointer<AboutDialog> about = w.mainWindow.aboutDialog();
    QVERIFY(about && about->isVisible());
    QVERIFY(!about->isModal());
    // Moved on purpose: a second command that opened the dialog anew or placed it again would lose
    // this position.
    about->move(about->pos() + QPoint(5, 0));
    const QPoint moved = about->pos();
    w.action("about")->trigger();
    QCOMPARE(w.mainWindow.aboutDialog(), about.data());
    QCOMPARE(about->pos(), moved);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Counts among all top-level widgets, hidden ones included, so a second dialog behind the
    // first would be noticed.
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *widget) { return qobject_cast<AboutDialog *>(widget) != nullptr; }),
             1);
    w.deal(); // the board keeps working beside it
    w.click(4);
    QVERIFY(w.cardFace(4)->isVisible());
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about);
    // The first dialog has been deleted, so the command has to make a new one instead of using a
    // stale pointer.
    w.action("about")->trigger();
    QVERIFY(w.mainWindow.aboutDialog());
}

void TestMainWindow::programEndsWithItsLastWindow()
{
    Window w;
    w.deal();
    playToTheEnd(w);
    w.action("about")->trigger();
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Filled inside the running loop and compared after it, where a failed QCOMPARE leaves the
    // test function itself and not just the lambda.
    QStringList seen;
    // Qt reports the last window only while the application's own loop runs.
    QTimer::singleShot(0, &w.mainWindow, [&] {
        // The main window goes first and the About dialog last. With two windows closed,
        // lastWindowClosed must not have come (0) and About must still be visible (1).
        w.mainWindow.close();
        gameOver(w)->close();
        seen << QString("main and game over closed: %1 %2")
                    .arg(lastClosed.count())
                    .arg(w.mainWindow.aboutDialog()->isVisible());
        w.mainWindow.aboutDialog()->close();
    });
    // If closing the last window does not end the loop, this does so after five seconds with
    // result 1.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // By default Qt quits when the last window closes, and exec() then returns 0.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(seen, QStringList("main and game over closed: 0 1"));
    QCOMPARE(lastClosed.count(), 1);
}

void TestMainWindow::facesAreSharpAndApart()
{
    QList<QImage> faces;
    for (int k = 0; k < FaceCount; ++k) {
        // At scale 2 a face has 64 by 64 real pixels and still takes up 32 by 32 on the board, so
        // it is drawn sharp and not stretched.
        const QPixmap doubled = facePicture(k, 2.0);
        QCOMPARE(doubled.size(), QSize(64, 64));
        QCOMPARE(doubled.deviceIndependentSize(), QSizeF(32, 32));
        const QImage image = facePicture(k, 1.0).toImage();
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixelColor(0, 31).alpha(), 0); // a corner shows the cell through
        faces << image;
    }
    // Any two faces differ in at least a fifth of their pixels.
    for (int a = 0; a < FaceCount; ++a) {
        // Starting b after a compares each of the 45 pairs of faces once.
        for (int b = a + 1; b < FaceCount; ++b) {
            int different = 0;
            for (int y = 0; y < PictureSize; ++y)
                for (int x = 0; x < PictureSize; ++x)
                    different += faces[a].pixelColor(x, y) != faces[b].pixelColor(x, y);
            // In whole numbers 32 * 32 / 5 is 204, so at least 205 of the 1024 pixels must differ.
            QVERIFY2(different > PictureSize * PictureSize / 5,
                     qPrintable(QString("%1 %2: %3").arg(a).arg(b).arg(different)));
        }
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
