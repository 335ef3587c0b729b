// Build tool: the installer's own pictures, made of the five games' icons as the build drew them, so the
// installer shows the games it installs. It writes the installer and uninstaller icon (the five
// icons laid as the five spots of a die, at every size up to 256 pixels), the tall picture of the
// welcome and finish pages and the small one of the other pages' headers, both drawn at twice the size
// the pages show them at 100%, so they stay sharp on a desktop scaled to 200%.
//
// usage: makeinstallerart <output folder> <game icon, 256 pixels PNG>...
#include "common/tools/icontool.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <cstdio>

namespace {

// The installer pages' two pictures at twice their 100% sizes (164 by 314 and 150 by 57 pixels).
constexpr QSize WelcomeSize(328, 628);
constexpr QSize HeaderSize(300, 114);

// The five spots of a die, as fractions of the side: each icon's centre, the middle one last, on top.
constexpr QPointF DieSpots[] = {{0.23, 0.23}, {0.77, 0.23}, {0.23, 0.77}, {0.77, 0.77}, {0.5, 0.5}};

QPixmap dieOfIcons(const QList<QImage> &icons, int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal iconSide = side * 0.44;
    for (int i = 0; i < icons.size() && i < 5; ++i) {
        const QPointF centre(DieSpots[i].x() * side, DieSpots[i].y() * side);
        painter.drawImage(QRectF(centre - QPointF(iconSide / 2, iconSide / 2), QSizeF(iconSide, iconSide)),
                          icons[i]);
    }
    return picture;
}

// The welcome and finish pages' picture: the icons one above the other on a blue ground, as a column
// beside the page's text.
QImage welcomePicture(const QList<QImage> &icons)
{
    QImage picture(WelcomeSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient ground(0, 0, 0, WelcomeSize.height());
    ground.setColorAt(0, QColor(0, 0, 160));
    ground.setColorAt(1, QColor(0, 96, 192));
    painter.fillRect(picture.rect(), ground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = 96;
    const int gap = (WelcomeSize.height() - side * int(icons.size())) / (int(icons.size()) + 1);
    for (int i = 0; i < icons.size(); ++i) {
        const QRect place((WelcomeSize.width() - side) / 2, gap + i * (side + gap), side, side);
        painter.drawImage(place, icons[i]);
    }
    return picture;
}

// The headers' picture: the icons side by side on the header's white.
QImage headerPicture(const QList<QImage> &icons)
{
    QImage picture(HeaderSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = 52;
    const int step = (HeaderSize.width() - 8) / int(icons.size());
    for (int i = 0; i < icons.size(); ++i)
        painter.drawImage(QRect(8 + i * step, (HeaderSize.height() - side) / 2, side, side), icons[i]);
    return picture;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: makeinstallerart <output folder> <game icon PNG>...\n");
        return 2;
    }
    QList<QImage> icons;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        QImage icon(arguments[i]);
        if (icon.isNull()) {
            std::fprintf(stderr, "makeinstallerart: cannot read %s\n", qPrintable(arguments[i]));
            return 1;
        }
        icons += icon;
    }
    const QDir out(arguments[1]);
    QList<QPixmap> sizes;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        sizes += dieOfIcons(icons, side);
    const bool written = writeFile(out.filePath(QStringLiteral("installer.ico")),
                                   common::tools::windowsIconFile(sizes)) &&
                         welcomePicture(icons).save(out.filePath(QStringLiteral("welcome.bmp")), "BMP") &&
                         headerPicture(icons).save(out.filePath(QStringLiteral("header.bmp")), "BMP");
    if (!written) {
        std::fprintf(stderr, "makeinstallerart: cannot write into %s\n", qPrintable(out.path()));
        return 1;
    }
    return 0;
}
