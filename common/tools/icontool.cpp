// Draws each size on the offscreen platform, so the build needs no display.
#include "icontool.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace common::tools {

int writeIconTree(int argc, char *argv[], QPixmap (*draw)(int size))
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon-root> <icon-name>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : IconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = root.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QPixmap pixmap = draw(size);
        if (pixmap.size() != QSize(size, size) || !root.mkpath(folder) || !pixmap.save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write the %d-pixel icon to %s\n", argv[0], size,
                         qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace common::tools
