// Scripted draws, then seeded ones.
#include "common/testing/scriptedrandom.h"

namespace common::testing {

ScriptedRandom::ScriptedRandom(QList<double> script, quint64 seed) : script(std::move(script)), fallback(seed)
{
}

double ScriptedRandom::next()
{
    ++draws;
    if (!script.isEmpty())
        return script.takeFirst();
    // The top 53 of 64 bits fill a double's precision, so the largest draw is 1 - 2^-53, never 1.
    return static_cast<double>(fallback() >> 11) * 0x1p-53;
}

} // namespace common::testing
