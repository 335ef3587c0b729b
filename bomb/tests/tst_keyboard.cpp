// The field played with the keyboard alone: a whole game won and one lost with key events only, the
// cell cursor's rules (its edges, a new field, hidden until a key, gone at a mouse press), the pixels
// a mouse player sees, and the cell a screen reader finds in the focus as the cursor moves.
#include "bomb/fieldarea.h"
#include "bomb/tests/scriptedwindow.h"

#include "common/fonts.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace bomb;
using namespace bomb::testing;
using common::MessageAnswer;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;

using Keys = QList<QKeyCombination>;
using Cells = QList<QPoint>;
// A QTest data column only takes types known to Qt's meta-type system, so this list of key
// combinations has to be declared. Cells needs no such line, because a QList of a built-in type
// like QPoint is known already.
Q_DECLARE_METATYPE(Keys)

namespace {

// A shown and active game window with its scripted surroundings. Tests make a new one for every
// data row, so no cursor, flag or beep count carries over from one row to the next.
struct Window : ScriptedWindow {
    explicit Window(const QList<QPoint> &mines = {}) : ScriptedWindow(mines)
    {
        // The window must be active before any key is sent: type() asks for
        // QApplication::focusWidget(), which is null while the program has no active window.
        mainWindow.show();
        mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    }
    // The cast is unchecked, so it relies on the central widget being the FieldArea.
    FieldArea *field() const { return static_cast<FieldArea *>(mainWindow.centralWidget()); }
    // Widgets are found by object name, and findChild gives null for a name that is not there, so
    // a rename in the window has to be followed here.
    QPushButton *play() const { return mainWindow.findChild<QPushButton *>("Command1"); }
    QString openCount() const { return mainWindow.findChild<QLabel *>("Label1")->text(); }
    const State &state() const { return mainWindow.game().state(); }

    // Each key goes where the keyboard's focus is, as a real key does, and the box it brings up is
    // answered from the script.
    void type(const Keys &keys)
    {
        // The focus is looked up again for each key, since a key such as Tab moves it. Settling
        // inside the loop answers a box before the next key goes out, so the keys after a loss
        // reach the field and not the box.
        for (const QKeyCombination key : keys) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, key.key(), key.keyboardModifiers());
            settle();
        }
    }
    // PLAY pressed with Space while it has the focus, then Tab to the field.
    void playByKeys()
    {
        // PLAY must hold the focus on entry, and the field must come next in the tab order. The
        // draws are appended before Space is sent, because that key lays the new field and uses
        // them up; start-up has already used the first set.
        QCOMPARE(QApplication::focusWidget(), play());
        random.append(fixture);
        type({QKeyCombination(Qt::Key_Space), QKeyCombination(Qt::Key_Tab)});
        QCOMPARE(QApplication::focusWidget(), field());
    }
    // The field's part of what the window shows, and the same part of the drawing surface.
    QRect fieldRect() const { return QRect(cellCorner(0, 0), QSize(28 * CellPitch, 16 * CellPitch)); }
    // The grab runs the widget's own painting, cursor included, while drawn() reads the surface
    // beneath it. The conversion matters because QImage counts images of different formats as
    // unequal. The rectangle spans the expert field, so on a beginner field the ground beside it
    // is compared too.
    QImage shown() const
    {
        return field()->grab(fieldRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // copy() counts in image pixels and grab() yields device pixels, so the two pictures have the
    // same size only at a pixel ratio of 1.
    QImage drawn() const { return mainWindow.drawing().image().copy(fieldRect()); }
};

// Puts the key first and the modifiers last, the reverse of QKeyCombination's own order, so that
// plain keys need one argument.
QKeyCombination key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeyCombination(modifiers, k);
}

} // namespace

// QtTest runs the private slots as tests in this order. A slot whose name ends in _data fills the
// table for its namesake, and initTestCase runs once before them all.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeGameByKeys_data();
    void wholeGameByKeys();
    void cursorRules_data();
    void cursorRules();
    void mousePlayerSeesOnlyTheField();
    void readerFollowsTheCursor();
};

