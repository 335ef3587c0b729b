// Asks the accessibility layer itself, as a screen reader would, without needing a bus.
#include "common/testing/accessibility.h"

#include <QAccessible>
#include <QWidget>

namespace common::testing {

QStringList controlsWithoutAccessibleName(QWidget *root)
{
    QStringList unnamed;
    for (QWidget *control : root->findChildren<QWidget *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(control->objectName());
    }
    return unnamed;
}

} // namespace common::testing
