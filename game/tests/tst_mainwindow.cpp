// The main window driven by real clicks: what the outcome line says and when, which buttons are
// enabled after a win and after a draw, "O" first after a new game, the help and about dialogs leaving
// the game as it was, the exit button ending the program mid-game, where the keyboard focus lands after
// each step, and a whole session played with keys alone.
#include "game/dialogs.h"
#include "game/icon.h"
#include "game/mainwindow.h"

#include "common/fonts.h"
#include "common/testing/accessibility.h"
#include "common/testing/testending.h"
#include "common/testing/windowicon.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace noughts;
using common::testing::TestEnding;

namespace {

// A shown main window, its controls found by their object names.
struct Window {
    // Declared before the window because members are built in order and destroyed in reverse: the
    // window takes this object in its constructor, and it is still there while the window goes.
    TestEnding ending;
    MainWindow mainWindow{ending};

    // QVERIFY returns only from this constructor when it fails, so the test body carries on with
    // the failure already recorded.
    Window()
    {
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }
    // The number is part of the object name, as in "Chess(4)". Another name would give null, and
    // callers use the result unchecked, so index must be 0 to 8.
    QPushButton *cell(int index) const
    {
        return mainWindow.findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(index));
    }
    QPushButton *button(const char *name) const { return mainWindow.findChild<QPushButton *>(name); }
    QLabel *outcome() const { return mainWindow.findChild<QLabel *>("Label1"); }
    // Clicks the cells in the given order without checking that a click took its cell, so a test
    // can also click a taken or disabled one.
    void play(const QList<int> &cells) const
    {
        for (int index : cells)
            QTest::mouseClick(cell(index), Qt::LeftButton);
    }
    // Cell texts from 0 to 8, "" for an empty cell, so two snapshots can be compared to show that
    // nothing moved.
    QStringList captions() const
    {
        QStringList texts;
        for (int index = 0; index < 9; ++index)
            texts << cell(index)->text();
        return texts;
    }
    // Makes the window active, as a keyboard player's window is, so the focus can be read.
    void activate()
    {
        mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    }
    // Empty when nothing has the focus, which is also the case while none of the program's windows
    // is active, so activate() has to come first.
    QString focusName() const
    {
        const QWidget *focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }
    // Walks the focus there with Tab alone, then presses Space, as a keyboard player does.
    void pressWithKeys(const QString &name) const
    {
        // The name is checked before each Tab, so a target that already has the focus gets none.
        // Twelve presses at most are more than a full round of the nine cells and two buttons, so
        // a disabled target ends the loop instead of hanging it.
        for (int tabs = 0; tabs <= 11 && focusName() != name; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // On failure this returns before the Space, which would otherwise press whatever control
        // the walk stopped on.
        QCOMPARE(focusName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    // Each step is a cell's number or "new" for the new-game button.
    void playWithKeys(const QStringList &steps) const
    {
        for (const QString &step : steps) {
            pressWithKeys(step == QLatin1String("new") ? QStringLiteral("cmdNewGame")
                                                       : QStringLiteral("Chess(%1)").arg(step));
            // The comparison in pressWithKeys leaves only that helper, so the failure has to be
            // asked for here or the later steps would still be pressed.
            if (QTest::currentTestFailed())
                return;
        }
    }
    int enabledCells() const
    {
        int count = 0;
        for (int index = 0; index < 9; ++index)
            count += cell(index)->isEnabled();
        return count;
    }
};

} // namespace

// Qt Test runs the private slots in their order here, and a slot ending in _data supplies the rows
// for the slot of the same name. Each test builds its own Window, so no game carries over from one
// to the next.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the font substitutes are in place before any window is
    // built.
    void initTestCase() { common::installFontSubstitutes(); }
    void opensWithAnEmptyBoardAtItsPlace();
    void clicksPlayToTheOutcome_data();
    void clicksPlayToTheOutcome();
    void clickOnATakenCellChangesNothing();
    void newGameClearsTheBoardAndOMovesFirst();
    void dialogsLeaveTheGameAsItWas_data();
    void dialogsLeaveTheGameAsItWas();
    void helpTextKeepsItsQuotesAndFullWidthLetters();
    void exitEndsTheProgramMidGame();
    void everyControlHasAnAccessibleName();
    void focusAfterEachStep_data();
    void focusAfterEachStep();
    void wholeSessionWithKeysAlone();
};

void TestMainWindow::opensWithAnEmptyBoardAtItsPlace()
{
    Window window;
    QCOMPARE(window.mainWindow.windowTitle(), QString("Larnimo"));
    QCOMPARE(common::testing::iconMismatches(window.mainWindow.windowIcon(), noughts::penPixmap, {16, 32}),
             QString());
    QCOMPARE(window.mainWindow.centralWidget()->size(), QSize(201, 137));
    QCOMPARE(window.cell(0)->geometry(), QRect(16, 8, 25, 25));
    // Cells are 25 pixels wide but 24 apart, so neighbours share a one-pixel edge: cell 5 is
    // column 2, row 1, giving 16 + 2 * 24 = 64 and 8 + 24 = 32.
    QCOMPARE(window.cell(5)->geometry(), QRect(64, 32, 25, 25));
    QCOMPARE(window.cell(8)->geometry(), QRect(64, 56, 25, 25));
    QCOMPARE(window.button("cmdNewGame")->geometry(), QRect(112, 8, 57, 25));
    QCOMPARE(window.button("cmdExit")->geometry(), QRect(112, 48, 57, 25));
    QCOMPARE(window.outcome()->geometry(), QRect(16, 96, 169, 25));
    QCOMPARE(window.button("cmdNewGame")->text(), QString("新遊戲"));
    QCOMPARE(window.button("cmdExit")->text(), QString("離開"));
    QCOMPARE(window.captions(), QStringList(9, QString()));
    QCOMPARE(window.enabledCells(), 9);
    QVERIFY(!window.button("cmdNewGame")->isEnabled());
    // At the start the line is visible but empty; after a new game it is hidden instead, so the
    // two states are checked differently.
    QVERIFY(window.outcome()->isVisible());
    QCOMPARE(window.outcome()->text(), QString());
}

void TestMainWindow::clicksPlayToTheOutcome_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("enabledCells");
    QTest::addColumn<bool>("newGameEnabled");
    // Odd places in the list are O's moves and even ones X's: here O holds 0, 1, 2 and X holds 3,
    // 4.
    QTest::newRow("O wins") << QList<int>{0, 3, 1, 4, 2} << "O 者獲勝" << 0 << true;
    QTest::newRow("X wins") << QList<int>{0, 1, 3, 4, 8, 7} << "X 者獲勝" << 0 << true;
    // O ends with 0, 2, 3, 7, 8 and X with 1, 4, 5, 6, neither with a line. The cells stay enabled
    // after a draw, unlike after a win.
    QTest::newRow("draw") << QList<int>{0, 1, 2, 4, 3, 5, 7, 6, 8} << "已經沒路走了" << 9 << true;
    // The board is full here too, but 6 completes the column 0, 3, 6, so the win must be found
    // before the draw is declared.
    QTest::newRow("ninth move wins") << QList<int>{0, 1, 2, 4, 3, 5, 7, 8, 6} << "O 者獲勝" << 0 << true;
    // The last move, 4, joins 0, 2, 6, 8 into both diagonals, and the outcome must still be a
    // single win.
    QTest::newRow("two lines at once") << QList<int>{0, 1, 2, 3, 6, 5, 8, 7, 4} << "O 者獲勝" << 0 << true;
    QTest::newRow("still playing") << QList<int>{4, 0, 8} << "" << 9 << false;
}

