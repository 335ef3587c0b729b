// The games name their fonts as a Traditional Chinese Windows does ("新細明體", "細明體", "金梅浪漫體",
// "MS Sans Serif", "Arial", "System", "VoyLCD"); these are mapped to faces that are installed, with
// Traditional Chinese text in a Ming face rather than whatever the system would pick.
#pragma once

#include <QFont>
#include <QString>

namespace common {

// Windows' character set 136: Traditional Chinese (Big5).
inline constexpr int ChineseBig5Charset = 136;

// Call once after the QApplication exists and before any widget is made. A name that is installed
// keeps its own face; only missing names are substituted. Also makes the Ming face the default font
// of message boxes and menus, as on a Traditional Chinese desktop.
void installFontSubstitutes();

// The font of a control by its Windows name; a name that is missing comes after the installed faces
// that stand for it. With the Chinese character set, Han text that the named face lacks is drawn
// in the Ming face.
QFont windowsFont(const QString &family, qreal points, bool bold = false, int charset = 0);

} // namespace common
