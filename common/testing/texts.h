// For tests of the games in each language: every text a window shows, whether it is in the window's
// language, and whether it fits its control.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace common::testing {

// Every text shown in `root` and its children: the window title, labels, buttons, group box titles,
// the menus' titles and items, accessible names and descriptions and tool tips. Each is prefixed with
// the objectName of the widget that shows it ("Label1: 次數：").
QStringList shownTexts(const QWidget *root);

// Those of `texts` that hold a character of another language than `language` (as common/language.h
// names it): in English any Han character or full-width sign; in Simplified Chinese any character
// that only Traditional Chinese writes. The original texts are not checked.
QStringList textsInAnotherLanguage(const QStringList &texts, const QString &language);

// The visible labels, buttons and group boxes of `root` whose text does not fit: a one-line text wider
// than its control, or a wrapped one taller, or broken inside a word, each named by objectName with
// its text and the room it lacks; and any two labels or buttons with text whose places overlap.
QStringList textsThatDoNotFit(const QWidget *root);

// Everything wrong with `window` in `language`, one fault a line, empty when all is well: its texts and
// `moreTexts` (those it shows elsewhere, as in a box or to a screen reader) in another language, and
// its texts that do not fit; "no texts" for a window that shows none.
QString languageFaults(const QWidget *window, const QString &language, const QStringList &moreTexts = {});

} // namespace common::testing
