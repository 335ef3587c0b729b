// The main window driven like a player drives it: its layout and colours, keys through the focused
// arrow buttons, clicks on boxes, the cells a level of unknown characters and short rows shows, the
// completion and last-level messages, the level commands and their shortcuts, a missing level and a
// missing level file, ending the program while a box is up, the two dialogs, accessible names, and all
// nine shipped levels played through with the window's buttons.
#include "box_pushing/artwork.h"
#include "box_pushing/controls.h"
#include "box_pushing/mainwindow.h"
#include "box_pushing/tests/fixturemap.h"
#include "box_pushing/tests/shippedlevels.h"
#include "box_pushing/tests/solver.h"

#include "common/fonts.h"
#include "common/testing/accessibility.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/settle.h"
#include "common/testing/testending.h"
#include "common/testing/windowicon.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kellisto;
using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;
using common::testing::ScriptedDialogs;
using common::testing::settle;
using common::testing::ShownMessage;
using common::testing::TestEnding;

// Test-table columns hold their values by meta-type, and the key table below has a column of keys
// and one of modifiers.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// A player who answers every box at once, as soon as a command has opened it.
struct Window {
    // The ending and the dialogs stand before the window because its constructor takes both.
    // Members are built in this order and destroyed in reverse, so both also outlive the window.
    TestEnding ending;
    ScriptedDialogs dialogs;
    MainWindow window;

    // Without an argument the window plays the shipped map; tests that need odd or missing levels
    // pass a path of their own. Nothing is settled here, so a box that opens at the start is still
    // up when the constructor returns, which the test of the missing level file relies on.
    explicit Window(const QString &map = QStringLiteral(KELLISTO_MAP_DAT))
        : window(ending, dialogs, LevelFile({map}))
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Finds a widget, menu or action by its object name anywhere below the window. The result is
    // null when no object has both that name and type T, and the callers use it unchecked, so
    // renaming a control breaks the tests here.
    template <typename T = QWidget> T *child(const QString &name) const
    {
        return window.findChild<T *>(name);
    }
    QAbstractButton *button(const char *name) const { return child<QAbstractButton>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return child<QLabel>(QLatin1String(name)); }
    // The images are numbered row by row from 0, so column 5, row 4 is Image1(61): 4 * 14 + 5.
    TileImage *cell(int column, int row) const
    {
        return child<TileImage>(QStringLiteral("Image1(%1)").arg(row * Columns + column));
    }
    // Column first, then row, both from 0, the same order as the arguments of cell(). It is read
    // from the puzzle and not from the pictures, so a test can check the rules and the drawing
    // separately.
    QList<int> cart() const { return {window.puzzle().state().cartX, window.puzzle().state().cartY}; }
    int level() const { return window.puzzle().state().level; }
    // Runs a menu command and then answers the message boxes it opened, so the caller sees the
    // state after the answers. The Rule and About dialogs stay open through this.
    void trigger(const char *action)
    {
        child<QAction>(QLatin1String(action))->trigger();
        settle(dialogs);
    }
    // A real mouse click, which also moves the keyboard focus to the button, unlike the click()
    // calls in press().
    void click(const char *name)
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        settle(dialogs);
    }
    // U, D and L pick their buttons, and any other character falls through to the right button.
    QAbstractButton *arrow(QChar move) const
    {
        return button(move == u'U'   ? "UpBut"
                      : move == u'D' ? "DownBut"
                      : move == u'L' ? "LeftBut"
                                     : "RightBut");
    }
    // Plays a string of moves, one letter each, through the arrow buttons. Boxes are settled after
    // every move, so if a move finishes a level, the letters left over are played on the level
    // that follows. Calling click() on a button leaves the focus where it was; the key tests need
    // that, since they make their first moves this way and then expect the undo button to have the
    // focus still.
    void press(const QString &moves)
    {
        for (const QChar move : moves) {
            arrow(move)->click();
            settle(dialogs);
        }
    }
    // The answer is queued before the command runs, because trigger() opens the input box and
    // settles it before it returns.
    void goTo(const QString &answer)
    {
        dialogs.typeNext(answer);
        trigger("GotoMnu");
    }
};

// A level file in a temporary folder of its own, deleted together with this object. Declare it
// before the Window that uses it: the window reads the file again for later levels, and the
// reverse order of destruction then keeps the folder until the window is gone.
class FixtureFile {
public:
    FixtureFile(const char *contents = testing::FixtureMap)
    {
        // The file is closed when the constructor ends, so its contents are on disk before a
        // window opens it. The text is written up to its first NUL, so this class can't make a
        // file with NUL bytes in it.
        QFile file(folder.filePath(QStringLiteral("map.dat")));
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
    }
    QString path() const { return folder.filePath(QStringLiteral("map.dat")); }

private:
    QTemporaryDir folder;
};

// Checks the four parts of a message in one call; each box in these tests has only an OK button.
// The compare macros leave a function with a plain return, so this helper has to return void, and
// a mismatch ends the helper but not the test that called it.
void compareMessage(const ShownMessage &shown, const QString &text, const QString &title, MessageIcon icon)
{
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
}

// The first rows of the board as the player sees them: "." no image, "?" an image with nothing on it,
// "udlr" the cart, "f" floor, "g" goal, "b" box, "B" box on goal, "w" wall.
QStringList shownRows(const Window &w, int rows)
{
    // The picture's number is the index into the letter string, so the string has to keep the
    // order of the picture values: 0 is the cart facing up, 6 a box, 8 a wall. Visibility is asked
    // first, because a hidden image counts as "." whatever picture it holds. Rows are read from
    // the top, and each line has all fourteen columns.
    QStringList dump;
    for (int row = 0; row < rows; ++row) {
        QString line;
        for (int column = 0; column < Columns; ++column) {
            const TileImage *image = w.cell(column, row);
            line += !image->isVisible()             ? QChar(u'.')
                    : image->picture() == NoPicture ? QChar(u'?')
                                                    : QStringLiteral("udlrfgbBw")[image->picture()];
        }
        dump << line;
    }
    return dump;
}

