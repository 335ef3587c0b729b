// Procedural artwork. Every tile is laid out on its own 30 by 26 grid and scaled to the cell, so tiles
// of 26 or 27 pixels tall still meet their neighbours seamlessly.
#include "box_pushing/artwork.h"

#include "common/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kellisto {

namespace {

// These are layout units, not pixels. The brick and floor dot patterns below rest on fixed
// fractions of them (15 is half the width, 6.5 a quarter of the height), so changing either
// constant means reworking those numbers too.
constexpr qreal TileWidth = 30;
constexpr qreal TileHeight = 26;

const QColor FloorGreen(46, 122, 54);
const QColor FloorDot(86, 164, 92);
const QColor FloorShade(36, 102, 44);

// Covers the whole cell, so the floor can be the first layer under a goal mark, crate or cart. It
// leaves its own pen and brush set; whatever is drawn next must choose new ones.
void paintFloor(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, TileWidth, TileHeight), FloorGreen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FloorShade);
    // Only the bottom and right edges are shaded, so two adjoining tiles share one thin line
    // instead of showing a double one.
    painter.drawRect(QRectF(0, TileHeight - 0.6, TileWidth, 0.6));
    painter.drawRect(QRectF(TileWidth - 0.6, 0, 0.6, TileHeight));
    painter.setBrush(FloorDot);
    for (int row = 0; row < 4; ++row) {
        // The dots stand 6.5 and 7.5 apart, a quarter of the height and width, and begin half a
        // step in. The last row is at 22.75 and the next tile's first at 29.25, again 6.5 on, so
        // the pattern runs on across cells.
        const qreal y = 3.25 + row * 6.5;
        for (int column = 0; column < 4; ++column) {
            const qreal x = 3.75 + column * 7.5 + (row % 2 ? 3.75 : 0);
            // Odd rows are shifted by half a step, which puts their fourth dot at 3.75 + 22.5 +
            // 3.75 = 30, right on the edge. It is dropped, as the clip would leave half a dot that
            // the neighbour does not complete.
            if (x < TileWidth)
                painter.drawEllipse(QPointF(x, y), 0.8, 0.8);
        }
    }
}

