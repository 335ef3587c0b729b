// The game's icon: a red stick of dynamite bursting with yellow and blue sparks, in the sixteen
// standard colours, drawn by the build for the desktop's icon files and the window icon.
#pragma once

#include <QPixmap>

namespace bomb {

QPixmap dynamitePixmap(int size);

} // namespace bomb
