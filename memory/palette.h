// The colours of the game's windows, set explicitly so that a dark desktop theme never puts light text
// on the grey of a form.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace memory {

inline const QColor FormGrey(192, 192, 192);

inline void paintFormColours(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, FormGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Button, FormGrey);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace memory
