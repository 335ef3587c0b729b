// MEMORY_TITLE and MEMORY_VERSION come from the CMake project.
#include "memory/buildsettings.h"

#include <QCoreApplication>

namespace memory {

QString programTitle()
{
    return QStringLiteral(MEMORY_TITLE);
}

void applyBuildSettings()
{
    QCoreApplication::setApplicationName(programTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral(MEMORY_VERSION));
}

} // namespace memory
