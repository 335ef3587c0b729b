// Build tool: writes our mine picture as a 16-colour BMP file to the path it is given.
#include "minepicture.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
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
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!picture.save(path, "BMP")) {
        std::fprintf(stderr, "makeminepicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
