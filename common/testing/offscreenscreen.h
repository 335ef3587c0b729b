// For tests: an offscreen screen of a chosen size and scale factor, such as a small laptop screen at
// scale 2, where windows placed at their usual positions would run past the edges.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace common::testing {

// Call before the QApplication exists. The screen has no window frames, like a bare X server.
void useOffscreenScreen(QSize physicalSize, qreal scaleFactor);

struct OffscreenScreen {
    QRect geometry;         // in device-independent pixels, side by side on one desktop
    qreal pixelRatio = 1.0; // the screen's own device pixel ratio
};

// Several offscreen screens, each with its own pixel ratio, for a window moved from one to another.
// Call before the QApplication exists.
void useOffscreenScreens(const QList<OffscreenScreen> &screens);

} // namespace common::testing
