// The leading-number reader and the go-to answer on any text, read from the bytes as UTF-8 or as raw
// UTF-16 (so unpaired surrogates and every code unit come up). The value is never NaN, text after the
// number never changes it, blanks before it never do, and the go-to answer is a level or 0.
#include "fuzz/fuzzinput.h"

#include "box_pushing/puzzle.h"

#include "common/numbertext.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const bool wide = input.byte() & 1;
    QString text;
    if (wide) {
        text.resize(qsizetype(input.left() / 2));
        std::memcpy(text.data(), input.rest(), size_t(text.size()) * sizeof(QChar));
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char *>(input.rest()), qsizetype(input.left()));
    }

    const double value = common::leadingNumber(text);
    FUZZ_CHECK(!std::isnan(value));
    FUZZ_CHECK(common::leadingNumber(text + QStringLiteral("x1")) == value);
    FUZZ_CHECK(common::leadingNumber(QStringLiteral(" \t ") + text) == value);
    if (!text.isEmpty() && text[0] != u' ' && text[0] != u'\t' && text[0] != u'+' && text[0] != u'-' &&
        text[0] != u'.' && (text[0] < u'0' || text[0] > u'9'))
        FUZZ_CHECK(value == 0.0);

    const int level = kellisto::levelFromAnswer(text);
    FUZZ_CHECK(level == 0 || (level >= kellisto::FirstLevel && level <= kellisto::LastLevel));
    if (level != 0)
        FUZZ_CHECK(std::fabs(value - level) <= 0.5);
    return 0;
}