void TestMainWindow::clicksPlayToTheOutcome()
{
    QFETCH(QList<int>, moves);
    QFETCH(QString, outcome);
    QFETCH(int, enabledCells);
    QFETCH(bool, newGameEnabled);

    Window window;
    window.play(moves);
    QCOMPARE(window.outcome()->text(), outcome);
    QVERIFY(window.outcome()->isVisible());
    QCOMPARE(window.enabledCells(), enabledCells);
    QCOMPARE(window.button("cmdNewGame")->isEnabled(), newGameEnabled);
    QCOMPARE(window.cell(moves.first())->text(), QString("O"));

    const QStringList before = window.captions();
    window.play({0, 1, 2, 3, 4, 5, 6, 7, 8}); // after the end nothing takes a cell
    // The unfinished row is left out because there the extra clicks are real moves and do change
    // the board.
    if (newGameEnabled)
        QCOMPARE(window.captions(), before);
}

void TestMainWindow::clickOnATakenCellChangesNothing()
{
    Window window;
    window.play({4, 4});
    QCOMPARE(window.cell(4)->text(), QString("O"));
    // Joining all nine captions gives one "O" only if the other eight cells are empty.
    QCOMPARE(window.captions().join(QString()), QString("O"));
    // An X here shows that the refused click did not use up X's turn.
    window.play({0});
    QCOMPARE(window.cell(0)->text(), QString("X"));
}

