// The random source the shipped programs use.
#include "common/randomsource.h"

#include <chrono>

namespace common {

SystemRandom::SystemRandom()
{
    reseedFromClock();
}

double SystemRandom::next()
{
    return static_cast<double>(engine() >> 11) * 0x1p-53; // 53 random bits: 0 up to just below 1
}

void SystemRandom::reseedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine.seed(static_cast<std::uint64_t>(now));
}

} // namespace common
