// The random source of a scripted player, fed from the fuzzer's bytes: up to `mostDraws - 1` draws in
// [0, 1), then a seed for whatever is drawn after them.
#pragma once

#include "fuzz/fuzzinput.h"

#include "common/testing/scriptedrandom.h"

#include <QList>

namespace fuzz {

inline common::testing::ScriptedRandom scriptedRandom(Input &input, int mostDraws)
{
    QList<double> draws;
    for (int draw = input.below(mostDraws); draw > 0; --draw)
        draws << input.byte() / 256.0;
    return common::testing::ScriptedRandom(draws, input.byte());
}

} // namespace fuzz
