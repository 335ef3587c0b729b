// Boxes and text on the backing image, in logical pixels. A flood opens hundreds of cells in one
// press, so each drawing opens one painter for all its boxes and text, and the cell texts keep their
// layout between cells.
#include "bomb/fieldsurface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bomb {

namespace {

// The column (or row) under a pointer coordinate, or -1 when it lies before the field or past `count`.
int cellUnder(double position, int origin, int count)
{
    const double cell = std::floor((position - origin) / CellPitch);
    if (!(cell >= 0.0 && cell < count)) // also false for a position that is not a number
        return -1;
    return static_cast<int>(cell);
}

} // namespace

QPoint cellCorner(int col, int row)
{
    return QPoint(FieldLeft + CellPitch * col, FieldTop + CellPitch * row);
}

std::optional<QPoint> cellAt(QPointF position, int cols, int rows)
{
    const int col = cellUnder(position.x(), FieldLeft, cols);
    const int row = cellUnder(position.y(), FieldTop, rows);
    if (col < 0 || row < 0)
        return std::nullopt;
    return QPoint(col, row);
}

FieldSurface::FieldSurface(qreal devicePixelRatio)
{
    setDevicePixelRatio(devicePixelRatio);
    setFont(QFont());
}

void FieldSurface::setDevicePixelRatio(qreal devicePixelRatio)
{
    backing = QImage(static_cast<int>(std::ceil(Width * devicePixelRatio)),
                     static_cast<int>(std::ceil(Height * devicePixelRatio)), QImage::Format_RGB32);
    backing.setDevicePixelRatio(devicePixelRatio);
    backing.fill(colour::Background);
    laidOut.clear(); // laid out for the old ratio
}

void FieldSurface::setFont(const QFont &font)
{
    textFont = font;
    textFont.setPointSizeF(10);
    textFont.setStyleStrategy(QFont::NoAntialias);
    laidOut.clear();
}

void FieldSurface::clear(QRgb colour)
{
    backing.fill(colour);
}

void FieldSurface::fillBox(int x1, int y1, int x2, int y2, QRgb colour)
{
    QPainter painter(&backing);
    paintBox(painter, x1, y1, x2, y2, colour);
}

void FieldSurface::drawText(int x, int y, const QString &text, QRgb colour)
{
    QPainter painter(&backing);
    paintText(painter, x, y, text, colour);
}

void FieldSurface::drawRaisedCell(int x, int y, int width, int height)
{
    QPainter painter(&backing);
    paintBox(painter, x, y, x + width, y + height, colour::Face);
    paintBox(painter, x, y, x + width, y + 1, colour::Highlight);
    paintBox(painter, x, y, x + 1, y + height, colour::Highlight);
    paintBox(painter, x + width - 1, y, x + width - 1, y + height, colour::Shadow);
    paintBox(painter, x + width, y, x + width, y + height, colour::Edge);
    paintBox(painter, x, y + height, x + width, y + height, colour::Edge);
    paintBox(painter, x, y + height - 1, x + width - 1, y + height - 1, colour::Shadow);
}

void FieldSurface::drawOpenedCell(int x, int y, int width, int height, const QString &text, QRgb colour)
{
    QPainter painter(&backing);
    paintBox(painter, x, y, x + width, y + height, colour::Face);
    paintText(painter, x + CellTextOffset.x(), y + CellTextOffset.y(), text, colour);
}

void FieldSurface::paintBox(QPainter &painter, int x1, int y1, int x2, int y2, QRgb colour)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    painter.fillRect(QRectF(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1), QColor(colour));
}

void FieldSurface::paintText(QPainter &painter, int x, int y, const QString &text, QRgb colour)
{
    auto laid = laidOut.find(text);
    if (laid == laidOut.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform::fromScale(backing.devicePixelRatio(), backing.devicePixelRatio()),
                           textFont);
        laid = laidOut.insert(text, staticText);
    }
    painter.setFont(textFont);
    painter.setPen(QColor(colour));
    painter.drawStaticText(QPointF(x, y), *laid);
}

} // namespace bomb
