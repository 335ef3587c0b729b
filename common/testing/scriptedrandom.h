// A random source for tests: the scripted values first, in order, then a fixed pseudo-random sequence
// from a seed, so that any draw can be forced and any run replayed.
#pragma once

#include "common/randomsource.h"

#include <QList>

namespace common::testing {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> script = {}, quint64 seed = 1);

    double next() override;
    void reseedFromClock() override { ++reseeds; }

    void append(const QList<double> &values) { script += values; }
    int drawCount() const { return draws; }
    int reseedCount() const { return reseeds; }

private:
    QList<double> script;
    std::mt19937_64 fallback;
    int draws = 0;
    int reseeds = 0;
};

} // namespace common::testing
