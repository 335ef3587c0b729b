// The window icon from the drawn sizes in the resources, kept as bare pixels: an image file there
// would have Qt's image reader load libpng and look through every image plugin at each start.
#include "common/windowicon.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstring>

namespace common {

QIcon windowIcon()
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/window-icon"));
    for (const QFileInfo &picture : folder.entryInfoList(QDir::Files)) {
        const int side = picture.baseName().toInt();
        const QByteArray pixels = QResource(picture.filePath()).uncompressedData();
        if (side < 1 || pixels.size() != qsizetype(side) * side * 4)
            continue;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < side; ++row)
            std::memcpy(image.scanLine(row), pixels.constData() + qsizetype(row) * side * 4, side * 4);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace common
