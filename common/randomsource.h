// The games' source of chance: uniform values in [0, 1), reseeded from the clock when a game says so.
// Games take it by reference so a test can script every draw.
#pragma once

#include <cstdint>
#include <random>

namespace common {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value uniform in [0, 1).
    virtual double next() = 0;
    virtual void reseedFromClock() = 0;

    // The integer part of n times a fresh value: 0 to n - 1 for any n > 0, even from a source that
    // strays outside [0, 1), since callers use it as an index.
    int below(int n)
    {
        const double scaled = n * next();
        if (!(scaled >= 0.0)) // also a NaN
            return 0;
        return scaled >= n ? n - 1 : static_cast<int>(scaled);
    }
};

class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    double next() override;
    void reseedFromClock() override;

private:
    std::mt19937_64 engine;
};

} // namespace common
