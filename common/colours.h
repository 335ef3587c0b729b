// Setting a widget's own background and text colours, so that a dark desktop theme never puts light
// text on a game's light ground, nor the other way round.
#pragma once

#include <QColor>

class QWidget;

namespace common {

// The widget, and the children that do not set their own, fill their background with `background`
// and write in `text`; its other colours stay as they were.
void paintColours(QWidget *widget, const QColor &background, const QColor &text);

} // namespace common
