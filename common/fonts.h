// The games name their fonts as a Traditional Chinese Windows does ("新細明體", "細明體", "金梅浪漫體",
// "MS Sans Serif", "Arial", "System", "VoyLCD"); these are mapped to faces that are installed, with
// Traditional Chinese text in a Ming face rather than whatever the system would pick. In another
// language the Chinese names stand for the faces of its script: the Simplified forms of the Ming and
// Kai faces for Simplified Chinese, a sans-serif and a serif face for languages in Latin letters.
#pragma once

#include <QFont>
#include <QString>

namespace common {

// Windows' character set 136: Traditional Chinese (Big5).
inline constexpr int ChineseBig5Charset = 136;

// Call after the QApplication exists and before any widget is made, with the language the texts are
// in (as common/language.h names it; empty for the original texts); a later call replaces the
// earlier one's faces. A name that is installed keeps its own face; only missing names are
// substituted. Also makes the Ming face (or what stands for it) the default font of message boxes
// and menus, as on a Traditional Chinese desktop.
void installFontSubstitutes(const QString &language = {});

// The font of a control by its Windows name; a name that is missing comes after the installed faces
// that stand for it. With the Chinese character set, Han text that the named face lacks is drawn
// in the Ming face.
QFont windowsFont(const QString &family, qreal points, bool bold = false, int charset = 0);

} // namespace common
