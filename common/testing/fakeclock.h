// A clock for tests that only moves when the test moves it, from outside a wait or from inside one.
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

} // namespace common::testing
