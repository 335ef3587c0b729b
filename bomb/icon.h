// The window icon: a red stick of dynamite bursting with yellow and blue sparks, in the sixteen
// standard colours at 32 and 16 pixels.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace bomb {

QIcon dynamiteIcon();

// The same dynamite at any size in pixels, for the window icon and the desktop's icon files alike.
QPixmap dynamitePixmap(int size);

} // namespace bomb
