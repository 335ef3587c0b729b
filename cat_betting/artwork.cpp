// Procedural artwork. A cat is laid out on its own 36 by 32 grid, facing the finish on the right, and
// painted at the device's resolution: a dark outline first, the pastel colour over it.
#include "cat_betting/artwork.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace mirabow {

namespace {

const QColor Outline(52, 40, 44);
const QColor InnerEar(255, 170, 185);

// A leg as a straight line in grid units, from where it joins the body to the paw.
struct Limb {
    QPointF from, to;
};

// Where one pose puts the cat's parts on the 36 by 32 grid.
struct Figure {
    QPainterPath tail;
    QRectF body;
    QPointF head;
    // The order matters: paintCat() draws the first two before the body and the last two after it.
    std::array<Limb, 4> legs; // far hind, far front, near hind, near front
    // Degrees about the body's centre. With y pointing down, a negative angle lifts the right end,
    // the front.
    qreal bodyTilt;
};

// Both branches must set every field, since `bodyTilt` has no default. The tail starts inside the
// body's ellipse in either pose, so the body painted later covers its root.
Figure figureFor(Pose pose)
{
    Figure figure;
    if (pose == Pose::Leap) {
        // Stretched out in the air: legs reaching fore and aft, tail streaming back.
        figure.tail.moveTo(9, 14);
        figure.tail.cubicTo(5, 12, 3, 8, 1.5, 4);
        figure.body = QRectF(6, 10.5, 21, 10);
        figure.bodyTilt = -6;
        figure.head = QPointF(28.5, 10.5);
        figure.legs = {Limb{{10, 18}, {3, 23}}, Limb{{23, 17}, {33, 19}}, Limb{{12, 19}, {4.5, 26}},
                       Limb{{24, 18}, {34.5, 23}}};
    } else {
        // Crouched on landing: all four legs gathered under a rounder body, tail curled up.
        figure.tail.moveTo(8, 20);
        figure.tail.cubicTo(3, 18, 2, 12, 5, 8);
        figure.body = QRectF(7, 15, 19, 11);
        figure.bodyTilt = 0;
        figure.head = QPointF(27, 15.5);
        // The paws end at 29.8 because an outlined leg is 4.4 wide: half of that, 2.2, brings the
        // round end to 32, the bottom edge of the grid.
        figure.legs = {Limb{{10, 23}, {12.5, 29.8}}, Limb{{22, 23}, {20.5, 29.8}},
                       Limb{{12.5, 24}, {15, 29.8}}, Limb{{24.5, 23}, {23, 29.8}}};
    }
    return figure;
}

// The dark stroke goes first and is 1.8 wider, so 0.9 of it shows on each side of the colour.
// strokePath() uses the pen it is given, so the painter's own pen and brush stay as they were.
void strokeOutlined(QPainter &painter, const QPainterPath &path, const QColor &colour, qreal width)
{
    painter.strokePath(path, QPen(Outline, width + 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void paintLeg(QPainter &painter, const Limb &leg, const QColor &colour)
{
    QPainterPath path(leg.from);
    path.lineTo(leg.to);
    strokeOutlined(painter, path, colour, 2.6);
}

// Everything is placed relative to `centre`, so a pose moves the head by that one point. The
// painter's pen and brush are left changed.
void paintHead(QPainter &painter, QPointF centre, const QColor &colour)
{
    const qreal x = centre.x();
    const qreal y = centre.y();
    painter.setPen(QPen(Outline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    // The ears come before the head's ellipse, which then covers their lower edges and joins them
    // to it.
    painter.drawPolygon(
        QPolygonF({QPointF(x - 4.8, y - 1.5), QPointF(x - 4, y - 8), QPointF(x - 0.8, y - 4)}));
    painter.drawPolygon(
        QPolygonF({QPointF(x + 0.8, y - 4.5), QPointF(x + 4, y - 8), QPointF(x + 5, y - 1.5)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(InnerEar);
    painter.drawPolygon(
        QPolygonF({QPointF(x - 3.9, y - 2.5), QPointF(x - 3.5, y - 6.3), QPointF(x - 1.8, y - 4.2)}));
    painter.drawPolygon(
        QPolygonF({QPointF(x + 1.8, y - 4.5), QPointF(x + 3.6, y - 6.3), QPointF(x + 4, y - 2.5)}));

    painter.setPen(QPen(Outline, 1.1));
    painter.setBrush(colour);
    painter.drawEllipse(centre, 5.4, 4.9);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Outline);
    painter.drawEllipse(QPointF(x + 2.2, y - 0.8), 0.9, 1.1); // the eye on the side that shows
    painter.setBrush(InnerEar);
    painter.drawEllipse(QPointF(x + 5.1, y + 0.9), 0.8, 0.6); // the nose
    painter.setPen(QPen(Outline, 0.5));
    painter.drawLine(QPointF(x + 3, y + 2), QPointF(x + 7, y + 1.4)); // whiskers
    painter.drawLine(QPointF(x + 3, y + 2.6), QPointF(x + 6.8, y + 3.2));
}

// Paints from back to front, each part covering what lies behind it: tail, far legs, body, near
// legs, head.
void paintCat(QPainter &painter, int cat, Pose pose)
{
    const QColor colour = catColour(cat);
    // Dividing the brightness by 1.12 sets the far legs apart from the near ones.
    const QColor farSide = colour.darker(112);
    const Figure figure = figureFor(pose);

    strokeOutlined(painter, figure.tail, colour, 2.4);
    paintLeg(painter, figure.legs[0], farSide);
    paintLeg(painter, figure.legs[1], farSide);

    // The tilt is for the body and its stripes alone. Without the restore below, the near legs and
    // the head would be turned as well, though their coordinates already suit the pose.
    painter.save();
    // Transformations apply to points in reverse order: the centre moves to the origin, the turn
    // is made there, and the centre moves back. A bare rotate() would swing the body around the
    // grid's corner.
    painter.translate(figure.body.center());
    painter.rotate(figure.bodyTilt);
    painter.translate(-figure.body.center());
    painter.setPen(QPen(Outline, 1.2));
    painter.setBrush(colour);
    painter.drawEllipse(figure.body);
    painter.setPen(QPen(colour.darker(118), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int stripe = 0; stripe < 3; ++stripe) { // tabby stripes across the back
        // The stripes stand at 35, 49 and 63 percent of the body's width; on the landing body, 19
        // wide from 7, that is x = 13.65, 16.31 and 18.97.
        const qreal sx = figure.body.left() + figure.body.width() * (0.35 + 0.14 * stripe);
        painter.drawLine(QPointF(sx, figure.body.top() + 1.2), QPointF(sx - 1, figure.body.top() + 3.6));
    }
    painter.restore();

    paintLeg(painter, figure.legs[2], colour);
    paintLeg(painter, figure.legs[3], colour);
    paintHead(painter, figure.head, colour);
}

// The face is laid out on a 32 by 32 grid. The background is filled before scaling, in plain
// pixels, so it covers the whole square; at size 48 the grid is then drawn 1.5 times as large.
void paintFace(QPainter &painter, int size)
{
    painter.fillRect(QRect(0, 0, size, size), Qt::black);
    painter.scale(size / 32.0, size / 32.0);
    // No smoothing: the face keeps to three of the sixteen standard colours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(5, 2), QPointF(13, 8)}));
    painter.drawPolygon(QPolygonF({QPointF(19, 8), QPointF(27, 2), QPointF(29, 15)}));
    painter.drawEllipse(QRectF(3, 6, 26, 23));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(9, 12, 4, 5)); // eyes
    painter.drawEllipse(QRectF(19, 12, 4, 5));
    painter.drawPolygon(QPolygonF({QPointF(14.5, 18), QPointF(17.5, 18), QPointF(16, 19.5)})); // nose
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(QRectF(11.5, 20, 9, 7)); // the open mouth
}

} // namespace

QColor catColour(int cat)
{
    static const QColor colours[] = {QColor(168, 208, 255), QColor(255, 198, 140), QColor(170, 232, 160),
                                     QColor(255, 240, 140)};
    // A number out of range is clamped rather than read past the array: -1 gives cat 0's colour
    // and 9 gives cat 3's.
    return colours[qBound(0, cat, 3)];
}

QPixmap catPicture(int cat, Pose pose, qreal devicePixelRatio)
{
    // Rounded up so that no part of the picture is lost at a fractional ratio: 1.25 gives 45 by 40
    // pixels, and 1.1 gives 40 by 36 instead of 39.6 by 35.2.
    const QSize pixels(int(std::ceil(CatPictureSize.width() * devicePixelRatio)),
                       int(std::ceil(CatPictureSize.height() * devicePixelRatio)));
    QPixmap picture(pixels);
    // Set before the painter is made, so that it works in the 36 by 32 grid whatever the ratio and
    // paintCat() needs no scaling of its own.
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined until filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip is in grid units too, and holds the strokes to the picture's nominal area where
    // rounding up has added part of a pixel.
    painter.setClipRect(QRect(QPoint(0, 0), CatPictureSize));
    paintCat(painter, cat, pose);
    return picture;
}

// No fill is needed here, because paintFace() starts by blackening the whole square.
QPixmap catFacePixmap(int size)
{
    QPixmap face(size, size);
    QPainter painter(&face);
    paintFace(painter, size);
    return face;
}

} // namespace mirabow
