// A clock that never goes back, and the timed wait that keeps the window live while a handler paces
// itself (a race step, a card shown for half a second).
#pragma once

#include <QElapsedTimer>

class QObject;

namespace common {

class Ending;

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start, with sub-second resolution; never decreases.
    virtual double seconds() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock() { timer.start(); }
    double seconds() const override { return timer.nsecsElapsed() / 1e9; }

private:
    QElapsedTimer timer;
};

enum class WaitResult {
    Elapsed,     // more than the asked time has passed
    Interrupted, // the owner was destroyed or the program is ending: the caller must stop at once
};

class TimedWait {
public:
    TimedWait(const Clock &clock, const Ending &ending) : clock(clock), ending(ending) {}

    // Handles events (repaints, clicks, timers) until more than `seconds` have passed on the clock.
    // Between events the thread sleeps until the next event or the deadline; it never spins.
    // `owner`, when given, is the object whose handler waits: its destruction interrupts the wait.
    WaitResult wait(double seconds, const QObject *owner = nullptr) const;

private:
    const Clock &clock;
    const Ending &ending;
};

} // namespace common