// Shown whenever a level is done. On level 9 it comes up as well, followed by the last-level text,
// so finishing that level gives two boxes.
const QString Congratulation = QStringLiteral("恭喜你成功了, 跳到下一關");
const QString LastLevelText = QStringLiteral("已經到最後一關");

} // namespace

// Each test builds its own window, so no test depends on the moves of another. A slot whose name
// ends in _data fills the table for the slot of the same name without that ending, which then runs
// once for each row.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the substitutes are in place before the
    // first window is built. The font check in the next test asks for the family really used, not
    // the one requested.
    void initTestCase() { common::installFontSubstitutes(); }
    void opensOnLevelOneWithEveryControlInPlace();
    void keysWorkOnlyThroughAFocusedArrowButton_data();
    void keysWorkOnlyThroughAFocusedArrowButton();
    void keysWaitUntilTabReachesAnArrowButton();
    void cellsShowWhatTheLevelGives();
    void clickOnABoxNextToTheCartPushesIt_data();
    void clickOnABoxNextToTheCartPushesIt();
    void completionIsAnnouncedOnceAtTheCoveringMove();
    void levelWithoutGoalsIsDoneAtTheFirstCommand();
    void lastLevelStaysWithItsCountFromZero();
    void goToReadsTheAnswerAsANumber_data();
    void goToReadsTheAnswerAsANumber();
    void previousNextAndRestartCommands();
    void menuShortcutsAreBound();
    void missingLevelKeepsTheBoardAndItsNumber();
    void missingLevelFileStillOpensTheWindow();
    void endingWhileABoxIsUpDropsWhatFollowsIt();
    void dialogsShowTheirTextsModally_data();
    void dialogsShowTheirTextsModally();
    void everyControlHasAnAccessibleName();
    void windowIconIsTheDrawnIcon();
    void allNineLevelsCanBePlayedThrough();
};

