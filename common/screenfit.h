// Windows and dialogs open at the place their layout gives them (or, without one, where the window
// system puts new windows), unless that would leave part of them off the screen they open on (a large
// scale factor on a small screen): then they move just enough for their frame, title bar included, to
// be whole on that screen's available area, which leaves out the task bar and panels. A window that can
// be resized is made smaller to fit; its controls stand at fixed places, so its client area then
// scrolls (ScrollingClient). One that cannot be resized and is larger than the area keeps its title bar
// in the area as long as its controls fit there too; where they would not, it moves on until they do,
// since its buttons are what a player needs to go on.
#pragma once

#include <QRect>
#include <QScrollArea>
#include <QSize>

class QWidget;

namespace common {

// `frame` moved the shortest way to lie inside `available`. A frame larger than `available` keeps its
// top-left corner on the screen, so its title bar and menus stay within reach.
QRect fitRect(const QRect &frame, const QRect &available);

// The same for a frame that cannot be made smaller, with `reach`, the part of it that holds its
// controls, in the frame's own coordinates: where the frame is larger than `available` and its corner
// in the area would leave part of `reach` outside, the frame moves on, up or left, until `reach` ends
// where the area does, but never so far that `reach` starts before it.
QRect fitRect(const QRect &frame, const QRect &available, const QRect &reach);

// The client size for a resizable window of client size `usual` in a room of `room`: `usual` where it
// fits, else as large as the room allows and no smaller than `minimum`. `scrollBar` is the width of the
// scroll bar its client area shows where it is made shorter (or the height of the one it shows where it
// is made narrower), which the other side gains, as far as the room allows; 0 for a client area that
// does not scroll.
QSize fitSize(const QSize &usual, const QSize &minimum, const QSize &room, int scrollBar);

// Gives the top-level `window` the client geometry `usual` (global coordinates), and keeps it on the
// screen when it is shown.
void placeOnScreen(QWidget *window, const QRect &usual);

// When the top-level `window` is first shown, moves it inside its screen's available area if its frame
// would not lie there. Its frame is known only then: a native window gets its frame when it is made,
// which is just before it is shown. A dialog without a place of its own is left to Qt, which places it
// over its parent and on the screen as it is shown. Asking twice changes nothing.
void keepOnScreen(QWidget *window);

// The client area of a resizable window whose controls stand at fixed places in `layout` (they neither
// move nor resize with the window): at `layoutSize` or larger it shows them just as `layout` alone
// would; made smaller, as on a screen too small for the window, it scrolls, so every control stays in
// reach. A control that takes the focus by Tab is scrolled into view.
class ScrollingClient : public QScrollArea {
    Q_OBJECT

public:
    ScrollingClient(QWidget *layout, QSize layoutSize, QWidget *parent);
};

} // namespace common