void TestKeyboard::initTestCase()
{
    common::installFontSubstitutes();
}

// In "solved" the cursor goes from (0, 0) to (1, 0), then End and Page Down take it to (7, 7),
// where Space opens all 64 - 10 = 54 free cells. In "lost" Return at (0, 1) opens 3 columns of 8
// cells, 24 in all, and the mine at (3, 1) counts as opened too, which makes 25.
void TestKeyboard::wholeGameByKeys_data()
{
    QTest::addColumn<Cells>("mines");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QStringList>("messages");
    // The label's text is compared as it stands, with its leading space.
    QTest::addColumn<QString>("openCount");
    QTest::addColumn<Cells>("flags");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("over");

    // Ctrl+Space flags the mine at the corner; F flags its neighbour and takes the flag away again;
    // the bottom-right corner then floods every free cell.
    QTest::newRow("solved") << topLeftBlock()
                            << Keys{key(Qt::Key_Space, Qt::ControlModifier),
                                    key(Qt::Key_Right),
                                    key(Qt::Key_F),
                                    key(Qt::Key_F),
                                    key(Qt::Key_End),
                                    key(Qt::Key_PageDown),
                                    key(Qt::Key_Space)}
                            << QStringList{WinText} << QString(" 54") << Cells{QPoint(0, 0)} << 0
                            << false; // Yes to another game leaves the field open to presses

    // Return floods columns 0 to 2; the wall in column 3 loses, and later keys change nothing.
    QTest::newRow("lost") << columnWall() << Keys{key(Qt::Key_Down),  key(Qt::Key_Return),
                                                  key(Qt::Key_Right), key(Qt::Key_Right),
                                                  key(Qt::Key_Right), key(Qt::Key_Enter, Qt::KeypadModifier),
                                                  key(Qt::Key_Left),  key(Qt::Key_Space),
                                                  key(Qt::Key_F)}
                          << QStringList{LossText} << QString(" 25") << Cells{} << 2 << true;
}

void TestKeyboard::wholeGameByKeys()
{
    QFETCH(Cells, mines);
    QFETCH(Keys, keys);
    QFETCH(QStringList, messages);
    QFETCH(QString, openCount);
    QFETCH(Cells, flags);
    QFETCH(int, beeps);
    QFETCH(bool, over);

    Window w(mines);
    // The answer is queued before any key, because type() settles each box as soon as the key has
    // brought it up.
    w.dialogs.answerNext(MessageAnswer::Yes);
    w.playByKeys();
    w.type(keys);

    QCOMPARE(w.dialogs.messageTexts(), messages);
    QCOMPARE(w.openCount(), openCount);
    // The second beep of a loss waits for the answer to its box, so a count of 2 also shows that
    // the box was answered.
    QCOMPARE(w.beeper.beeps, beeps);
    QCOMPARE(w.state().gameOver, over);
    // Flags are gathered row by row, and the lists are compared in order, so a data row with
    // several flags must list them the same way.
    Cells flagged;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            if (w.state().cellState(col, row) == CellState::Flagged)
                flagged << QPoint(col, row);
    QCOMPARE(flagged, flags);
    QCOMPARE(w.ending.endCount, 0);
}

// A step taken by other means than the keyboard, before or after a row's keys.
enum class Then { Nothing, Play, Beginner, Expert, MousePress };
// The macro specialises a template of Qt's in the global namespace, so it must stand outside any
// namespace and before the first addColumn<Then>.
Q_DECLARE_METATYPE(Then)

