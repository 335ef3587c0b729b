// Remembers the factories already installed, so each is installed once however many widgets ask: Qt's
// documentation promises no such thing for a factory given twice, though Qt 6.4 happens to keep one.
#include "common/accessiblefactory.h"

#include <QList>

namespace common {

void installAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}

} // namespace common
