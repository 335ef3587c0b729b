// The pen icon, drawn pixel-sharp (no smoothing) on a 32-unit grid and scaled down for 16 pixels.
#include "game/icon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace noughts {

QPixmap penPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.scale(size / 32.0, size / 32.0);
    painter.translate(16, 16);
    painter.rotate(-45);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(255, 0, 0)); // barrel
    painter.drawRect(-8, -3, 17, 6);
    painter.setBrush(QColor(128, 0, 0)); // shaded lower side and cap
    painter.drawRect(-8, 2, 17, 1);
    painter.drawRect(9, -3, 4, 6);
    painter.setBrush(QColor(255, 255, 0)); // clip on the cap
    painter.drawRect(9, -4, 3, 2);
    painter.setBrush(QColor(192, 192, 192)); // metal nib
    painter.drawPolygon(QPolygon({QPoint(-8, -3), QPoint(-14, 0), QPoint(-8, 3)}));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRect(-12, -1, 3, 1);
    painter.setBrush(QColor(255, 0, 0)); // a drop of red ink at the point
    painter.drawRect(-15, -1, 2, 2);
    return pixmap;
}

} // namespace noughts
