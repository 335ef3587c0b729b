// Build tool: writes our mine picture as a 16-colour BMP file to the path it is given. The path comes
// from Qt's own reading of the command line, which keeps every character whatever the system's code page.
#include "bomb/minepicture.h"

#include <QCoreApplication>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: makeminepicture <output.bmp>\n");
        return 2;
    }
    // The sixteen standard colours; the mine uses black, white, red and dark red of them.
    const QList<QRgb> palette{qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                              qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                              qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                              qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    const QImage picture =
        bomb::paintMine().convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    const QString &path = arguments[1];
    if (!picture.save(path, "BMP")) {
        std::fprintf(stderr, "makeminepicture: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
