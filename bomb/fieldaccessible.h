// What a screen reader finds in the field: after the client area's controls come the field's cells,
// row by row, each named by its place and what it shows (closed, flagged, a count, a mine). The cells
// are painted on the drawing surface, so they have no widgets of their own.
#pragma once

#include <QPoint>
#include <QString>

class QAccessibleInterface;
class QObject;

namespace bomb {

class FieldArea;
struct State;

// "第 2 列第 5 格 未開": row and column from 1, then the cell as the player sees it.
QString cellDescription(const State &state, int col, int row);

// The interface of one cell of the field, or null when the cell lies off it.
QAccessibleInterface *cellAccessible(FieldArea *area, QPoint cell);

// The accessibility factory for the client area; installed once by the client area.
QAccessibleInterface *fieldAccessible(const QString &className, QObject *object);

} // namespace bomb
