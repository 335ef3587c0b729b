// The colours of the game's windows, set explicitly so that a dark desktop theme never puts light text
// on the grey of a window.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace memory {

inline const QColor WindowGrey(192, 192, 192);

inline void paintWindowColours(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, WindowGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Button, WindowGrey);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace memory
