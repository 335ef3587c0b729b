// The offscreen platform reads its screens from a JSON file named in the platform's options. The file
// is made in the working folder and named without its folder: the options are split at colons, so a
// Windows path with its drive letter would be cut short.
#include "common/testing/offscreenscreen.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

namespace common::testing {

void useOffscreenScreen(QSize physicalSize, qreal scaleFactor)
{
    static std::unique_ptr<QTemporaryFile> config;
    config =
        std::make_unique<QTemporaryFile>(QDir::current().filePath(QStringLiteral("offscreen-XXXXXX.json")));
    if (!config->open()) {
        std::fprintf(stderr, "cannot write the offscreen screen's configuration\n");
        return;
    }
    config->write(
        QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "small", "x": 0, "y": 0,)"
                       R"( "width": %1, "height": %2, "logicalDpi": 96}]})")
            .arg(physicalSize.width())
            .arg(physicalSize.height())
            .toUtf8());
    config->flush();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFileInfo(config->fileName()).fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scaleFactor));
}

} // namespace common::testing
