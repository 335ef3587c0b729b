// MEMORY_TITLE and MEMORY_VERSION come from the CMake project.
#include "memory/buildsettings.h"

#include <QCoreApplication>

namespace memory {

void applyBuildSettings()
{
    QCoreApplication::setApplicationName(QStringLiteral(MEMORY_TITLE));
    QCoreApplication::setApplicationVersion(QStringLiteral(MEMORY_VERSION));
}

} // namespace memory
