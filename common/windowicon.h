// A game's window icon: the sizes of its desktop icon that the build drew, read from the program's
// resources, so that no start spends time drawing them.
#pragma once

#include <QIcon>

namespace common {

// Every picture under ":/window-icon", each named by its size ("16.argb32") and holding the pixels
// common::tools::windowIconPixels() writes; game_window_icon() in the build puts them there.
QIcon windowIcon();

} // namespace common