void TestMainWindow::newGameClearsTheBoardAndOMovesFirst()
{
    Window window;
    window.play({0, 1, 3, 4, 8, 7}); // X moves last and wins
    QTest::mouseClick(window.button("cmdNewGame"), Qt::LeftButton);
    QVERIFY(!window.outcome()->isVisible());
    QCOMPARE(window.captions(), QStringList(9, QString()));
    QCOMPARE(window.enabledCells(), 9);
    QVERIFY(!window.button("cmdNewGame")->isEnabled());
    window.play({8});
    QCOMPARE(window.cell(8)->text(), QString("O"));
    QVERIFY(!window.outcome()->isVisible());
    // With the 8 already played, O gets 8, 4, 2, 3, 7 and X gets 0, 1, 6, 5: a full board without
    // a line.
    window.play({0, 4, 1, 2, 6, 3, 5, 7}); // a draw shows the line again
    QCOMPARE(window.outcome()->text(), QString("已經沒路走了"));
    QVERIFY(window.outcome()->isVisible());
}

void TestMainWindow::dialogsLeaveTheGameAsItWas_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::newRow("help") << "mnuContent"
                          << "Content"
                          << " 操作說明";
    QTest::newRow("about") << "mnuAbout"
                           << "AboutBox"
                           << "About Larnimo";
}

void TestMainWindow::dialogsLeaveTheGameAsItWas()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);

    Window window;
    window.play({4, 0});
    const QStringList before = window.captions();
    // Opening it again after both ways of closing shows that neither leaves something behind that
    // stops the next one; rounds 0 and 2 use OK, round 1 closes the window.
    for (int round = 0; round < 3; ++round) {
        window.mainWindow.findChild<QAction *>(action)->trigger();
        // trigger() has returned while the dialog is still up, so the test can inspect and close
        // it from here.
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        QCOMPARE(modal->objectName(), dialog);
        QCOMPARE(modal->windowTitle(), caption);
        QCOMPARE(modal->size(), QSize(250, 171));
        QCOMPARE(modal->windowModality(), Qt::ApplicationModal);
        QCOMPARE(modal->parentWidget(), &window.mainWindow);
        if (round % 2 == 0)
            QTest::mouseClick(modal->findChild<QPushButton *>("OK"), Qt::LeftButton);
        else
            modal->close(); // the close button does what OK does
        QVERIFY(!QApplication::activeModalWidget());
        // The dialog's deletion is only posted, and this test does not go back to the event loop
        // between rounds, so it is delivered by hand before looking for the dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.mainWindow.findChild<QDialog *>(dialog)); // freed once closed
    }
    QCOMPARE(window.captions(), before);
    QCOMPARE(window.mainWindow.game().state().turn, Player::Nought);
    QCOMPARE(window.outcome()->text(), QString());
    // The main window takes clicks again, and O is still to move after O at 4 and X at 0.
    window.play({8});
    QCOMPARE(window.cell(8)->text(), QString("O"));
}

void TestMainWindow::helpTextKeepsItsQuotesAndFullWidthLetters()
{
    Window window;
    window.mainWindow.findChild<QAction *>("mnuContent")->trigger();
    QWidget *modal = QApplication::activeModalWidget();
    QVERIFY(modal);
    // Copied before the close, since the dialog and its label are freed afterwards.
    const QString text = modal->findChild<QLabel *>("Label1")->text();
    modal->close();
    QCOMPARE(text, HelpDialog::helpText());
    QVERIFY(text.startsWith(
        "兩人輪流在九個方格上選取，第一個選取的人會在該位置上出現\"Ｏ\"，第二個人會出現\"Ｘ\"，"));
    QVERIFY(text.endsWith("直到有人連成一直線或是九個位置都被選取為止。"));
    // Plain ASCII quotes, one pair around each full-width letter; both pairs lie in the opening
    // checked above.
    QCOMPARE(text.count(QChar(0x22)), 4);
}

void TestMainWindow::exitEndsTheProgramMidGame()
{
    Window window;
    window.play({4, 0, 8});
    QTest::mouseClick(window.button("cmdExit"), Qt::LeftButton);
    // The window is closed as well, and closing it ends the program too, yet the end must be
    // counted once.
    QCOMPARE(window.ending.endCount, 1);
    QVERIFY(!window.mainWindow.isVisible());
}

