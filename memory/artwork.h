// The game's pictures, all drawn in code on a 32 by 32 grid: the ten card faces, the smiling and
// laughing faces of the game-over dialog, the light bulb of the About dialog and the blue-eye window
// icon. Each is drawn at the device pixel ratio it is shown at, so it stays sharp when scaled.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace memory {

inline constexpr int PictureSize = 32;

QPixmap facePicture(int face, qreal devicePixelRatio);

QPixmap smileyPicture(bool laughing, qreal devicePixelRatio);
QPixmap lightBulbPicture(qreal devicePixelRatio);
// The game's icon at `size` pixels, drawn by the build for the desktop's icon files and the window
// icon.
QPixmap eyePixmap(int size);

} // namespace memory
