// Drawing of the pictures in the colours of the 16-colour palette, with smooth edges. Every face has
// its own outline and main colour so that the ten are told apart at a glance.
#include "memory/artwork.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <functional>

namespace memory {

namespace {

namespace colour {
const QColor Black(0, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
const QColor Olive(128, 128, 0);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
const QColor Magenta(255, 0, 255);
const QColor Purple(128, 0, 128);
const QColor Cyan(0, 255, 255);
const QColor White(255, 255, 255);
} // namespace colour

using Drawing = std::function<void(QPainter &)>;

// Runs a drawing on a transparent square pixmap. Drawings work in picture units, from 0 to
// PictureSize on both axes, and need not know the pixel ratio, which must be above zero because
// the scale divides by it.
QPixmap draw(qreal devicePixelRatio, const Drawing &drawing)
{
    // Rounded to whole pixels, so the side can differ slightly from the exact product; the scale
    // below makes up for that.
    const int side = qRound(PictureSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined contents, and the areas around a figure are never painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter already scales by the pixel ratio, so this adds just the rounding error. With a
    // picture size of 32 and a ratio of 1.33 the side is 42.56 rounded to 43, and the extra factor
    // of about 1.01 stretches the drawing to fill all 43 pixels.
    painter.scale(side / qreal(PictureSize) / devicePixelRatio, side / qreal(PictureSize) / devicePixelRatio);
    drawing(painter);
    return pixmap;
}

// The width is in picture units and grows with the picture: 1.2 becomes 2.4 pixels at a ratio of
// 2. Round joins keep sharp corners, such as those of the bolt, from growing spikes.
QPen outline(const QColor &colour, qreal width = 1.0)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Shared base of both smileys. It leaves the painter without a pen and with a black brush, so a
// caller has to set its own before adding the mouth.
void faceWithEyes(QPainter &p)
{
    p.setPen(outline(colour::Black, 1.2));
    p.setBrush(colour::Yellow);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Black);
    p.drawEllipse(QRectF(10, 9, 3.5, 5));
    p.drawEllipse(QRectF(18.5, 9, 3.5, 5));
}

void smilingFace(QPainter &p)
{
    faceWithEyes(p);
    p.setPen(outline(colour::Black, 1.8));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. From 200
    // degrees over a span of 140 the arc passes the bottom at 270 and ends at 340, which curves it
    // into a smile.
    p.drawArc(QRectF(8, 10, 16, 13), 200 * 16, 140 * 16);
}

void laughingFace(QPainter &p)
{
    faceWithEyes(p);
    QPainterPath mouth;
    mouth.moveTo(8, 17);
    mouth.lineTo(24, 17);
    // The control points at y 27 only pull the curve: its lowest point is at 24.5, well inside the
    // face, which ends at 29.5.
    mouth.cubicTo(24, 27, 8, 27, 8, 17);
    p.setPen(outline(colour::Black, 1.2));
    p.setBrush(colour::Red);
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::White);
    // The teeth start just below the upper lip at y 17, so its black line stays visible.
    p.drawRect(QRectF(10, 17.6, 12, 2));
}

void puffyCloud(QPainter &p)
{
    QPainterPath cloud;
    cloud.addEllipse(QRectF(2, 13, 12, 11));
    cloud.addEllipse(QRectF(7, 6, 13, 13));
    cloud.addEllipse(QRectF(15, 8, 13, 12));
    cloud.addEllipse(QRectF(19, 14, 11, 10));
    cloud.addRoundedRect(QRectF(6, 16, 20, 8), 3, 3);
    // With the default odd-even rule the areas where two puffs overlap would count as outside and
    // stay empty.
    cloud.setFillRule(Qt::WindingFill);
    p.setPen(outline(colour::Grey, 1.2));
    p.setBrush(colour::White);
    // Merges the five shapes into one contour; otherwise the grey pen would also trace the edges
    // inside the cloud.
    p.drawPath(cloud.simplified());
}

void globe(QPainter &p)
{
    p.setPen(outline(colour::Navy, 1.2));
    p.setBrush(colour::Blue);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    QPainterPath land;
    land.moveTo(8, 7);
    land.cubicTo(13, 4, 17, 8, 14, 12);
    land.cubicTo(12, 15, 16, 18, 13, 23);
    land.cubicTo(10, 25, 7, 20, 8, 16);
    land.cubicTo(5, 13, 5, 9, 8, 7);
    // A second moveTo starts another land mass in the same path, so one call draws both.
    land.moveTo(19, 14);
    land.cubicTo(23, 11, 28, 14, 26, 19);
    land.cubicTo(25, 24, 21, 26, 19, 22);
    land.cubicTo(17, 19, 17, 16, 19, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Green);
    // The clip circle is half a unit smaller than the globe on each side, which keeps the land off
    // most of the navy outline. Restoring removes the clip before the highlight is drawn.
    p.save();
    QPainterPath sphere;
    sphere.addEllipse(QRectF(3, 3, 26, 26));
    p.setClipPath(sphere);
    p.drawPath(land);
    p.restore();
    p.setPen(outline(colour::Cyan, 0.8));
    p.setBrush(Qt::NoBrush);
    // A quarter circle from twelve to nine o'clock, so the shine sits at the upper left.
    p.drawArc(QRectF(6, 5, 10, 10), 90 * 16, 90 * 16);
}

// Painted from back to front: the car comes after the house and hides the lower right of its wall
// and door. The black pen set first outlines every part.
void houseAndRedCar(QPainter &p)
{
    p.setPen(outline(colour::Black, 1));
    p.setBrush(colour::Grey);
    p.drawRect(QRectF(4, 11, 18, 12));
    p.setBrush(colour::Maroon);
    p.drawPolygon(QPolygonF({QPointF(2, 12), QPointF(13, 3), QPointF(24, 12)}));
    p.setBrush(colour::Silver);
    p.drawRect(QRectF(7, 14, 4, 4));
    p.setBrush(colour::Navy);
    p.drawRect(QRectF(15, 15, 4, 8));
    // the car in front, seen from the side
    p.setBrush(colour::Red);
    QPainterPath car;
    car.moveTo(9, 28);
    car.lineTo(9, 24);
    car.lineTo(14, 24);
    car.lineTo(17, 20);
    car.lineTo(25, 20);
    car.lineTo(28, 24);
    car.lineTo(31, 24.5);
    car.lineTo(31, 28);
    car.closeSubpath();
    p.drawPath(car);
    p.setBrush(colour::Cyan);
    p.drawPolygon(QPolygonF({QPointF(18, 21), QPointF(24, 21), QPointF(26.5, 24), QPointF(16, 24)}));
    p.setBrush(colour::Black);
    // The wheels are centred on the lower edge of the body at y 28 and drawn last, so they cover
    // it and reach down to 30.5.
    p.drawEllipse(QPointF(13.5, 28), 2.5, 2.5);
    p.drawEllipse(QPointF(26.5, 28), 2.5, 2.5);
}

void lightningBolt(QPainter &p)
{
    p.setPen(outline(colour::Olive, 1.2));
    p.setBrush(colour::Yellow);
    p.drawPolygon(QPolygonF({QPointF(19, 1), QPointF(7, 17), QPointF(15, 17), QPointF(10, 31),
                             QPointF(25, 12), QPointF(17, 12), QPointF(23, 1)}));
}

void christmasTree(QPainter &p)
{
    p.setPen(outline(colour::Black, 0.8));
    p.setBrush(colour::Maroon);
    // The trunk goes first; the lowest tier reaches down to y 26 and covers its top.
    p.drawRect(QRectF(13.5, 25, 5, 5));
    p.setBrush(colour::Green);
    // Each tier is centre x, top y and half width, and is 12 units high. The first gives the
    // triangle (16, 4), (22, 16), (10, 16). Tops are only 5 apart, so each later tier overlaps the
    // base of the one above.
    for (const auto &tier :
         {std::array<qreal, 3>{16, 4, 6}, std::array<qreal, 3>{16, 9, 9}, std::array<qreal, 3>{16, 14, 12}}) {
        const qreal top = tier[1];
        const qreal half = tier[2];
        p.drawPolygon(QPolygonF(
            {QPointF(tier[0], top), QPointF(tier[0] + half, top + 12), QPointF(tier[0] - half, top + 12)}));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Yellow);
    // Drawn after the tiers because the star reaches down to y 7.4, over the tip at y 4.
    p.drawPolygon(QPolygonF({QPointF(16, 0.5), QPointF(17.2, 3.2), QPointF(19.5, 3.2), QPointF(17.6, 4.8),
                             QPointF(18.4, 7.4), QPointF(16, 5.8), QPointF(13.6, 7.4), QPointF(14.4, 4.8),
                             QPointF(12.5, 3.2), QPointF(14.8, 3.2)}));
    const std::array<std::pair<QPointF, QColor>, 6> baubles{{{QPointF(13, 13), colour::Red},
                                                             {QPointF(19, 15), colour::Blue},
                                                             {QPointF(11, 20), colour::Magenta},
                                                             {QPointF(17, 20), colour::Yellow},
                                                             {QPointF(22, 23), colour::Red},
                                                             {QPointF(9, 24.5), colour::Cyan}}};
    for (const auto &[centre, shade] : baubles) {
        p.setBrush(shade);
        p.drawEllipse(centre, 1.6, 1.6);
    }
}

void airliner(QPainter &p)
{
    // The aircraft is laid out around (0, 0) with its nose towards positive x, which lets the two
    // wings and the two tail fins be mirrored by changing the sign of y. Positive angles turn
    // clockwise in Qt, so -30 lifts the nose to the upper right.
    p.save();
    p.translate(16, 16);
    p.rotate(-30);
    p.setPen(outline(colour::Grey, 1));
    p.setBrush(colour::White);
    p.drawPolygon(QPolygonF({QPointF(-3, -1.5), QPointF(-5, -13), QPointF(-1, -13), QPointF(5, -1.5)}));
    p.drawPolygon(QPolygonF({QPointF(-3, 1.5), QPointF(-5, 13), QPointF(-1, 13), QPointF(5, 1.5)}));
    p.drawPolygon(QPolygonF({QPointF(-11, -1), QPointF(-14, -6), QPointF(-12, -6), QPointF(-8, -1)}));
    p.drawPolygon(QPolygonF({QPointF(-11, 1), QPointF(-14, 6), QPointF(-12, 6), QPointF(-8, 1)}));
    // Painted after the wings and fins so that it covers their roots: they start within 1.5 units
    // of the axis and the fuselage reaches 2.5.
    p.drawRoundedRect(QRectF(-14, -2.5, 28, 5), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Blue);
    // Gives six windows, at x -7, -4, -1, 2, 5 and 8.
    for (qreal x = -7; x < 9; x += 3)
        p.drawEllipse(QPointF(x, -0.6), 0.7, 0.7);
    p.restore();
}

void cloudStreak(QPainter &p)
{
    // The upper edge runs left to right and the lower edge comes back, so the path encloses a thin
    // band that can be filled.
    QPainterPath streak;
    streak.moveTo(1, 3.5);
    streak.cubicTo(8, 1, 14, 6, 21, 3);
    streak.cubicTo(25, 1.5, 28, 2.5, 31, 2);
    streak.lineTo(31, 4);
    streak.cubicTo(26, 5.5, 22, 5, 17, 7);
    streak.cubicTo(11, 8.5, 6, 5.5, 1, 6);
    streak.closeSubpath();
    p.setPen(outline(colour::Grey, 0.8));
    p.setBrush(colour::Silver);
    p.drawPath(streak);
    p.setPen(outline(colour::White, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4, 4.3), QPointF(14, 4.8));
    p.drawLine(QPointF(19, 4.2), QPointF(28, 3));
}

void snowflake(QPainter &p)
{
    p.save();
    p.translate(16, 16);
    p.setPen(outline(colour::Teal, 3));
    // Six turns of 60 degrees add up to a full circle, so the next loop starts from the same
    // direction and its arms land on these.
    for (int arm = 0; arm < 6; ++arm) {
        p.drawLine(QPointF(0, 0), QPointF(0, -13));
        p.rotate(60);
    }
    p.setPen(outline(colour::Cyan, 1.8));
    // A separate pass, since the wide teal of a later arm would otherwise cover the cyan of
    // earlier ones near the centre. The narrower pen leaves a teal rim of 0.6 units along each
    // side of an arm; the twigs have none.
    for (int arm = 0; arm < 6; ++arm) {
        p.drawLine(QPointF(0, 0), QPointF(0, -13));
        p.drawLine(QPointF(0, -8), QPointF(-4, -11.5));
        p.drawLine(QPointF(0, -8), QPointF(4, -11.5));
        p.rotate(60);
    }
    p.restore();
}

void magentaCarFromTheFront(QPainter &p)
{
    p.setPen(outline(colour::Black, 1));
    p.setBrush(colour::Black);
    // The tyres are drawn before the body, which hides their upper part down to y 25.
    p.drawRoundedRect(QRectF(4, 23, 5, 6), 1, 1);
    p.drawRoundedRect(QRectF(23, 23, 5, 6), 1, 1);
    p.setBrush(colour::Magenta);
    QPainterPath body;
    body.moveTo(8, 14);
    body.lineTo(10, 6);
    body.lineTo(22, 6);
    body.lineTo(24, 14);
    body.lineTo(29, 15);
    body.lineTo(29, 25);
    body.lineTo(3, 25);
    body.lineTo(3, 15);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(colour::Cyan);
    p.drawPolygon(QPolygonF({QPointF(11, 8), QPointF(21, 8), QPointF(22.5, 14), QPointF(9.5, 14)}));
    p.setBrush(colour::Yellow);
    p.drawEllipse(QPointF(7.5, 19), 2.5, 2.5);
    p.drawEllipse(QPointF(24.5, 19), 2.5, 2.5);
    p.setBrush(colour::Purple);
    p.drawRect(QRectF(12, 17.5, 8, 4));
    p.setBrush(colour::Silver);
    // The bumper is last because it spans the lower edge of the body and the tyres, from y 24 to
    // 26.
    p.drawRect(QRectF(3, 24, 26, 2));
}

// The position is the face number that facePicture takes, so reordering changes which picture a
// number shows. The size has to match the entries: a missing one would be an empty function, which
// throws when called.
const std::array<Drawing, 10> Faces{
    smilingFace,   puffyCloud, globe,       houseAndRedCar, lightningBolt,
    christmasTree, airliner,   cloudStreak, snowflake,      magentaCarFromTheFront};

void lightBulb(QPainter &p)
{
    QPainterPath glass;
    glass.moveTo(11, 21);
    glass.cubicTo(11, 17, 6, 15, 6, 10);
    glass.cubicTo(6, 4, 11, 1, 16, 1);
    glass.cubicTo(21, 1, 26, 4, 26, 10);
    glass.cubicTo(26, 15, 21, 17, 21, 21);
    glass.closeSubpath();
    p.setPen(outline(colour::Olive, 1.2));
    p.setBrush(colour::Yellow);
    p.drawPath(glass);
    p.setPen(outline(colour::White, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9, 4, 10, 10), 100 * 16, 80 * 16);
    p.setPen(outline(colour::Maroon, 1));
    // Both ends of the filament stop at y 21, where the socket drawn next begins and covers them.
    p.drawPolyline(
        QPolygonF({QPointF(13, 21), QPointF(14, 14), QPointF(16, 17), QPointF(18, 14), QPointF(19, 21)}));
    p.setPen(outline(colour::Black, 0.8));
    p.setBrush(colour::Silver);
    p.drawRect(QRectF(11, 21, 10, 6));
    p.setPen(outline(colour::Grey, 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 25), QPointF(21, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Black);
    p.drawRoundedRect(QRectF(13, 27, 6, 3), 1.5, 1.5);
}

void blueEye(QPainter &p)
{
    QPainterPath eye;
    eye.moveTo(1, 16);
    // The two curves meet in the corners at x 1 and 31. Their control points pull the lids to y
    // 7.75 and 24.25, which leaves room for the iris, from 8.5 to 23.5.
    eye.cubicTo(8, 5, 24, 5, 31, 16);
    eye.cubicTo(24, 27, 8, 27, 1, 16);
    p.setPen(outline(colour::Black, 1.5));
    p.setBrush(colour::White);
    p.drawPath(eye);
    p.setPen(outline(colour::Navy, 1));
    p.setBrush(colour::Blue);
    p.drawEllipse(QPointF(16, 16), 7.5, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Black);
    p.drawEllipse(QPointF(16, 16), 3.2, 3.2);
    p.setBrush(colour::White);
    // The glint comes last and off centre, so that it lies across the edge of the pupil.
    p.drawEllipse(QPointF(18.5, 13.5), 1.6, 1.6);
}

} // namespace

// Valid faces are 0 to 9. The access is checked: 10 throws std::out_of_range, and so does -1,
// which becomes a huge index in the cast.
QPixmap facePicture(int face, qreal devicePixelRatio)
{
    return draw(devicePixelRatio, Faces.at(static_cast<std::size_t>(face)));
}

// The smile that is not laughing is the same drawing as face 0.
QPixmap smileyPicture(bool laughing, qreal devicePixelRatio)
{
    return draw(devicePixelRatio, laughing ? Drawing(laughingFace) : Drawing(smilingFace));
}

QPixmap lightBulbPicture(qreal devicePixelRatio)
{
    return draw(devicePixelRatio, lightBulb);
}

// Here size is in real pixels and must be above zero. Dividing by PictureSize gives a ratio that
// makes draw() produce that side: 48 with a picture size of 32 gives 1.5, and 32 times 1.5 is 48
// again.
QPixmap eyePixmap(int size)
{
    QPixmap pixmap = draw(size / qreal(PictureSize), blueEye);
    // Without this the pixmap would keep the borrowed ratio and be shown at PictureSize instead of
    // at the requested size.
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

} // namespace memory
