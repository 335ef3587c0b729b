// Remembers the factories already installed, so each is installed once however many widgets ask.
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