void TestKeyboard::cursorRules_data()
{
    // A row runs `first`, then the keys, then `then`. The cell is checked even where the cursor is
    // hidden, since its position outlives its display.
    QTest::addColumn<Then>("first");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<Then>("then");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("shown");

    const auto k = [](Qt::Key each) { return key(each); };
    QTest::newRow("hidden until a key") << Then::Nothing << Keys{} << Then::Nothing << QPoint(0, 0) << false;
    QTest::newRow("arrows move one cell")
        << Then::Nothing << Keys{k(Qt::Key_Right), k(Qt::Key_Down), k(Qt::Key_Down)} << Then::Nothing
        << QPoint(1, 2) << true;
    // Neither key can move the cursor from (0, 0), yet it must appear: a key shows it even when
    // the edge holds it.
    QTest::newRow("left and top edges hold")
        << Then::Nothing << Keys{k(Qt::Key_Left), k(Qt::Key_Up)} << Then::Nothing << QPoint(0, 0) << true;
    // Right goes to (1, 0), End to (7, 0), and the last Right must neither wrap to column 0 nor go
    // on to the next row.
    QTest::newRow("right edge holds")
        << Then::Nothing << Keys{k(Qt::Key_Right), k(Qt::Key_End), k(Qt::Key_Right)} << Then::Nothing
        << QPoint(7, 0) << true;
    QTest::newRow("bottom edge holds") << Then::Nothing << Keys{k(Qt::Key_PageDown), k(Qt::Key_Down)}
                                       << Then::Nothing << QPoint(0, 7) << true;
    QTest::newRow("Home keeps the row")
        << Then::Nothing << Keys{k(Qt::Key_End), k(Qt::Key_Down), k(Qt::Key_Home)} << Then::Nothing
        << QPoint(0, 1) << true;
    QTest::newRow("Page Up keeps the column")
        << Then::Nothing << Keys{k(Qt::Key_PageDown), k(Qt::Key_Right), k(Qt::Key_PageUp)} << Then::Nothing
        << QPoint(1, 0) << true;
    // The plain arrow reaches (1, 0); if Shift were ignored, the second would reach (2, 0).
    QTest::newRow("a modified arrow does not move")
        << Then::Nothing << Keys{k(Qt::Key_Right), key(Qt::Key_Right, Qt::ShiftModifier)} << Then::Nothing
        << QPoint(1, 0) << true;
    QTest::newRow("the expert field's far corner")
        << Then::Expert << Keys{k(Qt::Key_End), k(Qt::Key_PageDown)} << Then::Nothing << QPoint(27, 15)
        << true;
    QTest::newRow("PLAY puts it back")
        << Then::Nothing << Keys{k(Qt::Key_Right), k(Qt::Key_Down)} << Then::Play << QPoint(0, 0) << false;
    // The cursor stands at (27, 15), which lies outside an 8 by 8 field, when the smaller level is
    // chosen.
    QTest::newRow("a smaller level puts it back") << Then::Expert << Keys{k(Qt::Key_End), k(Qt::Key_PageDown)}
                                                  << Then::Beginner << QPoint(0, 0) << false;
    // The press lands on (6, 6) but the expected cell stays (1, 1): the mouse hides the cursor
    // without bringing it along.
    QTest::newRow("a mouse press hides it") << Then::Nothing << Keys{k(Qt::Key_Right), k(Qt::Key_Down)}
                                            << Then::MousePress << QPoint(1, 1) << false;
}

void TestKeyboard::cursorRules()
{
    QFETCH(Then, first);
    QFETCH(Keys, keys);
    QFETCH(Then, then);
    QFETCH(QPoint, cell);
    QFETCH(bool, shown);

    Window w;
    const auto act = [&w](Then step) {
        switch (step) {
        case Then::Play:
            w.random.append(w.fixture);
            QTest::mouseClick(w.play(), Qt::LeftButton);
            break;
        case Then::Beginner:
            w.mainWindow.findChild<QAction *>("mnuBegin")->trigger();
            break;
        case Then::Expert:
            w.mainWindow.findChild<QAction *>("mnuExpert")->trigger();
            break;
        case Then::MousePress:
            // The centre of (6, 6) is 20 + 126 + 10 = 156 across and 60 + 126 + 10 = 196 down.
            QTest::mouseClick(w.field(), Qt::LeftButton, {}, cellCentre(6, 6));
            break;
        case Then::Nothing:
            break;
        }
    };
    act(first);
    // The keys go to the focused widget, so the field takes the focus first. In the row without
    // keys this also shows that focus alone leaves the cursor hidden.
    w.field()->setFocus();
    w.type(keys);
    act(then);
    QCOMPARE(w.field()->cursorCell(), cell);
    QCOMPARE(w.field()->isCursorShown(), shown);
}