// Expects the floor to be painted already, since the glow is translucent. Its gradient reaches
// zero alpha at radius 9, the radius of the ellipse it fills, so no rim shows.
void paintGoalMark(QPainter &painter)
{
    const QRectF mark(TileWidth / 2 - 5, TileHeight / 2 - 5, 10, 10);
    QRadialGradient glow(mark.center(), 9);
    glow.setColorAt(0, QColor(255, 250, 190, 150));
    glow.setColorAt(1, QColor(255, 250, 190, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(mark.center(), 9, 9);
    painter.setBrush(QColor(255, 248, 200));
    painter.setPen(QPen(QColor(196, 170, 70), 1));
    // A pen of width 1 straddles its outline; the inset of half a unit keeps the whole stroke
    // inside the mark.
    painter.drawRect(mark.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 210, 110));
    painter.drawRect(mark.adjusted(3, 3, -3, -3));
}

// Draws both box pictures, which differ only in the colours passed in. The floor must come first:
// it shows in the margin around the crate and through the half-transparent shadow.
void paintCrate(QPainter &painter, const QColor &light, const QColor &dark, const QColor &edge)
{
    const QRectF body(3, 1.5, TileWidth - 6, TileHeight - 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70)); // shadow on the floor
    painter.drawRoundedRect(body.translated(1.2, 1.2), 2, 2);

    QLinearGradient wood(body.topLeft(), body.bottomRight());
    wood.setColorAt(0, light);
    wood.setColorAt(1, dark);
    painter.setBrush(wood);
    painter.setPen(QPen(edge, 1));
    painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

    const QRectF inner = body.adjusted(3.5, 3.5, -3.5, -3.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(edge, 1.2));
    painter.drawRect(inner);
    painter.setPen(QPen(edge, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.setPen(QPen(light.lighter(130), 0.8));
    painter.drawLine(QPointF(body.left() + 2, body.top() + 1.6), QPointF(body.right() - 2, body.top() + 1.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(edge); // nail heads in the corners
    for (const QPointF &corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        painter.drawEllipse(corner, 0.9, 0.9);
}

// Fills the cell by itself, without a floor below. It also draws outside the cell and relies on
// the clip set by paintTile to cut the bricks at the edge.
void paintBricks(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, TileWidth, TileHeight), QColor(120, 104, 96)); // mortar
    const qreal courseHeight = TileHeight / 4;
    for (int course = 0; course < 4; ++course) {
        const qreal top = course * courseHeight;
        // Odd courses start half a brick to the left. Their faces span -7 to 7, 8 to 22 and 23 to
        // 37; the last is cut at 30 and the first brick of the next wall tile carries on from
        // there. In even courses the third brick lies wholly outside and vanishes.
        const qreal shift = course % 2 ? -7.5 : 0;
        for (int brick = 0; brick < 3; ++brick) {
            const QRectF face(shift + brick * 15 + 0.5, top + 0.5, 14, courseHeight - 1);
            painter.fillRect(face, QColor(176, 52, 40));
            painter.fillRect(QRectF(face.left(), face.top(), face.width(), 1), QColor(214, 96, 78));
            painter.fillRect(QRectF(face.left(), face.bottom() - 1, face.width(), 1), QColor(118, 30, 22));
            painter.fillRect(QRectF(face.right() - 1, face.top() + 1, 1, face.height() - 2),
                             QColor(140, 38, 28));
        }
    }
}

// The cart seen from above, its front towards the top; the caller turns it for the other directions.
void paintCartFacingUp(QPainter &painter)
{
    // All coordinates are relative to the cart's centre, so the origin must already be in the
    // middle of the cell. From bumper to handle the cart nearly fills the 13 units on either side,
    // which leaves little room to lengthen it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(QRectF(-7, -9, 16, 19), 3, 3);

    painter.setBrush(QColor(30, 30, 36)); // wheels
    // The wheels are painted before the tray, which then hides their inner edge: they reach in to
    // 6.5 while the tray extends to 7.5.
    for (const qreal x : {-9.5, 6.5})
        for (const qreal y : {-7.5, 3.0})
            painter.drawRoundedRect(QRectF(x, y, 3, 5), 1, 1);

    painter.setPen(QPen(QColor(92, 60, 30), 1.4, Qt::SolidLine, Qt::RoundCap)); // handle at the back
    painter.drawLine(QPointF(-4, 8), QPointF(-4, 11.5));
    painter.drawLine(QPointF(4, 8), QPointF(4, 11.5));
    painter.setPen(QPen(QColor(150, 100, 50), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-5.5, 11.8), QPointF(5.5, 11.8));

    const QRectF tray(-7.5, -10, 15, 18.5);
    QLinearGradient steel(tray.topLeft(), tray.topRight());
    steel.setColorAt(0, QColor(120, 160, 206));
    steel.setColorAt(0.5, QColor(170, 204, 238));
    steel.setColorAt(1, QColor(74, 108, 150));
    painter.setBrush(steel);
    painter.setPen(QPen(QColor(28, 44, 74), 1));
    painter.drawRoundedRect(tray, 2.5, 2.5);
    painter.setBrush(QColor(52, 78, 116)); // the inside of the tray
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(tray.adjusted(2.5, 3.5, -2.5, -2.5), 1.5, 1.5);
    painter.setBrush(QColor(250, 200, 40)); // bumper at the front
    painter.setPen(QPen(QColor(140, 100, 10), 0.8));
    painter.drawRoundedRect(QRectF(-6.5, -11.5, 13, 3), 1.2, 1.2);
}

void paintCart(QPainter &painter, Picture picture)
{
    // The floor is painted before any turning, so its dots and shaded edges match the neighbouring
    // tiles whichever way the cart faces.
    paintFloor(painter);
    painter.save();
    painter.translate(TileWidth / 2, TileHeight / 2);
    switch (picture) {
    // Positive angles turn clockwise on screen, so -90 brings the front from the top to the left.
    // CartUp is drawn as it is and falls to the default.
    case CartDown:
        painter.rotate(180);
        break;
    case CartLeft:
        painter.rotate(-90);
        break;
    case CartRight:
        painter.rotate(90);
        break;
    default:
        break;
    }
    // The scale follows the rotation, so it acts along the cart's own axes: it narrows the cart
    // from side to side, which is now vertical on screen. The 19 units across the wheels become
    // about 17.5, and the length stays.
    if (picture == CartLeft || picture == CartRight)
        painter.scale(0.92, 1.0); // the cell is wider than tall: keep the turned cart inside it
    paintCartFacingUp(painter);
    painter.restore();
}

} // namespace

Picture pictureOf(Tile tile)
{
    switch (tile) {
    case Tile::CartUp:
        return CartUp;
    case Tile::CartDown:
        return CartDown;
    case Tile::CartLeft:
        return CartLeft;
    case Tile::CartRight:
        return CartRight;
    case Tile::Floor:
        return FloorTile;
    case Tile::Goal:
        return GoalTile;
    case Tile::Box:
        return BoxTile;
    case Tile::BoxOnGoal:
        return BoxOnGoalTile;
    case Tile::Wall:
        return WallTile;
    // These tiles have no picture and end in NoPicture. With no default label, a compiler that
    // checks enum switches can point out a Tile added later.
    case Tile::Hidden:
    case Tile::Blank:
        break;
    }
    return NoPicture;
}

// The clip is set while the painter still uses the caller's coordinates, because area is given in
// them; only then does the grid get mapped onto it. An area of 60 by 52 gives a scale of 2 both
// ways, one 27 tall a vertical scale of about 1.04.
void paintTile(QPainter &painter, Picture picture, const QRectF &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    painter.scale(area.width() / TileWidth, area.height() / TileHeight);
    switch (picture) {
    case CartUp:
    case CartDown:
    case CartLeft:
    case CartRight:
        paintCart(painter, picture);
        break;
    case FloorTile:
        paintFloor(painter);
        break;
    case GoalTile:
        paintFloor(painter);
        paintGoalMark(painter);
        break;
    case BoxTile:
        paintFloor(painter);
        paintCrate(painter, QColor(250, 170, 70), QColor(206, 110, 20), QColor(110, 56, 10));
        break;
    case BoxOnGoalTile:
        paintFloor(painter);
        paintCrate(painter, QColor(190, 232, 255), QColor(96, 170, 226), QColor(30, 84, 140));
        break;
    case WallTile:
        paintBricks(painter);
        break;
    case NoPicture:
        break;
    }
    painter.restore();
}

// Draws each combination of picture, size and ratio once and returns later requests from the
// cache. The cache has no lock and, like QPixmap itself, belongs to the GUI thread.
QPixmap tilePixmap(Picture picture, QSize size, qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> cache;
    // The key must hold everything that affects the pixels; a new parameter left out of it would
    // return a wrong picture. The separators keep neighbouring numbers from running together.
    const QString key = QStringLiteral("%1 %2x%3 %4")
                            .arg(int(picture))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // At ratio 2 a 30 by 26 tile gets 60 by 52 real pixels. Setting the ratio before painting lets
    // the drawing below keep to the logical size.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap starts with undefined contents, and NoPicture paints nothing over them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintTile(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    cache.insert(key, pixmap);
    return pixmap;
}

void paintArrow(QPainter &painter, Direction direction, bool pressed, const QRectF &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor back = pressed ? QColor(40, 170, 60) : QColor(210, 40, 200);
    QLinearGradient face(area.topLeft(), area.bottomLeft());
    face.setColorAt(0, back.lighter(135));
    face.setColorAt(1, back.darker(120));
    painter.setPen(QPen(back.darker(180), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);

    // From here the origin is the centre of the button. The background had to be drawn first, as
    // it must neither turn nor scale with the arrow.
    painter.translate(area.center());
    painter.rotate(direction == Up ? 0 : direction == Down ? 180 : direction == Left ? -90 : 90);
    // The arrow is designed for a square of 30 and scaled by the shorter side, so it keeps its
    // shape: a 60 by 45 area gives 1.5.
    const qreal s = qMin(area.width(), area.height()) / 30.0;
    painter.scale(s, s);
    QPainterPath arrow;
    arrow.moveTo(0, -10.5);
    arrow.lineTo(9.5, 0);
    arrow.lineTo(4, 0);
    arrow.lineTo(4, 10);
    arrow.lineTo(-4, 10);
    arrow.lineTo(-4, 0);
    arrow.lineTo(-9.5, 0);
    arrow.closeSubpath();
    painter.setPen(QPen(pressed ? QColor(110, 0, 0) : QColor(20, 40, 90), 1.3, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(pressed ? QColor(232, 30, 30) : QColor(150, 214, 255));
    painter.drawPath(arrow);
    painter.restore();
}

void paintWordPad(QPainter &painter, const QString &words, bool pressed, const QRectF &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin makes room for the shadow, which is shifted by 1.5 and so ends exactly at the
    // edge of area. A pressed pad moves 1 towards its shadow.
    const QRectF pad = area.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 40, 90));
    painter.drawRoundedRect(pad.translated(1.5, 1.5), 10, 10);
    QLinearGradient face(pad.topLeft(), pad.bottomLeft());
    face.setColorAt(0, pressed ? QColor(120, 186, 236) : QColor(214, 240, 255));
    face.setColorAt(1, pressed ? QColor(70, 140, 206) : QColor(136, 200, 244));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(30, 90, 150), 1.2));
    const QRectF shown = pressed ? pad.translated(1, 1) : pad;
    painter.drawRoundedRect(shown, 10, 10);
    painter.setFont(wordPadFont(words, area));
    painter.setPen(QColor(10, 40, 100));
    painter.drawText(shown, Qt::AlignCenter, words);
    painter.restore();
}

// Measures the words at a large size to get their width in ems, then takes the smaller of two
// limits: 28% of the height, or the width shared among the words plus 1.2 ems of margin. For words
// 4 ems wide in a 100 by 100 area that is min(28, 19.2), so 19 pixels. Empty words still divide by
// 1.2, not zero.
QFont wordPadFont(const QString &words, const QRectF &area)
{
    QFont font = common::windowsFont(QStringLiteral("新細明體"), 11, true, common::ChineseBig5Charset);
    constexpr int MeasuredSize = 100;
    font.setPixelSize(MeasuredSize);
    const qreal ems = QFontMetricsF(font).horizontalAdvance(words) / MeasuredSize;
    font.setPixelSize(qRound(qMin(area.height() * 0.28, area.width() / (ems + 1.2))));
    return font;
}

QPixmap gameIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(QColor(0, 0, 192));
    QPainter painter(&pixmap);
    // Each tile is one pixel wider than half, so the two overlap in the middle and no background
    // shows between them. At size 32 they span 0 to 17 and 15 to 32; the cart, painted second,
    // covers the shared strip.
    const qreal half = size / 2.0;
    paintTile(painter, BoxOnGoalTile, QRectF(0, size * 0.15, half + 1, size * 0.7));
    paintTile(painter, CartLeft, QRectF(half - 1, size * 0.15, half + 1, size * 0.7));
    return pixmap;
}

} // namespace kellisto
