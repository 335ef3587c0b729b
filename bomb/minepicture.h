// The mine picture that marks the mine which ended a game: read from "..\Drevanto遊戲\3.bmp" under
// the current directory, with our own picture drawn in code wherever that file is missing or
// unreadable. The same drawing makes the shipped file at build time.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace bomb {

// The picture's path from the current directory, written with backslashes, which are read as
// separators on systems that use "/".
QString minePicturePath();

// Our mine: a black ball with spikes and a glint on red, 21 by 21 pixels (one cell with its edges),
// drawn at `devicePixelRatio` device pixels per pixel.
QImage paintMine(qreal devicePixelRatio = 1.0);

// The picture file's pixels, or a null image when the file is missing or unreadable.
QImage readMinePicture(const QString &path);

// The picture at a pixel ratio: the file's pixels enlarged whole on a scaled desktop, or for a null
// image our own mine drawn at that ratio. It is the file's size in window pixels, or 21 by 21 for ours.
QPixmap minePicture(const QImage &file, qreal devicePixelRatio);

} // namespace bomb
