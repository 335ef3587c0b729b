// For tests of windows on a screen too small for them, such as the 1280 by 720 pixels that Windows'
// own task bar leaves of a 1280 by 800 screen at scale 2: the screen, and what of a window a player
// could not reach on it.
#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace common::testing {

// Call before the QApplication exists: an offscreen screen of `physicalSize` at `scaleFactor`, unless
// the test runs on Qt's Windows platform (cmake/windows/at-each-dpi), where the desktop Wine gives has
// the screen, its work area and its scale.
void useSmallScreen(QSize physicalSize, qreal scaleFactor);

// The controls of the shown top-level `window`, by objectName, that a player cannot see whole within
// the available area of its screen, each scrolled into view first where the window's client area
// scrolls; with where each stands. Empty when every one can be reached.
QStringList controlsOutOfReach(QWidget *window);

// The frame of the shown top-level `window`, title bar and borders included, lies within the available
// area of its screen.
bool frameOnScreen(const QWidget *window);

// The primary screen's available area in the screen's own pixels.
QSize availablePixels();

// What is wrong with the shown resizable `window` on a screen too short for it: its frame must lie
// within the available area, its client area scroll down but not across (the window widened by the
// scroll bar), and every control be in reach. Empty when nothing is.
QString shortenedWindowFaults(QWidget *window);

} // namespace common::testing
