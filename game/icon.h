// The window icon: a red pen on black, drawn in the sixteen standard colours at 32 and 16 pixels.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace noughts {

QIcon penIcon();

// The same pen at any size in pixels, for the window icon and the desktop's icon files alike.
QPixmap penPixmap(int size);

} // namespace noughts
