// The mine is drawn pixel by pixel from distances to its centre, so it needs no painter or fonts and
// can be made by the build tool before any window exists.
#include "bomb/minepicture.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace bomb {

namespace {

constexpr int MineSize = 21;

QRgb mineColourAt(double x, double y)
{
    const double dx = x - MineSize / 2.0;
    const double dy = y - MineSize / 2.0;
    const double distance = std::hypot(dx, dy);
    if (std::hypot(dx + 2.0, dy + 2.0) <= 1.6)
        return qRgb(255, 255, 255); // glint
    if (distance <= 5.6)
        return qRgb(0, 0, 0); // the ball
    const bool straightSpike =
        (std::abs(dx) <= 0.8 && std::abs(dy) <= 8.6) || (std::abs(dy) <= 0.8 && std::abs(dx) <= 8.6);
    const bool slantedSpike = (std::abs(dx - dy) <= 1.1 || std::abs(dx + dy) <= 1.1) && distance <= 7.6;
    if (straightSpike || slantedSpike)
        return qRgb(0, 0, 0);
    if (x < 1.0 || y < 1.0 || x >= MineSize - 1.0 || y >= MineSize - 1.0)
        return qRgb(128, 0, 0); // a dark rim sets the picture off from the field
    return qRgb(255, 0, 0);
}

} // namespace

QString minePicturePath()
{
    QString path = QStringLiteral("..\\Drevanto遊戲\\3.bmp");
    if (QDir::separator() == QLatin1Char('/'))
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QImage paintMine(qreal devicePixelRatio)
{
    const int side = static_cast<int>(std::lround(MineSize * devicePixelRatio));
    QImage image(side, side, QImage::Format_RGB32);
    for (int py = 0; py < side; ++py) {
        for (int px = 0; px < side; ++px)
            image.setPixel(px, py,
                           mineColourAt((px + 0.5) / devicePixelRatio, (py + 0.5) / devicePixelRatio));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage readMinePicture(const QString &path)
{
    QImage image;
    if (QFileInfo(path).isFile())
        image.load(path);
    return image;
}

QPixmap minePicture(const QImage &file, qreal devicePixelRatio)
{
    if (file.isNull())
        return QPixmap::fromImage(paintMine(devicePixelRatio));
    // A bitmap keeps its square pixels on a scaled desktop rather than being smoothed into a blur.
    const QSize logical = file.size();
    QImage scaled = file.scaled(logical * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(scaled);
}

} // namespace bomb
