// The window icon: a red pen on black, drawn in the sixteen standard colours at 32 and 16 pixels.
#pragma once

#include <QIcon>

namespace noughts {

QIcon penIcon();

} // namespace noughts
