// The client area's painting, its cell cursor and what it tells a screen reader.
#include "bomb/fieldarea.h"

#include "bomb/fieldaccessible.h"
#include "bomb/fielddrawing.h"
#include "bomb/fieldsurface.h"
#include "bomb/minefield.h"

#include "common/accessiblefactory.h"
#include "common/colours.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTouchEvent>

#include <algorithm>
#include <array>
#include <optional>

namespace bomb {

namespace {

// The cursor's rings, from the cell's edge inwards: black, white, black, so that one of them stands
// out on every colour a cell shows, raised or open, flagged or a mine; inside them stays the text.
constexpr std::array<QRgb, 3> CursorRings = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)};

} // namespace

FieldArea::FieldArea(const State &field, FieldDrawing &drawing, common::Timer &holdTimer, QWidget *parent)
    : QWidget(parent), shownField(field), drawing(drawing), holdTimer(holdTimer)
{
    setObjectName(QStringLiteral("client"));
    // Qt keeps the interface it first makes for an object, so the factory has to be in place
    // before anything asks for this area's.
    common::installAccessibleFactory(fieldAccessible);
    setAccessibleName(tr("雷區"));
    common::paintColours(this, QColor(colour::Background), Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt delivers no touch events to the widget, and the touch cases of
    // event() would not run.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

QSize FieldArea::sizeHint() const
{
    // The left margin is counted twice across, for both sides, and once more below the last row.
    return QSize(2 * FieldLeft + field().colCount * CellPitch,
                 FieldTop + FieldLeft + field().rowCount * CellPitch);
}

void FieldArea::resetCursor()
{
    // The old cell is repainted before the cursor leaves it, or its rings would stay on screen.
    // The new cell needs no repaint, as the cursor is hidden there.
    updateCell(cursor);
    cursor = QPoint(0, 0);
    cursorShown = false;
}

void FieldArea::paintEvent(QPaintEvent *event)
{
    // Checked where it is drawn: a window moved to another screen, or a screen whose scale changed,
    // repaints with the new ratio.
    drawing.matchPixelRatio(field(), devicePixelRatioF());
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The image carries its own pixel ratio, so it lands at logical size. The rings go on top of
    // it and never into it, which is why a repaint is enough to remove them.
    painter.drawImage(QPointF(0, 0), drawing.image());
    if (!cursorShown || !hasFocus())
        return;
    const QPoint corner = cellCorner(cursor.x(), cursor.y());
    for (int ring = 0; ring < int(CursorRings.size()); ++ring) {
        const int inset = ring + 1;
        painter.setPen(QPen(QColor(CursorRings[ring]), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The half pixel centres the one-pixel pen on whole pixels. Measured from the corner, the
        // first ring covers pixels 1 and CellSpan - 1, the third 3 and CellSpan - 3.
        painter.drawRect(QRectF(corner.x() + inset + 0.5, corner.y() + inset + 0.5, CellSpan - 2 * inset,
                                CellSpan - 2 * inset));
    }
}

void FieldArea::mousePressEvent(QMouseEvent *event)
{
    press(event->button(), event->position());
}

// Mouse presses, lifted fingers and held fingers all come through here. The cursor is hidden but
// keeps its cell, so the next key carries on from there.
void FieldArea::press(Qt::MouseButton button, QPointF position)
{
    if (cursorShown) {
        cursorShown = false;
        updateCell(cursor);
    }
    emit mousePressed(button, position);
}

bool FieldArea::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        // A refused touch goes on to QWidget unaccepted. An accepted one must return true, so that
        // its later updates and its end are delivered here.
        if (!touchBegan(*static_cast<QTouchEvent *>(event)))
            break;
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        touchMoved(*static_cast<QTouchEvent *>(event));
        return true;
    case QEvent::TouchEnd:
        // The lift counts as a last movement: a finger that ends too far away loses its start and
        // presses nothing. After a hold has pressed, the start is already empty, so no left press
        // follows.
        touchMoved(*static_cast<QTouchEvent *>(event));
        if (touchStart)
            press(Qt::LeftButton, *touchStart);
        touchEnded();
        return true;
    case QEvent::TouchCancel:
        touchEnded();
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

bool FieldArea::touchBegan(const QTouchEvent &touch)
{
    const QPointF position = touch.points().constFirst().position();
    // Left to Qt, which makes it a click on the control under it.
    if (touch.pointCount() != 1 || !cellAt(position, field().colCount, field().rowCount))
        return false;
    // A touch taken here produces no mouse click, so the focus a click would bring has to be set
    // by hand.
    setFocus(Qt::MouseFocusReason);
    touchStart = position;
    holdTimer.start(HoldSeconds, [this] {
        // The place is copied before touchEnded empties it, and the touch is ended before the
        // press, so that lifting the finger later doesn't press a second time.
        const QPointF held = *touchStart;
        touchEnded();
        press(Qt::RightButton, held);
    });
    return true;
}

void FieldArea::touchMoved(const QTouchEvent &touch)
{
    if (!touchStart)
        return;
    // Measured from where the finger went down, not from the last update, so slow drifting adds
    // up. With a drag distance of 10, a move of 6 across and 5 down makes 11 and ends the touch.
    const QPointF moved = touch.points().constFirst().position() - *touchStart;
    if (touch.pointCount() != 1 ||
        moved.manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
        touchEnded();
}

// Timer and start are dropped together, because the hold callback reads the start without checking
// it.
void FieldArea::touchEnded()
{
    holdTimer.stop();
    touchStart.reset();
}

// The switch only notes a target cell or a button; the steps after it act on them. A key that
// yields neither, or a movement key with a modifier, goes to QWidget, which leaves it for the
// parent.
void FieldArea::keyPressEvent(QKeyEvent *event)
{
    const int lastCol = field().colCount - 1;
    const int lastRow = field().rowCount - 1;
    // Keys of the number pad carry a modifier of their own, which would otherwise stop its arrows
    // and Enter from counting as plain.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    std::optional<QPoint> target;
    std::optional<Qt::MouseButton> button;
    switch (event->key()) {
    case Qt::Key_Left:
        target = QPoint(cursor.x() - 1, cursor.y());
        break;
    case Qt::Key_Right:
        target = QPoint(cursor.x() + 1, cursor.y());
        break;
    case Qt::Key_Up:
        target = QPoint(cursor.x(), cursor.y() - 1);
        break;
    case Qt::Key_Down:
        target = QPoint(cursor.x(), cursor.y() + 1);
        break;
    case Qt::Key_Home:
        target = QPoint(0, cursor.y());
        break;
    case Qt::Key_End:
        target = QPoint(lastCol, cursor.y());
        break;
    case Qt::Key_PageUp:
        target = QPoint(cursor.x(), 0);
        break;
    case Qt::Key_PageDown:
        target = QPoint(cursor.x(), lastRow);
        break;
    case Qt::Key_Space:
        if (plain)
            button = Qt::LeftButton;
        else if (modifiers == Qt::ControlModifier)
            button = Qt::RightButton;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain)
            button = Qt::LeftButton;
        break;
    case Qt::Key_F: // a flag without Ctrl+Space, which input methods often take for themselves
        if (plain)
            button = Qt::RightButton;
        break;
    default:
        break;
    }
    if (target && plain) {
        // Targets may lie one step off the field: Left in column 0 asks for -1 and is held at 0.
        // The cursor is still shown then, though it hasn't moved.
        moveCursor(QPoint(std::clamp(target->x(), 0, lastCol), std::clamp(target->y(), 0, lastRow)));
        return;
    }
    if (button) {
        moveCursor(cursor); // a press shows where it lands
        emit cellPressed(*button, cursor);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FieldArea::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The rings depend on the focus as well as on cursorShown, so gaining or losing it repaints
    // the cell.
    updateCell(cursor);
    tellCursorFocused();
}

void FieldArea::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateCell(cursor);
}

// Both the cell left and the cell reached are repainted. The reader is told only of a real move,
// so a press on the same cell doesn't announce it again.
void FieldArea::moveCursor(QPoint cell)
{
    const bool moved = cell != cursor;
    updateCell(cursor);
    cursor = cell;
    cursorShown = true;
    updateCell(cursor);
    if (moved)
        tellCursorFocused();
}

void FieldArea::updateCell(QPoint cell)
{
    update(QRect(cellCorner(cell.x(), cell.y()), QSize(CellPitch, CellPitch)));
}

void FieldArea::tellCursorFocused()
{
    // Null when the cursor lies off the field or the area has no table interface; then nothing is
    // announced.
    if (QAccessibleInterface *cell = cellAccessible(this, cursor)) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void FieldArea::tellCellNameChanged(QPoint cell)
{
    if (QAccessibleInterface *each = cellAccessible(this, cell)) {
        // The event is built from the cell's interface, since a painted cell has no QObject to
        // send it for.
        QAccessibleEvent nameChanged(each, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

} // namespace bomb
