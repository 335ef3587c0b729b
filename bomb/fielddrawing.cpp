// Cells in the game's terms turned into boxes and text on the surface, at the places the field's
// geometry gives them.
#include "bomb/fielddrawing.h"

#include "bomb/minefield.h"

#include "common/numbertext.h"

namespace bomb {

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

void FieldDrawing::setFont(const QFont &font)
{
    surface.setFont(font);
}

void FieldDrawing::clear()
{
    surface.clear(colour::Background);
}

void FieldDrawing::layField(const State &field)
{
    for (int row = 0; row < field.rowCount; ++row) {
        for (int col = 0; col < field.colCount; ++col) {
            const QPoint corner = cellCorner(col, row);
            surface.drawRaisedCell(corner.x(), corner.y(), CellSpan, CellSpan);
        }
    }
}

void FieldDrawing::readCell(int value)
{
    if (value != Mine)
        textColour = countColour(value);
}

void FieldDrawing::openCell(QPoint cell, int value)
{
    readCell(value);
    const QPoint corner = cellCorner(cell.x(), cell.y());
    surface.drawOpenedCell(corner.x(), corner.y(), CellSpan, CellSpan, common::paddedNumber(value),
                           textColour);
}

void FieldDrawing::setFlag(QPoint cell)
{
    textColour = colour::Flag;
    drawCellText(cell, QStringLiteral("B"), textColour);
}

void FieldDrawing::takeFlag(QPoint cell)
{
    textColour = colour::Face;
    drawCellText(cell, QStringLiteral("B"), textColour);
}

void FieldDrawing::drawCellText(QPoint cell, const QString &text, QRgb colour)
{
    const QPoint at = cellCorner(cell.x(), cell.y()) + CellTextOffset;
    surface.drawText(at.x(), at.y(), text, colour);
}

} // namespace bomb
