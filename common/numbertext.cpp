// Padded and plain number texts, and the leading-number reader used for level headers, typed answers
// and label captions.
#include "common/numbertext.h"

#include <cstdlib>
#include <string>

namespace common {

QString paddedNumber(qint64 value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString plainNumber(qint64 value)
{
    return QString::number(value);
}

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double leadingNumber(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;

    std::string number;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        number += char(text[pos++].unicode());

    bool anyDigit = false;
    while (pos < text.size() && isAsciiDigit(text[pos])) {
        number += char(text[pos++].unicode());
        anyDigit = true;
    }
    if (pos < text.size() && text[pos] == u'.') {
        number += '.';
        ++pos;
        while (pos < text.size() && isAsciiDigit(text[pos])) {
            number += char(text[pos++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    // strtod reads exactly the text built above; the C locale is the default in every program here.
    return std::strtod(number.c_str(), nullptr);
}

} // namespace common