void TestMainWindow::everyControlHasAnAccessibleName()
{
    Window window;
    QCOMPARE(common::testing::controlsWithoutAccessibleName(window.mainWindow.centralWidget()),
             QStringList());
    window.play({4});
    // The name has to follow the move, so that a screen reader can tell a taken cell from an empty
    // one.
    QVERIFY(QAccessible::queryAccessibleInterface(window.cell(4))->text(QAccessible::Name).endsWith("O"));
}

void TestMainWindow::focusAfterEachStep_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");
    const QStringList win{"0", "3", "1", "4", "2"};
    const QStringList draw{"0", "1", "2", "4", "3", "5", "7", "6", "8"};
    // With no steps, this is the focus that activating a fresh window gives.
    QTest::newRow("start") << QStringList() << "Chess(0)";
    QTest::newRow("a move stays on its cell") << QStringList{"4"} << "Chess(4)";
    QTest::newRow("a taken cell pressed again") << QStringList{"4", "4"} << "Chess(4)";
    QTest::newRow("a win") << win << "cmdNewGame";
    QTest::newRow("a win on the last cell")
        << QStringList{"0", "1", "2", "4", "3", "5", "7", "8", "6"} << "cmdNewGame";
    // The cells remain enabled after a draw, so the focus would not be forced off the last one; it
    // must still move to the new-game button.
    QTest::newRow("a draw") << draw << "cmdNewGame";
    QTest::newRow("a new game after a win") << win + QStringList{"new"} << "Chess(0)";
    QTest::newRow("a new game after a draw") << draw + QStringList{"new"} << "Chess(0)";
}

void TestMainWindow::focusAfterEachStep()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    Window window;
    window.activate();
    window.playWithKeys(steps);
    QCOMPARE(window.focusName(), focus);
    // None of the walks may have pressed the exit button on the way.
    QCOMPARE(window.ending.endCount, 0);
}

void TestMainWindow::wholeSessionWithKeysAlone()
{
    Window window;
    window.activate();
    // The focused widget is looked up at every press, because a move that ends the game or a new
    // game shifts the focus.
    const auto space = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); };
    const auto tab = [](int count) {
        for (int press = 0; press < count; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };

    // O takes the diagonal 0, 4, 8 while X takes 1 and 5, moving only by Tab from the cell just played.
    space();
    tab(1);
    space();
    tab(3);
    space();
    tab(1);
    space();
    tab(3);
    space();
    QCOMPARE(window.captions(), QStringList({"O", "X", "", "", "O", "X", "", "", "O"}));
    QCOMPARE(window.outcome()->text(), QString("O 者獲勝"));
    space(); // on the new-game button, where the win left the focus
    QCOMPARE(window.captions(), QStringList(9, QString()));
    QVERIFY(!window.outcome()->isVisible());

    // A full board with no line; after it Space starts again.
    space(); // 0
    tab(1);
    space(); // 1
    tab(1);
    space(); // 2
    tab(2);
    space(); // 4
    tab(9);  // round past the exit button (the new-game button is disabled) back to 3
    QCOMPARE(window.focusName(), QString("Chess(3)"));
    space(); // 3
    tab(2);
    space(); // 5
    tab(2);
    space(); // 7
    // With new game disabled, ten controls make the round, so nine Tabs equal one step back: from
    // 7 to 6.
    tab(9);
    space(); // 6
    tab(2);
    space(); // 8
    QCOMPARE(window.captions(), QStringList({"O", "X", "O", "O", "X", "X", "X", "O", "O"}));
    QCOMPARE(window.outcome()->text(), QString("已經沒路走了"));
    QCOMPARE(window.ending.endCount, 0);
    // The draw left the focus on the new-game button, so this Space clears the board.
    space();
    QCOMPARE(window.captions(), QStringList(9, QString()));

    // Only the player's own Tab to the exit button ends the program.
    QCOMPARE(window.focusName(), QString("Chess(0)"));
    // Eight Tabs reach cell 8, and the ninth skips the disabled new-game button and lands on exit.
    tab(9);
    QCOMPARE(window.focusName(), QString("cmdExit"));
    QCOMPARE(window.ending.endCount, 0);
    space();
    QCOMPARE(window.ending.endCount, 1);
}

// Supplies a main() with a QApplication, which the widgets need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
