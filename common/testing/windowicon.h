// For tests: a window's icon against the game's own icon drawing, size by size, so that the pictures
// the build drew into the resources can never drift from the code that draws them.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

namespace common::testing {

// The sizes at which `icon` does not show exactly what `draw` paints; empty when every size matches.
// Each of `sizes` must be among the icon's own.
template <typename Draw> QString iconMismatches(const QIcon &icon, Draw draw, const QList<int> &sizes)
{
    QString mismatches;
    for (const int size : sizes) {
        const auto asShown = [](const QPixmap &pixmap) {
            return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        };
        if (!icon.availableSizes().contains(QSize(size, size)) ||
            asShown(icon.pixmap(size)) != asShown(draw(size)))
            mismatches += QStringLiteral(" %1").arg(size);
    }
    return mismatches;
}

} // namespace common::testing
