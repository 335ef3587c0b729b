// The colours of the game's windows, set explicitly so that a dark desktop theme never puts light text
// on the grey of a window.
#pragma once

#include "common/colours.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace memory {

inline const QColor WindowGrey(192, 192, 192);

inline void paintWindowColours(QWidget *widget)
{
    // The buttons and the text boxes too, which the window's own colours do not reach.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, WindowGrey);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
    common::paintColours(widget, WindowGrey, Qt::black);
}

} // namespace memory
