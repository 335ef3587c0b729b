// A click is a left press and release inside the image box.
#include "cellimage.h"

#include <QMouseEvent>

namespace memory {

void CellImage::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void CellImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace memory
