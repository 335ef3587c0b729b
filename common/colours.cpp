// Only the window and window-text roles change; the background is filled, since a plain widget shows
// its parent's ground instead.
#include "common/colours.h"

#include <QPalette>
#include <QWidget>

namespace common {

void paintColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace common
