// The shipped level file, for the tests that play or solve its levels: read from the source tree
// (KELLISTO_MAP_DAT, set by the build) through the game's own reader.
#pragma once

#include "box_pushing/levelfile.h"

#include <QString>
#include <QStringList>

namespace kellisto::testing {

// Every line of the shipped level file, as the game's reader streams them.
inline QStringList shippedLines()
{
    QStringList lines;
    QString line;
    for (const auto source = LevelFile({QStringLiteral(KELLISTO_MAP_DAT)}).open();
         source && source->readLine(line);)
        lines << line;
    return lines;
}

} // namespace kellisto::testing
