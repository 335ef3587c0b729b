// The window icon from the drawn sizes in the resources.
#include "common/windowicon.h"

#include <QDir>
#include <QFileInfo>

namespace common {

QIcon windowIcon()
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/window-icon"));
    for (const QFileInfo &picture : folder.entryInfoList(QDir::Files)) {
        const int size = picture.baseName().toInt();
        icon.addFile(picture.filePath(), QSize(size, size));
    }
    return icon;
}

} // namespace common
