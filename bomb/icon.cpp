// The dynamite icon, drawn without smoothing on a 32-unit grid and scaled down for 16 pixels.
#include "bomb/icon.h"

#include <QPainter>
#include <QPixmap>

namespace bomb {

QPixmap dynamitePixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(Qt::NoPen);

    painter.save();
    painter.translate(13, 20);
    painter.rotate(-35);
    painter.setBrush(QColor(255, 0, 0)); // the stick
    painter.drawRect(-10, -4, 20, 8);
    painter.setBrush(QColor(128, 0, 0)); // its shaded side and paper bands
    painter.drawRect(-10, 2, 20, 2);
    painter.drawRect(-6, -4, 2, 8);
    painter.drawRect(4, -4, 2, 8);
    painter.setBrush(QColor(128, 128, 128)); // the fuse
    painter.drawRect(10, -1, 5, 2);
    painter.restore();

    painter.setBrush(QColor(255, 255, 0)); // the burst at the end of the fuse
    painter.drawPolygon(
        QPolygon({QPoint(25, 2), QPoint(27, 7), QPoint(32, 8), QPoint(27, 10), QPoint(26, 15), QPoint(23, 11),
                  QPoint(18, 12), QPoint(22, 8), QPoint(20, 3), QPoint(24, 6)}));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRect(23, 7, 2, 2);
    painter.setBrush(QColor(0, 0, 255)); // blue sparks around it
    for (const QPoint spark : {QPoint(17, 4), QPoint(29, 2), QPoint(30, 14), QPoint(21, 16)})
        painter.drawRect(spark.x(), spark.y(), 2, 2);
    painter.setBrush(QColor(255, 255, 0));
    for (const QPoint spark : {QPoint(15, 9), QPoint(28, 18), QPoint(19, 0)})
        painter.drawRect(spark.x(), spark.y(), 1, 1);
    return pixmap;
}

} // namespace bomb
