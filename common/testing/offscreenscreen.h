// For tests: an offscreen screen of a chosen size and scale factor, such as a small laptop screen at
// scale 2, where windows placed at their usual positions would run past the edges.
#pragma once

#include <QSize>

namespace common::testing {

// Call before the QApplication exists. The screen has no window frames, like a bare X server.
void useOffscreenScreen(QSize physicalSize, qreal scaleFactor);

} // namespace common::testing
