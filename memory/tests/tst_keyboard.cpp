// The board played from the keyboard alone: the focus reaching it by Tab and by a click, a whole game
// turned with arrows and Space or Return (a mismatch and its pause included), where the cursor goes and
// when it is drawn, and the board's pixels for a mouse player.
#include "memory/tests/window.h"

#include "common/fonts.h"

#include <QApplication>
#include <QImage>

using namespace memory;
using namespace memory::testing;

namespace {

// A key as the window system delivers it: to the widget that has the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Arrow presses that take the cursor from `from` to `to`.
void walk(int from, int to)
{
    for (int c = from % ColumnCount; c < to % ColumnCount; ++c)
        press(Qt::Key_Right);
    for (int c = from % ColumnCount; c > to % ColumnCount; --c)
        press(Qt::Key_Left);
    for (int r = from / ColumnCount; r < to / ColumnCount; ++r)
        press(Qt::Key_Down);
    for (int r = from / ColumnCount; r > to / ColumnCount; --r)
        press(Qt::Key_Up);
}

// Turns the card at `position` with the keyboard, alternating Space and Return.
void turn(MainWindow &window, int position)
{
    walk(window.cursorPosition(), position);
    QCOMPARE(window.cursorPosition(), position);
    press(position % 2 ? Qt::Key_Return : Qt::Key_Space);
}

void activate(Window &w)
{
    w.mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.mainWindow));
}

// The window without its title bar, as the offscreen platform draws it.
QImage pixels(Window &w)
{
    return w.mainWindow.grab().toImage();
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }
    void boardTakesTheFocus();
    void wholeGameFromTheKeyboard();
    void cursorRules_data();
    void cursorRules();
    void mousePlayerSeesTheSamePixels();
};

void TestKeyboard::boardTakesTheFocus()
{
    Window w;
    activate(w);
    QWidget *board = w.board();
    board->clearFocus();
    QVERIFY(!board->hasFocus());
    QTest::keyClick(&w.mainWindow, Qt::Key_Tab);
    QVERIFY(board->hasFocus());
    board->clearFocus();
    w.deal();
    QTest::mouseClick(w.cellFrame(7), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(board->hasFocus());
    QVERIFY(w.cardFace(7)->isVisible()); // the click that brought the focus turned its card too
}

void TestKeyboard::wholeGameFromTheKeyboard()
{
    Window w;
    activate(w);
    w.random.append(drawsFor({{0, 13}, {4, 9}, {17, 2}}));
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲進行中"));
    QCOMPARE(QApplication::focusWidget(), w.board());
    const auto pairs = pairsOf(w.state());

    // A mismatch: inside its pause every key that would turn a card is ignored, then both turn back.
    turn(w.mainWindow, pairs[0].first);
    turn(w.mainWindow, pairs[1].first);
    QCOMPARE(w.facesShown(), 2);
    QVERIFY(!w.state().playing);
    turn(w.mainWindow, pairs[2].first);
    turn(w.mainWindow, pairs[0].second);
    QCOMPARE(w.facesShown(), 2);
    QCOMPARE(w.state().firstPick, pairs[0].first);
    QVERIFY(w.timer.fire());
    QCOMPARE(w.facesShown(), 0);
    QCOMPARE(w.tries(), QString("1"));

    // A turned card does not turn again, nor end the try.
    turn(w.mainWindow, pairs[3].first);
    press(Qt::Key_Space);
    QCOMPARE(w.state().firstPick, pairs[3].first);
    QCOMPARE(w.state().secondPick, NoPick);
    turn(w.mainWindow, pairs[3].second);
    QCOMPARE(w.tries(), QString("2"));

    for (const auto &[first, second] : pairs) {
        if (!w.state().cardOpen[first]) {
            turn(w.mainWindow, first);
            turn(w.mainWindow, second);
        }
    }
    QCOMPARE(w.facesShown(), CardCount);
    QCOMPARE(w.tries(), QString("11"));
    QVERIFY(w.mainWindow.gameOverDialog() && w.mainWindow.gameOverDialog()->isVisible());
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲過關"));
}

// Steps: arrows L R U D, S for Space, C for a click off the face of card 12 (a face-down card turns),
// N for a new deal by Ctrl+N, T for Tab into the board.
void TestKeyboard::cursorRules_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("shown");
    QTest::newRow("hidden until a key") << "" << 0 << false;
    QTest::newRow("Tab alone draws nothing") << "T" << 0 << false;
    QTest::newRow("top-left edge holds") << "LU" << 0 << true;
    QTest::newRow("one right") << "R" << 1 << true;
    QTest::newRow("right edge holds") << "RRRRRR" << 4 << true;
    QTest::newRow("bottom edge holds") << "DDDDD" << 15 << true;
    QTest::newRow("bottom-right corner holds") << "RRRRDDDRD" << 19 << true;
    QTest::newRow("back from the corner") << "RRRRDDDLU" << 13 << true;
    QTest::newRow("Space draws it where it is") << "S" << 0 << true;
    QTest::newRow("gone at a mouse press") << "RDC" << 6 << false;
    QTest::newRow("back at the next key") << "RDCR" << 7 << true;
    QTest::newRow("new deal: top-left, still drawn") << "RDN" << 0 << true;
    QTest::newRow("new deal before a key: hidden") << "N" << 0 << false;
    QTest::newRow("new deal after a mouse press") << "RDCN" << 0 << false;
}

