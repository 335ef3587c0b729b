// The game's pictures, drawn with QPainter: the eight cat pictures (four pastel cats, each in a leap
// pose and a landing pose) and the window icon, a white cat's face with a red open mouth on black.
#pragma once

#include "cat_betting/catrace.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace mirabow {

// Every cat picture is 36 by 32 pixels at a scale factor of 1.
inline constexpr QSize CatPictureSize(36, 32);

// Cat 0 light blue, 1 light orange, 2 light green, 3 light yellow.
QColor catColour(int cat);

// A cat's picture on white, at `devicePixelRatio` times its pixels so it stays sharp when scaled.
QPixmap catPicture(int cat, Pose pose, qreal devicePixelRatio);

// The game's icon at any size, drawn by the build for the desktop's icon files and the window icon.
QPixmap catFacePixmap(int size);

} // namespace mirabow
