// The game's icon: a red pen on black in the sixteen standard colours, drawn by the build for the
// desktop's icon files and the window icon.
#pragma once

#include <QPixmap>

namespace noughts {

QPixmap penPixmap(int size);

} // namespace noughts
