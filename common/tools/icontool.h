// Build tools: writes a game's icon into a hicolor icon tree at every size the desktop asks for, and
// into one Windows icon file holding every size, from the same drawing code the game's window icon
// uses, so the artwork has one source.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>

namespace common::tools {

// The tool's main: `<tool> <icon-root> <icon-name> <size>...` writes <icon-root>/<N>x<N>/apps/<icon-name>.png
// for every size N (in pixels; the build names them), its pixels as common::windowIcon() reads them
// beside it (<icon-name>.argb32), and <icon-root>/<icon-name>.ico holding those of at most 256 pixels,
// which is all that format holds. Returns the process's exit code.
int writeIconTree(int argc, char *argv[], QPixmap (*draw)(int size));

// A square picture's pixels, row by row, in premultiplied 32-bit ARGB in this machine's byte order:
// a window icon ready to show without an image reader.
QByteArray windowIconPixels(const QPixmap &picture);

// A Windows icon file of the given square pictures (at most 256 pixels each), each stored as PNG.
QByteArray windowsIconFile(const QList<QPixmap> &pictures);

} // namespace common::tools
