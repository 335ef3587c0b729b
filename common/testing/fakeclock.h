// Clocks for tests: one a test moves by hand, one that moves by itself a little at every reading so
// that a timed wait ends after a few turns of the event loop without real time passing.
#pragma once

#include "common/clock.h"

namespace common::testing {

class FakeClock final : public Clock {
public:
    double seconds() const override { return now; }
    void advance(double by) { now += by; }

private:
    double now = 0.0;
};

class SteppingClock final : public Clock {
public:
    explicit SteppingClock(double step) : step(step) {}
    double seconds() const override { return now += step; }
    int readings() const { return static_cast<int>(now / step + 0.5); }

private:
    double step;
    mutable double now = 0.0;
};

} // namespace common::testing
