// Boxes and text on the backing image, in logical pixels.
#include "fieldsurface.h"

#include "minefield.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bomb {

FieldSurface::FieldSurface(qreal devicePixelRatio)
    : backing(static_cast<int>(std::ceil(Width * devicePixelRatio)),
              static_cast<int>(std::ceil(Height * devicePixelRatio)), QImage::Format_RGB32)
{
    backing.setDevicePixelRatio(devicePixelRatio);
    backing.fill(colour::Background);
    setFont(QFont());
}

void FieldSurface::setFont(const QFont &font)
{
    textFont = font;
    textFont.setPointSizeF(10);
    textFont.setStyleStrategy(QFont::NoAntialias);
}

void FieldSurface::clear(QRgb colour)
{
    backing.fill(colour);
}

void FieldSurface::box(int x1, int y1, int x2, int y2, QRgb colour)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    QPainter painter(&backing);
    painter.fillRect(QRectF(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1), QColor(colour));
}

void FieldSurface::text(int x, int y, const QString &text, QRgb colour)
{
    QPainter painter(&backing);
    painter.setFont(textFont);
    painter.setPen(QColor(colour));
    painter.drawText(QRectF(x, y, Width, Height), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

void FieldSurface::drawRaisedCell(int x, int y, int width, int height)
{
    box(x, y, x + width, y + height, colour::Face);
    box(x, y, x + width, y + 1, colour::Highlight);
    box(x, y, x + 1, y + height, colour::Highlight);
    box(x + width - 1, y, x + width - 1, y + height, colour::Shadow);
    box(x + width, y, x + width, y + height, colour::Edge);
    box(x, y + height, x + width, y + height, colour::Edge);
    box(x, y + height - 1, x + width - 1, y + height - 1, colour::Shadow);
}

} // namespace bomb
