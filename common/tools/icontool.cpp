// Draws each size on the offscreen platform, so the build needs no display. Paths come from Qt's own
// reading of the command line, which keeps every character whatever the system's code page.
#include "common/tools/icontool.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cstdio>

namespace common::tools {

namespace {

// The largest side a Windows icon file can hold, and the largest icon drawn: a web app manifest asks
// for 512 pixels.
constexpr int LargestWindowsIcon = 256;
constexpr int LargestIcon = 1024;

// Puts the low byte first whatever the machine's own order, as the icon format requires: 32 is
// stored as the bytes 32, 0.
void appendLittleEndian16(QByteArray &out, quint16 value)
{
    const quint16 stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&stored), sizeof stored);
}

void appendLittleEndian32(QByteArray &out, quint32 value)
{
    const quint32 stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&stored), sizeof stored);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncation keeps the tail of a longer old file from surviving, and a short write counts as
    // failure just as a failed open does.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

QByteArray windowIconPixels(const QPixmap &picture)
{
    // The conversion guarantees four bytes a pixel, whatever format the pixmap hands over; the row
    // copy below depends on it.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray pixels;
    // Rows are joined with nothing between them, so a 16-pixel picture gives 16 * 16 * 4 = 1024
    // bytes, the exact length windowIcon() checks for before it accepts one.
    for (int row = 0; row < image.height(); ++row)
        pixels.append(reinterpret_cast<const char *>(image.constScanLine(row)), image.width() * 4);
    return pixels;
}

QByteArray windowsIconFile(const QList<QPixmap> &pictures)
{
    // Every picture is encoded before the header is written, since the directory entries need the
    // lengths of the finished PNGs.
    QList<QByteArray> images;
    for (const QPixmap &picture : pictures) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        images += png;
    }
    // The header, one directory entry per picture (a width or height of 0 means 256), then the data.
    constexpr int HeaderSize = 6;
    constexpr int EntrySize = 16;
    QByteArray out;
    appendLittleEndian16(out, 0);
    // Type 1 marks the file as an icon rather than a cursor.
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, quint16(pictures.size()));
    // The data starts right after the directory: with two pictures at 6 + 2 * 16 = 38, and if the
    // first PNG has 500 bytes, the second starts at 538.
    quint32 offset = HeaderSize + EntrySize * quint32(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const int side = pictures[i].width();
        out.append(char(side >= 256 ? 0 : side));
        out.append(char(side >= 256 ? 0 : side));
        out.append(char(0)); // no palette
        out.append(char(0));
        appendLittleEndian16(out, 1);  // colour planes
        appendLittleEndian16(out, 32); // bits per pixel
        appendLittleEndian32(out, quint32(images[i].size()));
        appendLittleEndian32(out, offset);
        offset += quint32(images[i].size());
    }
    // Must keep the order of the directory loop, or the offsets recorded there would point at the
    // wrong pictures.
    for (const QByteArray &image : images)
        out += image;
    return out;
}

// Returns 2 for a bad command line, 1 when an icon cannot be drawn at its size or written, and 0
// on success. `draw` is called only once the application object exists, which QPixmap needs.
int writeIconTree(int argc, char *argv[], QPixmap (*draw)(int size))
{
    // Has to come before the application object, which picks its platform plugin while it is being
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QList<int> sizes;
    // Arguments 1 and 2 are the root and the name. All sizes are checked before any drawing, so a
    // bad one leaves no files behind.
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int size = arguments[i].toInt(&isNumber);
        if (!isNumber || size < 1 || size > LargestIcon) {
            std::fprintf(stderr, "%s: %s is no icon size (1 to %d pixels)\n", qPrintable(arguments[0]),
                         qPrintable(arguments[i]), LargestIcon);
            return 2;
        }
        sizes += size;
    }
    // Also guards the indexing below: a size can only come from argument 3 onwards, so a non-empty
    // list means the root and name are present.
    if (sizes.isEmpty()) {
        std::fprintf(stderr, "usage: %s <icon-root> <icon-name> <size>...\n", qPrintable(arguments.value(0)));
        return 2;
    }
    const QDir root(arguments[1]);
    const QString &name = arguments[2];
    QList<QPixmap> pictures;
    for (const int size : sizes) {
        // Both places take the same number: 48 gives 48x48/apps.
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = root.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QPixmap pixmap = draw(size);
        // The order matters: the folder must exist before either file is saved into it, and a
        // picture of the wrong size is refused before anything is written for it. Sizes already
        // finished stay on disk after a failure.
        if (pixmap.size() != QSize(size, size) || !root.mkpath(folder) || !pixmap.save(path, "PNG") ||
            !writeFile(root.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".argb32")),
                       windowIconPixels(pixmap))) {
            std::fprintf(stderr, "%s: cannot write the %d-pixel icon to %s\n", qPrintable(arguments[0]), size,
                         qPrintable(path));
            return 1;
        }
        // Of the sizes 48 and 512, both get their own files but only 48 goes into the .ico.
        if (size <= LargestWindowsIcon)
            pictures += pixmap;
    }
    const QString iconFile = root.filePath(name + QStringLiteral(".ico"));
    if (!writeFile(iconFile, windowsIconFile(pictures))) {
        std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(arguments[0]), qPrintable(iconFile));
        return 1;
    }
    return 0;
}

} // namespace common::tools
