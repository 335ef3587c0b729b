// Windows and dialogs open at the place their layout gives them (or, without one, where the window
// system puts new windows), unless that would leave part of them off the screen they open on (a large
// scale factor on a small screen): then they move just enough for their frame, title bar included, to
// be whole on that screen's available area, which leaves out the task bar and panels.
#pragma once

#include <QRect>

class QWidget;

namespace common {

// `frame` moved the shortest way to lie inside `available`. A frame larger than `available` keeps its
// top-left corner on the screen, so its title bar and menus stay within reach.
QRect fitRect(const QRect &frame, const QRect &available);

// Gives the top-level `window` the client geometry `usual` (global coordinates), and keeps it on the
// screen when it is shown.
void placeOnScreen(QWidget *window, const QRect &usual);

// When the top-level `window` is first shown, moves it inside its screen's available area if its frame
// would not lie there. Its frame is known only then: a native window gets its frame when it is made,
// which is just before it is shown. A dialog without a place of its own is left to Qt, which places it
// over its parent and on the screen as it is shown. Asking twice changes nothing.
void keepOnScreen(QWidget *window);

} // namespace common
