// A clock for race tests: every reading is a second after the one before, so each wait of the race is
// over as soon as it has let the pending events through once, and a whole race runs at once. A wait
// reads the clock exactly twice, so the test can act at the start of the n-th wait.
#pragma once

#include "common/clock.h"

#include <functional>

namespace mirabow::testing {

class QuickClock final : public common::Clock {
public:
    double seconds() const override
    {
        ++readings;
        if (readings % 2 == 1 && atWait)
            atWait((readings + 1) / 2);
        now += 1.0;
        return now;
    }

    int waits() const { return (readings + 1) / 2; }

    // Called at the start of each wait with its number, counted from 1.
    std::function<void(int wait)> atWait;

private:
    mutable int readings = 0;
    mutable double now = 0.0;
};

} // namespace mirabow::testing
