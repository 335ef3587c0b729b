// The language a game speaks: chosen from the system's user-interface languages, with the game's own
// translation and Qt's for it installed, and the faces that suit its script. A language is named as
// the translations are ("en", "zh_CN"); the empty name is the original Traditional Chinese texts.
#pragma once

#include <QString>
#include <QStringList>

namespace common {

// The first of `uiLanguages` (as QLocale::uiLanguages() lists them) that the game speaks: Traditional
// Chinese (zh-TW, zh-HK, zh-MO, zh-Hant) in the original texts, Simplified Chinese (zh-CN, zh-SG,
// zh-Hans, a plain zh) as "zh_CN", or another language among `translated`. A system whose languages
// include none of them gets English; the C or POSIX locale, where no language was chosen, gets the
// original texts.
QString chooseLanguage(const QStringList &uiLanguages, const QStringList &translated);

// The languages `game` has a translation of among the program's resources.
QStringList translatedLanguages(const QString &game);

// Installs `game`'s translation into `language` and Qt's own for it, in place of those an earlier call
// installed, and the faces for its script. Call after the QApplication exists and before any widget is
// made.
void installLanguage(const QString &game, const QString &language);

// Chooses the system's language for `game` and installs it; returns its name.
QString installSystemLanguage(const QString &game);

} // namespace common
