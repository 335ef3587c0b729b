// The game's pictures, drawn with QPainter in logical pixels so they stay sharp at any scale factor:
// the nine tiles, the arrow and word buttons, and the window icon.
#pragma once

#include "box_pushing/puzzle.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace kellisto {

// The nine tile pictures, in the order of the window's hidden images "Image3(0)" to "Image3(8)".
enum Picture : qint8 {
    NoPicture = -1,
    CartUp = 0,
    CartDown = 1,
    CartLeft = 2,
    CartRight = 3,
    FloorTile = 4,
    GoalTile = 5,
    BoxTile = 6,
    BoxOnGoalTile = 7,
    WallTile = 8,
};

// The picture a cell is drawn with; none for a hidden or blank one.
Picture pictureOf(Tile tile);

// Paints one tile picture (cart, floor, goal, crate, crate on goal, bricks) filling `area`.
void paintTile(QPainter &painter, Picture picture, const QRectF &area);

// The tile drawn once for a size and device pixel ratio and kept for later paints.
QPixmap tilePixmap(Picture picture, QSize size, qreal devicePixelRatio);

// An arrow button's picture: a light-blue arrow on magenta, pressed a red arrow on green.
void paintArrow(QPainter &painter, Direction direction, bool pressed, const QRectF &area);

// A word button's picture: the words on a rounded light-blue pad.
void paintWordPad(QPainter &painter, const QString &words, bool pressed, const QRectF &area);

// The face the words of a pad of `area` are drawn in: as large as the pad's height allows, and smaller
// where that leaves less than 0.6 em beside the words on either side.
QFont wordPadFont(const QString &words, const QRectF &area);

// The game's icon, a crate on its goal beside the cart, drawn by the build for the desktop's icon
// files and the window icon.
QPixmap gameIconPixmap(int size);

} // namespace kellisto
