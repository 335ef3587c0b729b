// Number texts as the games show them, and the reading of a leading number from a line of text.
#pragma once

#include <QString>
#include <QStringView>

namespace common {

// A blank before a zero or positive number, a bare minus sign before a negative one: " 0", " 12", "-1".
QString paddedNumber(qint64 value);

// Plain decimal text without the blank: "0", "12", "-1".
QString plainNumber(qint64 value);

// The number at the start of a text: leading blanks are skipped, then an optional sign, digits and an
// optional decimal fraction; reading stops at the first character that cannot continue the number.
// A text without digits reads as 0. Very long digit runs give a large (or infinite) value, never a wrap.
double leadingNumber(QStringView text);

} // namespace common