// Checks the fresh window against fixed numbers: texts, places, pictures, colours, focus order and
// menus. The numbers belong to shipped level 1, so a change to that level in the map needs a
// change here too.
void TestMainWindow::opensOnLevelOneWithEveryControlInPlace()
{
    Window w;
    QVERIFY(w.dialogs.messages.isEmpty());
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 1關)"));
    QCOMPARE(w.label("StepLabel")->text(), QString(" 0"));
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 0/ 2"));
    QCOMPARE(w.window.centralWidget()->size(), QSize(566, 356));
    // Equal minimum and maximum sizes mean the player can't resize the window, which goes with the
    // missing maximize button.
    QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
    QVERIFY(!(w.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.window.windowFlags() & Qt::WindowMinimizeButtonHint);

    // Four of the 140 cells are sampled by place, and the loop below ties the rest to their
    // neighbours. Image1(42) is column 0, row 3, since 42 = 3 * 14. It is 27 pixels high where the
    // other three samples are 26, so row heights are not all equal and can't be worked out by
    // multiplying.
    const QList<std::pair<const char *, QRect>> places{
        {"UpBut", {500, 20, 31, 31}},        {"LeftBut", {470, 50, 31, 31}},
        {"RightBut", {530, 50, 31, 31}},     {"DownBut", {500, 80, 31, 31}},
        {"Shape2", {470, 20, 91, 92}},       {"StepLabel", {480, 140, 31, 21}},
        {"GoalLabel", {510, 140, 41, 21}},   {"backward", {480, 190, 71, 51}},
        {"restore", {480, 250, 71, 51}},     {"Shape1", {20, 23, 435, 278}},
        {"Image1(0)", {28, 33, 30, 26}},     {"Image1(42)", {28, 111, 30, 27}},
        {"Image1(139)", {418, 269, 30, 26}}, {"Image3(8)", {340, 310, 30, 26}}};
    for (const auto &[name, place] : places)
        QVERIFY2(w.child(QLatin1String(name))->geometry() == place, name);

    // The cells tile the board without gaps, the images of Outside cells hidden.
    int shown = 0;
    // QRect::right() and bottom() give the last pixel inside the rectangle, so a neighbour without
    // gap or overlap starts one further. Image1(0) starts at 28 and is 30 wide, so its right() is
    // 57 and Image1(1) must start at 58. The first column and the first row have no neighbour
    // before them and are skipped.
    for (int index = 0; index < CellCount; ++index) {
        TileImage *image = w.child<TileImage>(QStringLiteral("Image1(%1)").arg(index));
        shown += image->isVisible();
        if (index % Columns)
            QCOMPARE(image->x(),
                     w.child(QStringLiteral("Image1(%1)").arg(index - 1))->geometry().right() + 1);
        if (index >= Columns)
            QCOMPARE(image->y(),
                     w.child(QStringLiteral("Image1(%1)").arg(index - Columns))->geometry().bottom() + 1);
    }
    // Level 1 uses 49 of the 140 cells; the images of the other 91 are hidden.
    QCOMPARE(shown, 7 * 7);
    QCOMPARE(w.cell(5, 4)->picture(), CartUp);
    QCOMPARE(w.cell(6, 4)->picture(), BoxTile);
    QCOMPARE(w.cell(8, 4)->picture(), GoalTile);
    QCOMPARE(w.cell(3, 2)->picture(), WallTile);
    // Nine hidden images hold one picture each, in the order of the picture values. This pins the
    // numbering that the letter string in shownRows() depends on.
    for (int i = 0; i < 9; ++i) {
        TileImage *tile = w.child<TileImage>(QStringLiteral("Image3(%1)").arg(i));
        QVERIFY(!tile->isVisible());
        QCOMPARE(int(tile->picture()), i);
    }

    const QPalette board = w.window.centralWidget()->palette();
    QCOMPARE(board.color(QPalette::Window), QColor(0, 0, 192));
    QCOMPARE(w.label("StepLabel")->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(w.label("StepLabel")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(w.label("GoalLabel")->palette().color(QPalette::WindowText), QColor(192, 192, 0));
    QVERIFY(w.label("GoalLabel")->autoFillBackground());
    QCOMPARE(w.label("GoalLabel")->alignment(), Qt::AlignCenter);
    QCOMPARE(QFontInfo(w.label("StepLabel")->font()).family(), QString("DSEG14 Classic"));
    QVERIFY(w.label("StepLabel")->font().bold());

    // No widget has the keyboard focus until the window is active, so focusWidget() could be null
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QCOMPARE(QApplication::focusWidget(), w.button("backward"));
    // The focus chain also runs through widgets that Tab passes over, so only those with a Tab
    // focus policy are collected. The chain is a ring: with fewer than six Tab stops the walk
    // would come round to "backward" again, and the comparison would fail instead of the loop
    // running on.
    QStringList chain;
    for (QWidget *next = w.button("backward"); chain.size() < 6; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next->objectName();
    QCOMPARE(chain, (QStringList{"backward", "restore", "DownBut", "UpBut", "RightBut", "LeftBut"}));

    QCOMPARE(w.child<QMenu>("FileMnu")->title(), QString("迷宮[&F]"));
    QCOMPARE(w.child<QMenu>("HelpMnu")->title(), QString("說明[&H]"));
    // Each menu entry becomes name=text=shortcut. A separator has "-" for its text, and an entry
    // without a shortcut ends in a bare "=", as in "EndMnu=結束=".
    QStringList items;
    for (QMenu *menu : {w.child<QMenu>("FileMnu"), w.child<QMenu>("HelpMnu")})
        for (QAction *action : menu->actions())
            items << action->objectName() + "=" + (action->isSeparator() ? "-" : action->text()) + "=" +
                         action->shortcut().toString();
    QCOMPARE(items, (QStringList{"PreMnu=上一關=Ctrl+P", "NextMnu=下一關=Ctrl+N",
                                 "mnuRestore=本關重來=Shift+F1", "GotoMnu=到...=Ctrl+G", "mnuBrk=-=",
                                 "EndMnu=結束=", "RuleMnu=規則..=", "Brk2Mnu=-=", "AboutMnu=About..="}));
}

// Each row gives a key and the cart and step count expected once an arrow button has the focus.
// The cart starts at column 5, row 4 with a box on its right, so a push and a plain step both show
// as one cell and one step.
void TestMainWindow::keysWorkOnlyThroughAFocusedArrowButton_data()
{
    QTest::addColumn<QString>("before"); // moves made with the buttons first
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("cart");
    QTest::addColumn<QString>("steps");

    // The keypad modifier tells the pad's digits from those of the main keys. With Num Lock off
    // the pad sends cursor and editing keys instead, still with this modifier, and the rows below
    // expect these to do nothing.
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers none;
    const QList<int> start{5, 4};
    QTest::newRow("pad 8 goes up") << "" << Qt::Key_8 << pad << QList<int>{5, 3} << " 1";
    QTest::newRow("pad 2 goes down") << "" << Qt::Key_2 << pad << QList<int>{5, 5} << " 1";
    // The pad's 5 moves down just like its 2.
    QTest::newRow("pad 5 goes down too") << "" << Qt::Key_5 << pad << QList<int>{5, 5} << " 1";
    QTest::newRow("pad 4 goes left") << "" << Qt::Key_4 << pad << QList<int>{4, 4} << " 1";
    QTest::newRow("pad 6 pushes right") << "" << Qt::Key_6 << pad << QList<int>{6, 4} << " 1";
    QTest::newRow("shift does not matter")
        << "" << Qt::Key_8 << (pad | Qt::ShiftModifier) << QList<int>{5, 3} << " 1";
    QTest::newRow("control does not matter")
        << "" << Qt::Key_4 << (pad | Qt::ControlModifier) << QList<int>{4, 4} << " 1";
    // The undo rows make one move first, so taking it back is visible: the count goes from 1 to 0
    // and the cart returns to its start.
    QTest::newRow("backspace takes the last move back") << "U" << Qt::Key_Backspace << none << start << " 0";
    QTest::newRow("backspace with shift")
        << "U" << Qt::Key_Backspace << Qt::KeyboardModifiers(Qt::ShiftModifier) << start << " 0";
    QTest::newRow("backspace with nothing to undo") << "" << Qt::Key_Backspace << none << start << " 0";
    QTest::newRow("pad 0, Num Lock on") << "" << Qt::Key_0 << pad << start << " 0";
    QTest::newRow("pad 9, Num Lock on") << "" << Qt::Key_9 << pad << start << " 0";
    QTest::newRow("pad 8, Num Lock off") << "" << Qt::Key_Up << pad << start << " 0";
    QTest::newRow("pad 2, Num Lock off") << "" << Qt::Key_Down << pad << start << " 0";
    QTest::newRow("pad 4, Num Lock off") << "" << Qt::Key_Left << pad << start << " 0";
    QTest::newRow("pad 6, Num Lock off") << "" << Qt::Key_Right << pad << start << " 0";
    QTest::newRow("pad 5, Num Lock off") << "" << Qt::Key_Clear << pad << start << " 0";
    QTest::newRow("pad 7, Num Lock off") << "" << Qt::Key_Home << pad << start << " 0";
    QTest::newRow("pad 0, Num Lock off") << "" << Qt::Key_Insert << pad << start << " 0";
    QTest::newRow("pad Enter") << "" << Qt::Key_Enter << pad << start << " 0";
    QTest::newRow("cursor up") << "" << Qt::Key_Up << none << start << " 0";
    QTest::newRow("cursor left") << "" << Qt::Key_Left << none << start << " 0";
    QTest::newRow("8 on the main keys") << "" << Qt::Key_8 << none << start << " 0";
    QTest::newRow("6 on the main keys") << "" << Qt::Key_6 << none << start << " 0";
    QTest::newRow("letter G") << "" << Qt::Key_G << none << start << " 0";
    QTest::newRow("F1") << "" << Qt::Key_F1 << none << start << " 0";
    QTest::newRow("a key of no keyboard's key table") << "" << Qt::Key_Launch0 << none << start << " 0";
}

// Runs each key twice over: first while the undo button has the focus, where it must change
// nothing, then on each of the four arrow buttons, where it must have the effect in the table
// whichever arrow it is.
void TestMainWindow::keysWorkOnlyThroughAFocusedArrowButton()
{
    QFETCH(QString, before);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, cart);
    QFETCH(QString, steps);

    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.press(before);
    const QList<int> cartBefore = w.cart();
    QTest::keyClick(QApplication::focusWidget(), key, modifiers); // on the undo button: nothing
    QCOMPARE(w.cart(), cartBefore);
    // The label shows a blank and the count. Every move in "before" must be one that succeeds,
    // because its length is taken as the number of steps.
    QCOMPARE(w.label("StepLabel")->text(), QStringLiteral(" %1").arg(before.size()));

    for (const char *arrow : {"UpBut", "DownBut", "LeftBut", "RightBut"}) {
        // A new window for each arrow button, since the key may move the cart and the next button
        // has to start from the same position.
        Window fresh;
        QVERIFY(QTest::qWaitForWindowActive(&fresh.window));
        fresh.press(before);
        fresh.button(arrow)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCOMPARE(fresh.cart(), cart);
        QCOMPARE(fresh.label("StepLabel")->text(), steps);
    }
}

// Follows one player through the focus order: the pad is dead on the undo and restart buttons and
// works from DownBut on. The button's own direction doesn't matter: with DownBut focused, 8 and 6
// take the cart from 5,4 up to 5,3 and right to 6,3.
void TestMainWindow::keysWaitUntilTabReachesAnArrowButton()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.button("restore"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(w.cart(), (QList<int>{5, 4}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.button("DownBut"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_6, Qt::KeypadModifier);
    QCOMPARE(w.cart(), (QList<int>{6, 3}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(w.cart(), (QList<int>{5, 3}));
    // Undo puts the cart back one cell but leaves it facing right, the direction of the move
    // undone, not up as it faced before that move.
    QCOMPARE(w.cell(5, 3)->picture(), CartRight); // facing the move taken back
    QCOMPARE(w.label("StepLabel")->text(), QString(" 1"));

    QTest::mouseClick(w.button("backward"), Qt::LeftButton); // the undo button takes the focus
    QCOMPARE(w.cart(), (QList<int>{5, 4}));
    QCOMPARE(QApplication::focusWidget(), w.button("backward"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(w.cart(), (QList<int>{5, 4}));
}

// Unknown characters and the cells a short row leaves out are shown with nothing on them; an Outside
// cell has no image, also after a box was pushed through it and the push was taken back.
void TestMainWindow::cellsShowWhatTheLevelGives()
{
    // Row 1 holds an unknown "x", the cart, a box, an Outside "0" and a wall; row 2 has an unknown
    // "#". The rows are six characters long, so columns 6 to 13 are the cells left out. Rows the
    // file doesn't give at all, such as row 4, are Outside and have no image.
    FixtureFile file("[1]\nfree\n555555\n5x4305\n5#1125\n555555\n");
    Window w(file.path());
    QCOMPARE(shownRows(w, 5), (QStringList{"wwwwww????????", "w?ub.w????????", "w?ffgw????????",
                                           "wwwwww????????", ".............."}));
    // The push puts the box on the Outside cell in column 4, which must become visible to show it.
    // Undo hides the image again and leaves the cart facing right in column 2.
    w.press("R");
    QCOMPARE(shownRows(w, 2).at(1), QString("w?frbw????????"));
    w.click("backward");
    QCOMPARE(shownRows(w, 2).at(1), QString("w?rb.w????????"));
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 0/ 1"));
}

// The moves bring the cart into place before the click. Level 1 has its boxes at 6,4 and 5,6, and
// a click that pushes takes the cart onto the clicked cell.
void TestMainWindow::clickOnABoxNextToTheCartPushesIt_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<QList<int>>("cart");
    QTest::addColumn<QString>("steps");

    QTest::newRow("box on the right") << "" << QList<int>{6, 4} << QList<int>{6, 4} << " 1";
    QTest::newRow("box below") << "D" << QList<int>{5, 6} << QList<int>{5, 6} << " 2";
    // The cart goes round the box: left to 4,4, down three times to 4,7, right to 5,7. The box at
    // 5,6 is then above it, and the click is the sixth step.
    QTest::newRow("box above") << "LDDDR" << QList<int>{5, 6} << QList<int>{5, 6} << " 6";
    // Up, right twice and down lead from 5,4 over the box to 7,4, so the click pushes it left and
    // the cart ends on 6,4.
    QTest::newRow("box on the left") << "URRD" << QList<int>{6, 4} << QList<int>{6, 4} << " 5";
    QTest::newRow("floor next to the cart") << "" << QList<int>{5, 3} << QList<int>{5, 4} << " 0";
    QTest::newRow("box two cells away") << "" << QList<int>{5, 6} << QList<int>{5, 4} << " 0";
    QTest::newRow("box diagonally next") << "LD" << QList<int>{5, 6} << QList<int>{4, 5} << " 2";
    QTest::newRow("the cart itself") << "" << QList<int>{5, 4} << QList<int>{5, 4} << " 0";
    QTest::newRow("a wall") << "" << QList<int>{4, 2} << QList<int>{5, 4} << " 0";
}

void TestMainWindow::clickOnABoxNextToTheCartPushesIt()
{
    QFETCH(QString, moves);
    QFETCH(QList<int>, clicked);
    QFETCH(QList<int>, cart);
    QFETCH(QString, steps);

    Window w;
    w.press(moves);
    QTest::mouseClick(w.cell(clicked[0], clicked[1]), Qt::LeftButton);
    QCOMPARE(w.cart(), cart);
    QCOMPARE(w.label("StepLabel")->text(), steps);
    QTest::mouseClick(w.cell(clicked[0], clicked[1]), Qt::RightButton); // only the left button clicks
    QCOMPARE(w.label("StepLabel")->text(), steps);
}

void TestMainWindow::completionIsAnnouncedOnceAtTheCoveringMove()
{
    Window w;
    // Two pushes take the first box from 6,4 to its goal at 8,4. The nine moves after that lead
    // the cart round to 4,6 and push the second box from 5,6 to 7,6, one cell short of its goal.
    w.press("RR");
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 1/ 2"));
    w.press("DDULLLDRR");
    QVERIFY(w.dialogs.messages.isEmpty()); // one goal is still empty
    // The button is clicked directly instead of through press(), because press() would answer the
    // box at once and level 2 would replace what is checked here.
    w.arrow(u'R')->click();
    QCOMPARE(w.dialogs.openBoxCount(), 1);
    compareMessage(*w.dialogs.openMessage(), Congratulation, "Great", MessageIcon::Exclamation);
    // The done level stays on show until the box is answered.
    QCOMPARE(w.label("StepLabel")->text() + "|" + w.label("GoalLabel")->text() + "|" + w.window.windowTitle(),
             QString(" 12| 2/ 2|Kellisto(第 1關)"));
    // The puzzle still counts two covered goals while the box is up; the change to level 2 comes
    // only with the answer.
    QCOMPARE(w.window.puzzle().state().coveredCount, qint16(2));
    QVERIFY(w.dialogs.answer(MessageAnswer::Ok));
    QCOMPARE(w.dialogs.messages.size(), 1);
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 2關)"));
    QCOMPARE(w.label("StepLabel")->text(), QString(" 0"));
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 0/ 3"));
    // Space presses the undo button. The moves of the finished level must be gone by now, or one
    // of them would be undone on the board of level 2.
    QTest::keyClick(w.button("backward"), Qt::Key_Space); // nothing of level 1 to take back
    QCOMPARE(w.label("StepLabel")->text(), QString(" 0"));
    QCOMPARE(w.dialogs.messages.size(), 1);
}

// With no goals, none covered is already all of them. That is checked after a command and not on
// loading, so the level opens normally and even a blocked move finishes it.
void TestMainWindow::levelWithoutGoalsIsDoneAtTheFirstCommand()
{
    FixtureFile file;
    Window w(file.path());
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 0/ 0"));
    w.press("L"); // blocked by the wall, and still the level is done
    QCOMPARE(w.dialogs.messageTexts(), QStringList{Congratulation});
    QCOMPARE(w.level(), 2);
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 2關)"));
}

// After level 9 is done the board stays and can be played on, but the puzzle's count starts again
// at 0 while the box stands on its goal. From then on the count runs one below what the board
// shows, so covering the goal again gives 0 of 1 and no second congratulation.
void TestMainWindow::lastLevelStaysWithItsCountFromZero()
{
    FixtureFile file;
    Window w(file.path());
    w.goTo("9");
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 9關)"));
    w.press("R");
    QCOMPARE(w.dialogs.messages.size(), 2);
    compareMessage(w.dialogs.messages[0], Congratulation, "Great", MessageIcon::Exclamation);
    compareMessage(w.dialogs.messages[1], LastLevelText, "訊息", MessageIcon::Exclamation);
    QCOMPARE(w.level(), 9);
    // The puzzle's count is already 0 while the label still shows the finished level. The label
    // keeps that text through the next move, L, and shows the new count once a box leaves the
    // goal.
    QCOMPARE(w.window.puzzle().state().coveredCount, qint16(0));
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 1/ 1"));
    QCOMPARE(w.cell(3, 1)->picture(), BoxOnGoalTile); // the finished board stays

    w.press("L");
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 1/ 1"));
    // The first R brings the cart back beside the box, the second pushes it off the goal, and the
    // count goes from 0 to -1.
    w.press("RR"); // the box off its goal: counted from 0
    QCOMPARE(w.label("GoalLabel")->text(), QString("-1/ 1"));
    QCOMPARE(w.dialogs.messages.size(), 2);
    // Four moves were made in all: R, L, R, R. The first undo puts the box back on the goal, the
    // next two only move the cart, and the last takes the box off the goal again, so the label
    // ends at -1 with 0 steps.
    w.click("backward");
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 0/ 1"));
    w.click("backward");
    w.click("backward");
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 0/ 1"));
    w.click("backward"); // taking back the push that covered the goal
    QCOMPARE(w.label("GoalLabel")->text(), QString("-1/ 1"));
    QCOMPARE(w.dialogs.messages.size(), 2);
    QCOMPARE(w.label("StepLabel")->text(), QString(" 0"));

    w.trigger("NextMnu");
    QCOMPARE(w.dialogs.messages.size(), 3);
    compareMessage(w.dialogs.messages[2], LastLevelText, "訊息", MessageIcon::Exclamation);
    // Restarting loads the level afresh, which brings the count and the board back into step.
    w.click("restore");
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 0/ 1"));
}

// Every row starts on level 3, so a refused answer must leave level 3. Halves go to the even
// neighbour: 2.5 gives 2, 3.5 gives 4, and 9.5 gives 10, which is refused. An empty answer does
// nothing at all, while a single blank is refused with a message.
void TestMainWindow::goToReadsTheAnswerAsANumber_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("error");

    QTest::newRow("7") << "7" << 7 << false;
    QTest::newRow("blank, 7") << " 7" << 7 << false;
    QTest::newRow("7 and letters") << "7abc" << 7 << false;
    QTest::newRow("2.5 to even") << "2.5" << 2 << false;
    QTest::newRow("3.5 to even") << "3.5" << 4 << false;
    QTest::newRow("8.6 up") << "8.6" << 9 << false;
    QTest::newRow("0") << "0" << 3 << true;
    QTest::newRow("10") << "10" << 3 << true;
    QTest::newRow("9.5 to even is 10") << "9.5" << 3 << true;
    QTest::newRow("-1") << "-1" << 3 << true;
    QTest::newRow("letters only") << "abc" << 3 << true;
    QTest::newRow("far past 16 bits") << "99999999999" << 3 << true;
    // 65539 is 65536 + 3, so cutting it to 16 bits would give 3. The level would look right either
    // way, and only the expected error box tells the two apart.
    QTest::newRow("65539 is no 3") << "65539" << 3 << true;
    QTest::newRow("a blank") << " " << 3 << true;
    QTest::newRow("empty") << "" << 3 << false;
}

void TestMainWindow::goToReadsTheAnswerAsANumber()
{
    QFETCH(QString, answer);
    QFETCH(int, level);
    QFETCH(bool, error);

    Window w;
    w.goTo("3");
    // One step on level 3, so that a restart caused by a refused answer would show in the step
    // count.
    w.press("L");
    w.goTo(answer);
    // The first input is the one that led to level 3, so the one under test is at index 1.
    QCOMPARE(w.dialogs.inputs.size(), 2);
    QCOMPARE(w.dialogs.inputs[1].prompt, QString("請問要到哪一關(1-9)?"));
    QCOMPARE(w.dialogs.inputs[1].title, QString("到(Goto)"));
    QCOMPARE(w.dialogs.inputs[1].defaultAnswer, QString());
    QCOMPARE(w.level(), level);
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 %1關)").arg(level));
    if (error) {
        QCOMPARE(w.dialogs.messages.size(), 1);
        compareMessage(w.dialogs.messages[0], "抱歉,沒有這一關", "Error", MessageIcon::Exclamation);
    } else {
        QVERIFY(w.dialogs.messages.isEmpty());
    }
    // A new level starts afresh; a refused or empty answer leaves the move made on level 3.
    QCOMPARE(w.label("StepLabel")->text(), level == 3 ? QString(" 1") : QString(" 0"));
}

// Going back from level 1 does nothing and shows no message, unlike going on from level 9.
// Restarting is tried from the menu and from the button; both must return the cart, clear the
// count and forget the moves made.
void TestMainWindow::previousNextAndRestartCommands()
{
    Window w;
    w.trigger("PreMnu");
    QCOMPARE(w.level(), 1);
    QVERIFY(w.dialogs.messages.isEmpty());
    w.trigger("NextMnu");
    w.trigger("NextMnu");
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 3關)"));
    w.trigger("PreMnu");
    QCOMPARE(w.level(), 2);

    const QList<int> start = w.cart();
    w.press("RR");
    QCOMPARE(w.label("StepLabel")->text(), QString(" 2"));
    w.trigger("mnuRestore");
    QCOMPARE(w.label("StepLabel")->text(), QString(" 0"));
    QCOMPARE(w.cart(), start);
    w.press("R");
    w.click("restore");
    QCOMPARE(w.label("StepLabel")->text(), QString(" 0"));
    QCOMPARE(w.cart(), start);
    QCOMPARE(w.level(), 2);
    w.click("backward"); // nothing of the earlier attempt to take back
    QCOMPARE(w.cart(), start);
    QVERIFY(w.dialogs.messages.isEmpty());
}

// Keys go to the window itself and not through trigger(), so this fails if a shortcut is lost even
// though its command still works. The window must be active, or Qt doesn't match its shortcuts.
void TestMainWindow::menuShortcutsAreBound()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(&w.window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w.level(), 1);
    QTest::keyClick(&w.window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.level(), 2);
    QTest::keyClick(&w.window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w.level(), 1);
    w.press("L");
    QTest::keyClick(&w.window, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(w.label("StepLabel")->text(), QString(" 0"));
    QTest::keyClick(&w.window, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(w.dialogs.inputs.size(), 1);
    // Nothing has settled the input box opened by Ctrl+G, so it is still up and is answered here
    // by hand.
    QVERIFY(w.dialogs.type("9"));
    QCOMPARE(w.level(), 9);
    QTest::keyClick(&w.window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.dialogs.messageTexts(), QStringList{LastLevelText});
    QCOMPARE(w.level(), 9);
}

void TestMainWindow::missingLevelKeepsTheBoardAndItsNumber()
{
    FixtureFile file;
    Window w(file.path());
    w.trigger("NextMnu");
    QString captionWhileShown;
    // The caption is caught while the missing-level box is up, because it changes back once the
    // box is answered. The title picks out that box, as the congratulation before it is called
    // "Great".
    w.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        if (shown.title == "Kellisto")
            captionWhileShown = w.window.windowTitle();
    };
    w.press("RR"); // level 2 done, and level 3 is missing
    QCOMPARE(w.dialogs.messages.size(), 2);
    compareMessage(w.dialogs.messages[0], Congratulation, "Great", MessageIcon::Exclamation);
    compareMessage(w.dialogs.messages[1], "找不到關卡", "Kellisto", MessageIcon::None);
    QCOMPARE(captionWhileShown, QString("Kellisto(第 3關)"));
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 2關)"));
    QCOMPARE(w.level(), 2);
    QCOMPARE(w.cell(4, 1)->picture(), BoxOnGoalTile); // the finished board stays
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 1/ 1"));
    QCOMPARE(w.label("StepLabel")->text(), QString(" 2"));

    // A failed load must not move the current level: asking for 3 and going on from 2 both try
    // level 3 again and both stay on 2.
    w.goTo("3");
    QCOMPARE(w.dialogs.messages.size(), 3);
    QCOMPARE(w.dialogs.messages[2].text, QString("找不到關卡"));
    QCOMPARE(w.level(), 2);
    w.trigger("NextMnu"); // the level after 2 is still the missing 3
    QCOMPARE(w.dialogs.messages.size(), 4);
    QCOMPARE(w.level(), 2);
    w.goTo("4"); // and the levels past it are there
    QCOMPARE(w.dialogs.messages.size(), 4);
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 4關)"));
}

