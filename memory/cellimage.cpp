// A click is a left press and release inside the image box.
#include "memory/cellimage.h"

#include "common/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace memory {

namespace {

// A screen reader announces a cell as a picture with its name (its place, and its face once turned).
QAccessibleInterface *cellAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(CellImage::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

CellImage::CellImage(QWidget *parent) : QLabel(parent)
{
    // Before the window names the cell, or the plain label interface is already made.
    common::installAccessibleFactory(cellAccessible);
}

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
