// The cat picture box and the line.
#include "cat_betting/controls.h"

#include "common/colours.h"
#include "common/twips.h"

#include <QPainter>

using common::twipsToPixels;

namespace mirabow {

CatBox::CatBox(QWidget *parent, int cat, Pose pose, int left, int top, int width, int height)
    : QWidget(parent), cat(cat), pose(pose), left(left), top(top)
{
    setGeometry(common::twipsRect(left, top, width, height));
    // White, as the pictures and the table are: a dark desktop theme must not frame a cat in black.
    common::paintColours(this, Qt::white, Qt::black);
}

void CatBox::setLeftTwips(int twips)
{
    left = twips;
    move(twipsToPixels(left), twipsToPixels(top));
}

void CatBox::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (picture.isNull() || picture.devicePixelRatio() != ratio)
        picture = catPicture(cat, pose, ratio);
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture);
}

LineShape::LineShape(QWidget *parent, QPoint from, QPoint to) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint start(twipsToPixels(from.x()), twipsToPixels(from.y()));
    const QPoint end(twipsToPixels(to.x()), twipsToPixels(to.y()));
    const QRect bounds(QPoint(qMin(start.x(), end.x()), qMin(start.y(), end.y())),
                       QPoint(qMax(start.x(), end.x()), qMax(start.y(), end.y())));
    setGeometry(bounds);
    this->from = start - bounds.topLeft();
    this->to = end - bounds.topLeft();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (from.x() == to.x() || from.y() == to.y()) {
        painter.fillRect(rect(), Qt::black); // the widget runs from one end pixel to the other
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
    const QPointF half(0.5, 0.5); // from the middle of the end pixel to the middle of the other
    painter.drawLine(QPointF(from) + half, QPointF(to) + half);
}

} // namespace mirabow