// Without a level file the window still opens, with an empty board and the title of level 1. The
// map is looked for again on restart, so a file that turns up later is picked up without a new
// window.
void TestMainWindow::missingLevelFileStillOpensTheWindow()
{
    QTemporaryDir empty;
    Window w(empty.filePath(QStringLiteral("map.dat")));
    QCOMPARE(w.dialogs.openBoxCount(), 1); // the window shows under the box
    compareMessage(*w.dialogs.openMessage(), "無法開啟關卡檔 map.dat", "Kellisto", MessageIcon::Exclamation);
    QCOMPARE(w.dialogs.messages[0].parent.data(), static_cast<QWidget *>(&w.window));
    QVERIFY(w.window.isVisible());
    QVERIFY(w.dialogs.answer(MessageAnswer::Ok));
    QCOMPARE(w.dialogs.messages.size(), 1);
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 1關)"));
    for (int index = 0; index < CellCount; ++index)
        QVERIFY(!w.child(QStringLiteral("Image1(%1)").arg(index))->isVisible());
    // No level is loaded, so these commands move nothing. They also must not count as finishing a
    // level, although there are no goals, so the number of messages stays at 1.
    w.press("UDLR");
    w.click("backward");
    QCOMPARE(w.dialogs.messages.size(), 1);
    QCOMPARE(w.cart(), (QList<int>{0, 0}));

    QFile file(empty.filePath(QStringLiteral("map.dat"))); // once the file is there, restarting reads it
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testing::FixtureMap);
    // Closing writes the buffered text to disk before the restart reads the file.
    file.close();
    w.click("restore");
    QCOMPARE(w.dialogs.messages.size(), 1);
    QCOMPARE(w.label("GoalLabel")->text(), QString(" 0/ 0"));
    QVERIFY(w.cell(1, 1)->isVisible());
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 1關)"));
}

