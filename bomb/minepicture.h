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

// The picture file when it can be read (its pixels enlarged whole on a scaled desktop), else our own
// mine drawn at the screen's pixel ratio. It is the file's size in window pixels, or 21 by 21 for ours.
QPixmap loadMinePicture(const QString &path, qreal devicePixelRatio);

} // namespace bomb
