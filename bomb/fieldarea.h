// The client area: dark green, showing the drawing surface from its top-left corner. It takes the
// focus by Tab and by a click, and then the keys move a cell cursor over the field: the arrows by one
// cell, Home and End to the row's ends, Page Up and Page Down to the column's ends; Space or Return
// presses the cell as the left button does, Ctrl+Space or F as the right button does. The cursor is
// drawn only once a key has used it, and a mouse press hides it again, so the mouse player's field
// looks as it always has. On a touch screen a finger on a cell presses it when lifted, as the left
// button does, or once held for half a second, as the right button does, so that a flag is set and
// taken away without opening the cell; a finger that slides away or is joined by another presses
// nothing, and a touch off the cells (on PLAY, a counter) is a click there. It reads the field and
// draws nothing of its own: its presses go out as signals, for the window to take to the game.
#pragma once

#include "common/timer.h"

#include <QPoint>
#include <QPointF>
#include <QWidget>

#include <optional>

class QTouchEvent;

namespace bomb {

class FieldDrawing;
struct State;

class FieldArea : public QWidget {
    Q_OBJECT

public:
    // `field` and `drawing` are read for as long as the area lives; `holdTimer` times a finger held
    // on a cell.
    FieldArea(const State &field, FieldDrawing &drawing, common::Timer &holdTimer, QWidget *parent);

    const State &field() const { return shownField; }
    QPoint cursorCell() const { return cursor; }
    bool isCursorShown() const { return cursorShown; }
    // Back to the top-left cell, hidden, as for a new field.
    void resetCursor();
    // The cell the screen reader is on when the field has the focus.
    bool isCursorFocused() const { return hasFocus(); }
    // Tells a screen reader that a cell now reads differently.
    void tellCellNameChanged(QPoint cell);
    // Repaints the cell's box.
    void updateCell(QPoint cell);
    // The size that shows the whole field of the level being played, with the margin the surface
    // leaves below and right of the largest one.
    QSize sizeHint() const override;

    // How long a finger is held on a cell before it presses as the right button does.
    static constexpr double HoldSeconds = 0.5;

signals:
    // A mouse press at its position in client pixels, on the field or beside it, or a touch on a cell
    // at the place the finger went down, as the button it stands for.
    void mousePressed(Qt::MouseButton button, QPointF position);
    // A key pressed the cell under the cursor, as the mouse button it stands for.
    void cellPressed(Qt::MouseButton button, QPoint cell);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void press(Qt::MouseButton button, QPointF position);
    // The touch events: true for the ones the field takes.
    bool touchBegan(const QTouchEvent &touch);
    void touchMoved(const QTouchEvent &touch);
    void touchEnded();
    void moveCursor(QPoint cell);
    void tellCursorFocused();

    const State &shownField;
    FieldDrawing &drawing;
    QPoint cursor;
    bool cursorShown = false;
    // Where the finger of the touch being played went down, until it presses or stops counting.
    std::optional<QPointF> touchStart;
    common::Timer &holdTimer;
};

} // namespace bomb
