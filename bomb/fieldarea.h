// The client area: dark green, showing the drawing surface from its top-left corner. It takes the
// focus by Tab and by a click, and then the keys move a cell cursor over the field: the arrows by one
// cell, Home and End to the row's ends, Page Up and Page Down to the column's ends; Space or Return
// presses the cell as the left button does, Ctrl+Space or F as the right button does. The cursor is
// drawn only once a key has used it, and a mouse press hides it again, so the mouse player's field
// looks as it always has. It reads the field and draws nothing of its own: its presses go out as
// signals, for the window to take to the game.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QWidget>

namespace bomb {

class FieldDrawing;
struct State;

class FieldArea : public QWidget {
    Q_OBJECT

public:
    // `field` and `drawing` are read for as long as the area lives.
    FieldArea(const State &field, FieldDrawing &drawing, QWidget *parent);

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

signals:
    // A mouse press at its position in client pixels, on the field or beside it.
    void mousePressed(Qt::MouseButton button, QPointF position);
    // A key pressed the cell under the cursor, as the mouse button it stands for.
    void cellPressed(Qt::MouseButton button, QPoint cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void moveCursor(QPoint cell);
    void tellCursorFocused();

    const State &shownField;
    FieldDrawing &drawing;
    QPoint cursor;
    bool cursorShown = false;
};

} // namespace bomb
