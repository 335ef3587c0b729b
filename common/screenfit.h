// Windows and dialogs open at the place their layout gives them, unless that would leave part of them
// off the screen they open on (a large scale factor on a small screen): then they move just enough to be
// whole on that screen's available area.
#pragma once

#include <QRect>

class QWidget;

namespace common {

// `frame` moved the shortest way to lie inside `available`. A frame larger than `available` keeps its
// top-left corner on the screen, so its title bar and menus stay within reach.
QRect fitRect(const QRect &frame, const QRect &available);

// Gives the top-level `window` the client geometry `usual` (global coordinates), moved onto the screen
// under that place if needed. Frame margins count once the window has them.
void placeOnScreen(QWidget *window, const QRect &usual);

} // namespace common
