// The window icon: a red stick of dynamite bursting with yellow and blue sparks, in the sixteen
// standard colours at 32 and 16 pixels.
#pragma once

#include <QIcon>

namespace bomb {

QIcon dynamiteIcon();

} // namespace bomb