// Three ways to end: the program is ended under a congratulation, the window is closed under the
// missing-level message, and the menu command is used. Each must hide the window or count exactly
// one end, and code that would run after the box is answered must not act on the board.
void TestMainWindow::endingWhileABoxIsUpDropsWhatFollowsIt()
{
    FixtureFile file;
    {
        Window w(file.path());
        w.dialogs.whileMessageShown = [&](const ShownMessage &) { w.ending.endProgram(); };
        // Level 1 of the fixture has no goals, so this blocked move brings up the congratulation,
        // and the program ends while it is shown.
        w.press("L");
        QCOMPARE(w.dialogs.messages.size(), 1); // no next level, no further box
        QCOMPARE(w.level(), 1);
        QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 1關)"));
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.ending.endCount, 1);
    }
    {
        Window w(file.path());
        w.dialogs.whileMessageShown = [&](const ShownMessage &) { w.window.close(); };
        w.goTo("3");
        QCOMPARE(w.dialogs.messages.size(), 1);
        // With the window open, the title would go back to the level on the board after this box,
        // as in the test of the missing level. Here the closing comes first, and the caption stays
        // at 3.
        QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 3關)")); // left as it was when the box went up
        QCOMPARE(w.ending.endCount, 1);
    }
    {
        Window w;
        w.trigger("EndMnu");
        QCOMPARE(w.ending.endCount, 1);
        QVERIFY(!w.window.isVisible());
    }
}

