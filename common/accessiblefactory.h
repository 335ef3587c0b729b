// Putting in place the accessibility factory that makes a game's own widgets read as what they show.
// Qt keeps the first interface it makes for an object, so a widget installs its factory before anything
// asks for that interface: in its constructor, which runs for every widget of the kind.
#pragma once

#include <QAccessible>

namespace common {

// Installs `factory` the first time it is given; later calls with the same factory change nothing, so
// that a screen reader's question does not pass through one factory again and again.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace common
