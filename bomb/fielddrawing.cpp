// Cells in the game's terms turned into boxes and text on the surface, at the places the field's
// geometry gives them.
#include "bomb/fielddrawing.h"

#include "bomb/minefield.h"

#include "common/numbertext.h"

namespace bomb {

// Black serves 0 and values outside 1 to 8. It is also the text colour a new drawing starts with.
QRgb countColour(int count)
{
    switch (count) {
    case 1:
        return qRgb(0, 0, 255);
    case 2:
        return qRgb(0, 128, 0);
    case 3:
        return qRgb(128, 0, 0);
    case 4:
        return qRgb(128, 0, 128);
    case 5:
        return qRgb(0, 128, 128);
    case 6:
        return qRgb(0, 0, 128);
    case 7:
        return qRgb(112, 56, 0); // dark brown
    case 8:
        return qRgb(64, 64, 64); // charcoal, darker than the cells' shadow
    default:
        break;
    }
    return qRgb(0, 0, 0);
}

FieldDrawing::FieldDrawing(qreal devicePixelRatio) : surface(devicePixelRatio) {}

// Cells already drawn keep their old letters until they are drawn again.
void FieldDrawing::setFont(const QFont &font)
{
    surface.setFont(font);
}

void FieldDrawing::clear()
{
    surface.clear(colour::Background);
    // With no field shown, a later change of pixel ratio leaves the surface blank and does not
    // bring the old field back. The text colour is kept on purpose of the rule for mines: it
    // carries over into the next field.
    fieldShown = false;
    mineColours.clear();
}

// Neither wipes the surface nor forgets mine colours, so clear() goes first when another field was
// there.
void FieldDrawing::layField(const State &field)
{
    fieldShown = true;
    drawCells(field); // all of them closed
}

// A mine leaves the colour alone: after a 3, a mine opened next is written in the 3's dark red.
void FieldDrawing::readCell(int value)
{
    if (value != Mine)
        textColour = countColour(value);
}

void FieldDrawing::openCell(QPoint cell, int value)
{
    readCell(value);
    // The field's state cannot tell which colour a mine took, so it is noted here for drawCells.
    if (value == Mine)
        mineColours.insert(cell, textColour);
    drawOpenedCell(cell, value, textColour);
}

void FieldDrawing::setFlag(QPoint cell)
{
    textColour = colour::Flag;
    drawCellText(cell, QStringLiteral("B"), textColour);
}

// Covers the letter by drawing it again in the face colour, at the same place and in the same
// font; the box itself is not redrawn. The face colour then stays behind as the text colour.
void FieldDrawing::takeFlag(QPoint cell)
{
    textColour = colour::Face;
    drawCellText(cell, QStringLiteral("B"), textColour);
}

void FieldDrawing::matchPixelRatio(const State &field, qreal devicePixelRatio)
{
    if (surface.image().devicePixelRatio() == devicePixelRatio)
        return;
    // This blanks the image, so a field that was showing has to be drawn again.
    surface.setDevicePixelRatio(devicePixelRatio);
    if (fieldShown)
        drawCells(field);
}

// Cells do not overlap, so each is drawn from its state alone; a flag taken away leaves no trace.
void FieldDrawing::drawCells(const State &field)
{
    for (int row = 0; row < field.rowCount; ++row) {
        for (int col = 0; col < field.colCount; ++col) {
            const QPoint cell(col, row);
            const int value = field.value(col, row);
            switch (field.cellState(col, row)) {
            case CellState::Opened:
                drawOpenedCell(cell, value, value == Mine ? mineColours.value(cell) : countColour(value));
                break;
            case CellState::Flagged:
                drawRaisedCell(cell);
                drawCellText(cell, QStringLiteral("B"), colour::Flag);
                break;
            case CellState::Closed:
                drawRaisedCell(cell);
                break;
            }
        }
    }
}

void FieldDrawing::drawRaisedCell(QPoint cell)
{
    // Cell (2, 1) has its corner at (62, 81), and its box runs to (82, 101) with both ends
    // included.
    const QPoint corner = cellCorner(cell.x(), cell.y());
    surface.drawRaisedCell(corner.x(), corner.y(), CellSpan, CellSpan);
}

void FieldDrawing::drawOpenedCell(QPoint cell, int value, QRgb colour)
{
    const QPoint corner = cellCorner(cell.x(), cell.y());
    surface.drawOpenedCell(corner.x(), corner.y(), CellSpan, CellSpan, common::paddedNumber(value), colour);
}

void FieldDrawing::drawCellText(QPoint cell, const QString &text, QRgb colour)
{
    // The same offset the surface uses for an opened cell's value, so flags and counts line up;
    // cell (0, 0) has its text at (25, 63).
    const QPoint at = cellCorner(cell.x(), cell.y()) + CellTextOffset;
    surface.drawText(at.x(), at.y(), text, colour);
}

} // namespace bomb
