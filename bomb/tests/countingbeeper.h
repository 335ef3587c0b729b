// A beeper for tests: it only counts.
#pragma once

#include "bomb/beeper.h"

namespace bomb::testing {

class CountingBeeper final : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

} // namespace bomb::testing
