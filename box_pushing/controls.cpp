// Painting and clicks of the window's own controls.
#include "box_pushing/controls.h"

#include "box_pushing/artwork.h"

#include "common/accessiblefactory.h"
#include "common/focuscues.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace kellisto {

namespace {

// A screen reader announces a cell as a picture with its name rather than as an empty filler.
class TileAccessible : public QAccessibleWidget {
public:
    // The Graphic role is fixed here, and only the spoken name is worked out anew at each query.
    explicit TileAccessible(TileImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override
    {
        // Only the name is answered here, from the picture shown at that moment. Every other kind
        // of text, such as a description set on the widget, still comes from the base class.
        if (kind == QAccessible::Name)
            return static_cast<const TileImage *>(widget())->spokenName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *cellAccessible(const QString &className, QObject *object)
{
    // Compared with the full class name from the meta object, so a rename of the class or its
    // namespace cannot break the match. A null answer for other classes leaves them to other
    // factories.
    if (className == QLatin1String(TileImage::staticMetaObject.className()))
        return new TileAccessible(static_cast<TileImage *>(object));
    return nullptr;
}

} // namespace

TileImage::TileImage(QWidget *parent, Namer namer) : QWidget(parent), namer(std::move(namer))
{
    common::installAccessibleFactory(cellAccessible);
}

// The name follows the picture alone: an image whose picture stays keeps its name, which spares a
// reader a name change for most cells at every level load.
void TileImage::setPicture(Picture picture)
{
    if (picture == shownPicture)
        return;
    shownPicture = picture;
    update();
    // The event is built only while an accessibility client listens. It has to follow the
    // assignment above, since a listener may ask for the name at once and spokenName() reads
    // shownPicture.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TileImage::paintEvent(QPaintEvent *)
{
    if (shownPicture == NoPicture)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, tilePixmap(shownPicture, size(), devicePixelRatioF()));
}

void TileImage::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag, so that click is
    // dropped.
    pressed = event->button() == Qt::LeftButton;
}

void TileImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal goes out: a slot may open a dialog or destroy the window, so no
    // member is touched after the emit.
    pressed = false;
    if (click)
        emit clicked();
}

PictureButton::PictureButton(QWidget *parent, Painter picture)
    : QAbstractButton(parent), paintPicture(std::move(picture))
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter, isDown(), QRectF(rect()));
    if (common::showsFocusCue(this)) {
        painter.setPen(QPen(QColor(20, 20, 20), 1, Qt::DotLine)); // the focus mark, as on any button
        painter.setBrush(Qt::NoBrush);
        // The half pixel centres the one-pixel pen on a pixel row: in a button 31 wide the mark
        // runs from 2.5 to 28.5.
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void LcdLabel::paintEvent(QPaintEvent *event)
{
    // The frame's painting is called, not QLabel's, which would also draw the text and show it
    // twice.
    QFrame::paintEvent(event); // the border
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    const QRectF room = contentsRect();
    qreal x = room.center().x() - metrics.horizontalAdvance(text()) / 2;
    // Centres the digits by their height: with the middle at 10 and a cap height of 8, the
    // baseline is 14 and the tops reach 6.
    const qreal baseline = room.center().y() + metrics.capHeight() / 2;
    for (const QChar character : text()) {
        const qreal advance = metrics.horizontalAdvance(character);
        if (character == u'/') {
            const qreal slant = metrics.capHeight() * 0.3;
            painter.save();
            painter.setPen(
                QPen(painter.pen().color(), qMax(1.0, metrics.capHeight() / 7), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(x + advance / 2 - slant, baseline),
                             QPointF(x + advance / 2 + slant, baseline - metrics.capHeight()));
            painter.restore();
        } else {
            painter.drawText(QPointF(x, baseline), QString(character));
        }
        // The slash takes the advance of the font's own character, so the digits after it keep
        // their places.
        x += advance;
    }
}

Shape::Shape(QWidget *parent, Kind kind, const QColor &color, int borderWidth)
    : QWidget(parent), kind(kind), color(color), borderWidth(borderWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind == FilledCircle) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(rect()));
        return;
    }
    // A stroke is centred on its path. For a border of 2 the path moves in by 1, so the widget's
    // edge does not cut off the outer half.
    const qreal inset = borderWidth / 2.0;
    painter.setPen(QPen(color, borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

Line::Line(QWidget *parent, QPoint from, QPoint to, int width, const QColor &color)
    : QWidget(parent), width(width), color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Normalizing allows the end points in either order, and the extra width leaves room for the
    // stroke. From (10,20) to (110,21) with width 2, the widget starts at (10,20) and the stored
    // ends become (0,0) and (100,1).
    const QRect bounds = QRect(from, to).normalized().adjusted(0, 0, width, width);
    setGeometry(bounds);
    this->from = from - bounds.topLeft();
    this->to = to - bounds.topLeft();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing); // a gentle slope, without a step in the middle
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    // Moves the stroke's centre in by half its width: a level line of width 2 at y 0 is drawn
    // around 1 and covers 0 to 2.
    const QPointF half(width / 2.0, width / 2.0);
    painter.drawLine(QPointF(from) + half, QPointF(to) + half);
}

} // namespace kellisto