void TestKeyboard::cursorRules()
{
    QFETCH(QString, steps);
    QFETCH(int, position);
    QFETCH(bool, shown);
    Window w;
    activate(w);
    w.deal();
    w.board()->clearFocus();
    QTest::keyClick(&w.mainWindow, Qt::Key_Tab);
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'L':
            press(Qt::Key_Left);
            break;
        case 'R':
            press(Qt::Key_Right);
            break;
        case 'U':
            press(Qt::Key_Up);
            break;
        case 'D':
            press(Qt::Key_Down);
            break;
        case 'S':
            press(Qt::Key_Space);
            break;
        case 'T':
            QTest::keyClick(&w.mainWindow, Qt::Key_Tab);
            break;
        case 'C':
            QTest::mouseClick(w.cellFrame(12), Qt::LeftButton, {}, QPoint(4, 4));
            break;
        case 'N':
            w.random.append(unshuffledDraws());
            press(Qt::Key_N, Qt::ControlModifier);
            break;
        default:
            QFAIL("no such step");
        }
    }
    QCOMPARE(w.mainWindow.cursorPosition(), position);
    QCOMPARE(w.mainWindow.cursorShown(), shown);
    auto *mark = w.mainWindow.findChild<QWidget *>("cursorMark");
    QVERIFY(mark);
    QCOMPARE(mark->isVisible(), shown);
    QCOMPARE(mark->geometry(), w.cellFrame(position)->geometry());
}

// The keyboard's cursor is the only thing it adds to the board, and a mouse press takes it away again.
void TestKeyboard::mousePlayerSeesTheSamePixels()
{
    Window w;
    activate(w);
    w.deal();
    w.board()->clearFocus();
    const QImage before = pixels(w);
    QTest::keyClick(&w.mainWindow, Qt::Key_Tab);
    QCOMPARE(pixels(w), before); // the focus alone draws nothing
    press(Qt::Key_Right);
    const QImage withCursor = pixels(w);
    QVERIFY(withCursor != before);
    // Only inside the card under the cursor.
    const QRect cell(w.cellFrame(1)->mapTo(&w.mainWindow, QPoint(0, 0)), w.cellFrame(1)->size());
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (!cell.contains(x, y) && before.pixel(x, y) != withCursor.pixel(x, y))
                QFAIL(qPrintable(QString("pixel %1,%2 changed outside the cell").arg(x).arg(y)));
        }
    }
    QTest::mouseClick(w.cellFrame(1), Qt::RightButton); // a press that turns nothing
    QCOMPARE(pixels(w), before);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
