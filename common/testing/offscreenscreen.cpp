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

namespace {

// Writes the platform's configuration and names it in QT_QPA_PLATFORM.
void configureScreens(const QByteArray &screensJson)
{
    static std::unique_ptr<QTemporaryFile> config;
    config =
        std::make_unique<QTemporaryFile>(QDir::current().filePath(QStringLiteral("offscreen-XXXXXX.json")));
    if (!config->open()) {
        std::fprintf(stderr, "cannot write the offscreen screens' configuration\n");
        return;
    }
    config->write(R"({"windowFrameMargins": false, "screens": [)" + screensJson + "]}");
    config->flush();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFileInfo(config->fileName()).fileName().toLocal8Bit());
}

} // namespace

void useOffscreenScreen(QSize physicalSize, qreal scaleFactor)
{
    configureScreens(QStringLiteral(R"({"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                    R"( "logicalDpi": 96})")
                         .arg(physicalSize.width())
                         .arg(physicalSize.height())
                         .toUtf8());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scaleFactor));
}

void useOffscreenScreens(const QList<OffscreenScreen> &screens)
{
    QByteArrayList entries;
    for (qsizetype index = 0; index < screens.size(); ++index) {
        const QRect geometry = screens[index].geometry;
        entries += QStringLiteral(R"({"name": "screen%1", "x": %2, "y": %3, "width": %4, "height": %5,)"
                                  R"( "logicalDpi": 96, "dpr": %6})")
                       .arg(index)
                       .arg(geometry.x())
                       .arg(geometry.y())
                       .arg(geometry.width())
                       .arg(geometry.height())
                       .arg(screens[index].pixelRatio)
                       .toUtf8();
    }
    configureScreens(entries.join(", "));
    qputenv("QT_SCALE_FACTOR", "1");
}

} // namespace common::testing