// One row for each dialog. The object name comes before the first "=" of an entry, so a name can't
// contain that sign, while the text after it can.
void TestMainWindow::dialogsShowTheirTextsModally_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QStringList>("texts"); // objectName=text, in the dialog's order
    QTest::newRow("rules") << "RuleMnu"
                           << "Rule"
                           << "規則與操作說明" << QRect(125, 144, 451, 400)
                           << QStringList{"Label2=利用推車將所有的箱子移動到定點上即可過關.碰到牆壁時,"
                                          "則推車無法再前進;不可同時推動兩個箱子.",
                                          "Label1=按鍵：", "Label3=利用數字盤的8,2,4,6 可上下左右移動,",
                                          "Label4=BS鍵則可後退, 可後退多步", "OKBut=Ok"};
    QTest::newRow("about") << "AboutMnu"
                           << "AboutBox"
                           << "About Kellisto" << QRect(176, 273, 404, 198)
                           << QStringList{"Kellisto=Kellisto", "Version=Version 3.00", "OKBut=OK"};
}

void TestMainWindow::dialogsShowTheirTextsModally()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(QStringList, texts);

    Window w;
    w.press("L");
    // Each dialog is opened twice and closed once with its button and once as a window, and both
    // ways must free it and let the next one open.
    for (const bool byOk : {true, false}) {
        w.trigger(qPrintable(action));
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        QCOMPARE(box->objectName() + "|" + box->windowTitle(), dialog + "|" + caption);
        QCOMPARE(box->geometry(), place);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->parentWidget(), &w.window);
        QStringList seenTexts;
        // A name that belongs to neither a label nor a button gives an empty text, so a lost
        // control shows up in the comparison of the lists below and not as a null pointer.
        for (const QString &entry : texts) {
            const QString name = entry.section('=', 0, 0);
            auto *label = box->findChild<QLabel *>(name);
            auto *button = box->findChild<QPushButton *>(name);
            seenTexts << name + "=" + (label ? label->text() : button ? button->text() : QString());
        }
        QCOMPARE(seenTexts, texts);
        if (dialog == "Rule") {
            QLabel *keys = box->findChild<QLabel *>("Label3");
            QCOMPARE(keys->palette().color(QPalette::WindowText), QColor(0, 0, 192));
            QVERIFY(keys->font().bold());
            QCOMPARE(keys->font().pointSizeF(), 12.0);
            QVERIFY(keys->wordWrap());
            QVERIFY(box->findChild<QLabel *>("Label2")->font().families().contains("細明體"));
            QVERIFY(box->findChild<QWidget *>("Frame1")->isAncestorOf(keys));
        } else {
            QLabel *title = box->findChild<QLabel *>("Kellisto");
            QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(title->font().pointSizeF(), 18.0);
            QVERIFY(!box->findChild<QLabel *>("AuthorLabel")->text().isEmpty());
            QVERIFY(!box->findChild<QLabel *>("Label1")->text().isEmpty());
            QVERIFY(box->findChild<QWidget *>("lin_HorizontalLine1"));
            QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        }
        QCOMPARE(box->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(Qt::black));

        // The pointer turns null when the dialog is destroyed, which makes the deletion visible
        // after closing.
        const QPointer<QWidget> shown(box);
        if (byOk)
            QTest::mouseClick(box->findChild<QPushButton *>("OKBut"), Qt::LeftButton);
        else
            box->close();
        QVERIFY(!QApplication::activeModalWidget());
        // Deferred deletions wait for the event loop, which this test doesn't go back to here, so
        // they are sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.isNull()); // freed once closed
    }
    QCOMPARE(w.label("StepLabel")->text(), QString(" 1")); // the game is as it was
    w.press("R");
    QCOMPARE(w.label("StepLabel")->text(), QString(" 2"));
}