void TestKeyboard::mousePlayerSeesOnlyTheField()
{
    Window w(columnWall());
    QCOMPARE(w.shown(), w.drawn());
    w.playByKeys(); // the focus alone draws nothing
    QCOMPARE(w.shown(), w.drawn());

    w.type({key(Qt::Key_Right)});
    const QImage withCursor = w.shown();
    const QImage withoutCursor = w.drawn();
    // The grabbed picture starts at the field's corner, so the cursor's box is moved by the same
    // amount and begins one CellPitch from the left, at the top.
    const QRect cursorBox(cellCorner(1, 0) - w.fieldRect().topLeft(), QSize(CellPitch, CellPitch));
    int changed = 0;
    for (int y = 0; y < withCursor.height(); ++y)
        for (int x = 0; x < withCursor.width(); ++x)
            if (withCursor.pixel(x, y) != withoutCursor.pixel(x, y)) {
                QVERIFY2(cursorBox.contains(x, y), qPrintable(QString("changed at %1, %2").arg(x).arg(y)));
                ++changed;
            }
    // Without this the loop would also pass if the cursor were not drawn at all.
    QVERIFY(changed > 0);

    QTest::mouseClick(w.field(), Qt::LeftButton, {}, cellCentre(0, 5));
    // This makes sure that the press reached the field, so that the equal pictures after it come
    // from a hidden cursor on a changed field.
    QCOMPARE(w.state().cellState(0, 5), CellState::Opened);
    QCOMPARE(w.shown(), w.drawn());
}

void TestKeyboard::readerFollowsTheCursor()
{
    Window w(columnWall());
    // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(w.field());
    QVERIFY(table->focusChild() == nullptr || table->focusChild()->role() != QAccessible::Cell);
    w.playByKeys();
    const Keys keys = {key(Qt::Key_Down), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right),
                       key(Qt::Key_F),    key(Qt::Key_F),     key(Qt::Key_Left),  key(Qt::Key_Space)};
    // The names count from 1 and give the row first, so cell (0, 1) is heard as row 2, cell 1. The
    // last key opens (2, 1), which touches the wall's mines at (3, 0), (3, 1) and (3, 2) and so
    // reads 3.
    const QStringList expected = {
        QStringLiteral("第 2 列第 1 格 未開"), QStringLiteral("第 2 列第 2 格 未開"),
        QStringLiteral("第 2 列第 3 格 未開"), QStringLiteral("第 2 列第 4 格 未開"),
        QStringLiteral("第 2 列第 4 格 插旗"), QStringLiteral("第 2 列第 4 格 未開"),
        QStringLiteral("第 2 列第 3 格 未開"), QStringLiteral("第 2 列第 3 格 已開 3"),
    };
    QStringList heard;
    for (const QKeyCombination each : keys) {
        w.type({each});
        // The focused cell is asked for again after each key, since a move puts another cell in
        // the focus and a flag or an opening changes the name of the same one.
        QAccessibleInterface *focused = table->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->role(), QAccessible::Cell);
        QVERIFY(focused->state().focused);
        heard << focused->text(QAccessible::Name);
    }
    QCOMPARE(heard, expected);

    w.play()->setFocus(); // away from the field, no cell has the reader's focus
    QVERIFY(!table->focusChild() || table->focusChild()->role() != QAccessible::Cell);
}

// Supplies a main() that makes the QApplication the widgets need. The class is declared in a
// source file, so its moc output has to be included below.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
