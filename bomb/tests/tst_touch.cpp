// The field played on a touch screen: a finger lifted from a cell opens it and nothing else, one held
// there sets a flag without opening it and takes it away again, and one that slides off, is joined by
// a second finger or is cancelled does nothing, also once the hold's time is over; a touch on PLAY is
// a click on it; and the window asks for the size that shows each level's whole field.
#include "bomb/tests/scriptedwindow.h"

#include "bomb/fieldarea.h"

#include <QAction>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTouchEvent>

using namespace bomb;
using namespace bomb::testing;

namespace {

enum class Gesture { Tap, Hold, SlideOff, SecondFinger, Cancelled };

struct Window : ScriptedWindow {
    Window() : ScriptedWindow(columnWall())
    {
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }
    QWidget *field() const { return mainWindow.centralWidget(); }
    CellState stateOf(QPoint cell) const { return mainWindow.game().state().cellState(cell.x(), cell.y()); }

    // One finger down on the cell, then what the gesture does with it until the finger is lifted.
    void touch(Gesture gesture, QPoint cell)
    {
        const QPoint place = cellCentre(cell.x(), cell.y());
        const QPoint elsewhere = place + QPoint(30, 0);
        const CellState before = stateOf(cell);
        auto finger = QTest::touchEvent(field(), screen);
        finger.press(0, place).commit();
        switch (gesture) {
        case Gesture::Tap:
            break;
        case Gesture::Hold:
            QVERIFY(touchHold.fire());
            QVERIFY(stateOf(cell) != before);
            break;
        case Gesture::SlideOff:
            finger.move(0, elsewhere).commit();
            break;
        case Gesture::SecondFinger:
            finger.stationary(0).press(1, elsewhere).commit();
            finger.stationary(0).release(1, elsewhere).commit();
            break;
        case Gesture::Cancelled: {
            QTouchEvent cancel(QEvent::TouchCancel, screen);
            QCoreApplication::sendEvent(field(), &cancel);
            break;
        }
        }
        finger.release(0, gesture == Gesture::SlideOff ? elsewhere : place).commit();
    }

    static inline QPointingDevice *screen = nullptr;
};

} // namespace

class TestTouch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window::screen = QTest::createTouchDevice(); }
    void fingerPressesTheCellItWentDownOn_data();
    void fingerPressesTheCellItWentDownOn();
    void holdTakesAFlagAwayAgain();
    void touchOnPlayIsAClick();
    void windowAsksForTheWholeFieldOfItsLevel();
};

void TestTouch::fingerPressesTheCellItWentDownOn_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<CellState>("state");
    // Beside the wall of mines in column 3, so that the cell opens alone, on its count.
    QTest::newRow("tap") << Gesture::Tap << CellState::Opened;
    QTest::newRow("hold") << Gesture::Hold << CellState::Flagged;
    QTest::newRow("slide off") << Gesture::SlideOff << CellState::Closed;
    QTest::newRow("second finger") << Gesture::SecondFinger << CellState::Closed;
    QTest::newRow("cancelled") << Gesture::Cancelled << CellState::Closed;
}

void TestTouch::fingerPressesTheCellItWentDownOn()
{
    QFETCH(Gesture, gesture);
    QFETCH(CellState, state);
    Window window;
    const QPoint cell(2, 4);
    window.touch(gesture, cell);
    // The hold's time over: what the touch was going to do has been done by then.
    window.touchHold.fire();
    window.settle();
    QCOMPARE(window.stateOf(cell), state);
    const State &field = window.mainWindow.game().state();
    QCOMPARE(field.openCount, state == CellState::Opened ? 1 : 0);
    for (int row = 0; row < field.rowCount; ++row) {
        for (int col = 0; col < field.colCount; ++col) {
            if (QPoint(col, row) != cell)
                QCOMPARE(window.stateOf(QPoint(col, row)), CellState::Closed);
        }
    }
}

void TestTouch::holdTakesAFlagAwayAgain()
{
    Window window;
    const QPoint cell(5, 6);
    window.touch(Gesture::Hold, cell);
    QCOMPARE(window.touchHold.waits.constLast(), 0.5);
    QCOMPARE(window.stateOf(cell), CellState::Flagged);
    window.touch(Gesture::Hold, cell);
    QCOMPARE(window.stateOf(cell), CellState::Closed);
    QCOMPARE(window.mainWindow.game().state().openCount, 0);
}

void TestTouch::touchOnPlayIsAClick()
{
    Window window;
    auto *play = window.mainWindow.findChild<QPushButton *>("Command1");
    auto *clock = window.mainWindow.findChild<QTimer *>("Timer1");
    QVERIFY(!clock->isActive());
    window.random.append(window.fixture);
    QTest::touchEvent(play, Window::screen).press(0, play->rect().center());
    QTest::touchEvent(play, Window::screen).release(0, play->rect().center());
    QVERIFY(clock->isActive());
}

// Where a page has no room to maximise the window into, the window takes the size it asks for.
void TestTouch::windowAsksForTheWholeFieldOfItsLevel()
{
    Window window;
    // The window's client area below its menu bar holds the far corner of the last cell.
    const auto showsWholeField = [&window] {
        const State &field = window.mainWindow.game().state();
        const QPoint farCorner =
            cellCorner(field.colCount - 1, field.rowCount - 1) + QPoint(CellSpan, CellSpan);
        const QSize asked = window.mainWindow.sizeHint() - QSize(0, window.field()->y());
        return QRect(QPoint(0, 0), asked).contains(farCorner);
    };
    QVERIFY(showsWholeField());
    window.mainWindow.findChild<QAction *>("mnuPratice")->trigger();
    QVERIFY(showsWholeField());
    window.mainWindow.findChild<QAction *>("mnuExpert")->trigger();
    QVERIFY(showsWholeField());
    // The largest field, with the margin its drawing surface leaves around it.
    QCOMPARE(window.field()->sizeHint(), QSize(FieldSurface::Width, FieldSurface::Height));
}

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