// The names count rows and columns from 1, so the cell at column 6, row 4 is read out as row 5,
// cell 7. The name follows what the cell shows: the box there is replaced by the cart facing right
// once it has been pushed on.
void TestMainWindow::everyControlHasAnAccessibleName()
{
    Window w;
    QCOMPARE(common::testing::controlsWithoutAccessibleName(w.window.centralWidget()), QStringList());
    auto name = [&](int column, int row) {
        return QAccessible::queryAccessibleInterface(w.cell(column, row))->text(QAccessible::Name);
    };
    QCOMPARE(name(6, 4), QString("第 5 列第 7 格 箱子"));
    w.press("R");
    QCOMPARE(name(6, 4), QString("第 5 列第 7 格 推車向右"));
}

// The window reads the icon the build drew; it must be the picture the artwork draws now.
void TestMainWindow::windowIconIsTheDrawnIcon()
{
    Window w;
    QCOMPARE(common::testing::iconMismatches(w.window.windowIcon(), gameIconPixmap, {16, 32, 48}), QString());
}

void TestMainWindow::allNineLevelsCanBePlayedThrough()
{
    const QStringList lines = testing::shippedLines();
    QVERIFY(!lines.isEmpty());
    Window w;
    QStringList cramped; // step counts that would not fit their label
    QString longest;
    // The boxes come up while the label still shows the steps of the level just done, so this is
    // the moment to measure its widest text. Padding to five characters makes text order agree
    // with number order, since a blank sorts before a digit: "   12" comes before "  104".
    w.dialogs.whileMessageShown = [&](const ShownMessage &) {
        QLabel *steps = w.label("StepLabel");
        if (QFontMetrics(steps->font()).horizontalAdvance(steps->text()) > steps->contentsRect().width())
            cramped << steps->text();
        longest = qMax(longest, steps->text().rightJustified(5));
    };
    for (int number = FirstLevel; number <= LastLevel; ++number) {
        // Nothing here chooses a level: the window starts on level 1, and each one played through
        // must have opened the next.
        QCOMPARE(w.level(), number);
        QStringList rows;
        // The rows begin two lines after the header, past the line that stands between them.
        for (int row = 0; row < Rows; ++row)
            rows << lines.at(lines.indexOf(QStringLiteral("[%1]").arg(number)) + 2 + row);
        const testing::Solution solution = testing::solve(rows);
        QVERIFY(solution.solved);
        const QString before = w.window.windowTitle();
        // The direction's value is the index into the letters, so this relies on the order up,
        // down, left, right, counted from 0.
        for (const Direction move : solution.moves)
            w.press(QString("UDLR")[move]);
        // One congratulation for each level, and on level 9 the last-level message as well, so ten
        // in the end.
        QCOMPARE(w.dialogs.messages.size(), number + (number == LastLevel));
        QCOMPARE(w.dialogs.messages[number - 1].text, Congratulation);
        QVERIFY(before != w.window.windowTitle() || number == LastLevel);
    }
    QCOMPARE(w.dialogs.messages.last().text, LastLevelText);
    QCOMPARE(cramped, QStringList());
    QCOMPARE(longest.trimmed().size(), 3); // a level of more than a hundred moves was among them
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 9關)"));
}

// These tests show real widgets, so they need the main function that creates a QApplication.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
