// A click is a left press and release inside the label; other presses go on to the widget below.
#include "common/clicklabel.h"

#include "common/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace common {

namespace {

// A picture is announced as a graphic with its name; a text label keeps the plain label interface.
QAccessibleInterface *pictureAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) &&
        static_cast<ClickLabel *>(object)->readAsPicture())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(QWidget *parent, ReadAs readAs) : QLabel(parent), readAs(readAs)
{
    // Before the window names the picture, or the plain label interface is already made.
    if (readAs == ReadAs::Picture)
        installAccessibleFactory(pictureAccessible);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace common
