// The one wait a game's rules have pending at a time (a race's next step, a mismatched pair on show):
// the rules start it and are called back from the event loop once it is over, so no handler ever waits
// inside itself. Games take it by reference so a test can end each wait when it likes.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace common {

class Timer {
public:
    virtual ~Timer() = default;
    // Calls `elapsed` once, from the event loop and never from inside start(), when more than `seconds`
    // have passed; a wait already pending is dropped. A wait of no number of seconds, or of less than
    // none, is over at the event loop's next turn.
    virtual void start(double seconds, std::function<void()> elapsed) = 0;
    // Drops the pending wait, if there is one: its call never comes.
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// On a precise QTimer, which sleeps in the event loop until it is due. A system timer may fire a part
// of a millisecond early (Windows' multimedia timers do): a wait that finds its time not yet over when
// it fires sleeps again for the rest, on the monotonic clock.
class SystemTimer final : public Timer {
public:
    SystemTimer();
    void start(double seconds, std::function<void()> elapsed) override;
    void stop() override;
    bool isActive() const override { return timer.isActive(); }

    // The whole milliseconds QTimer is given for a wait of `seconds`: one past the time, so that more
    // than the time has passed when it fires, within the range QTimer takes.
    static int intervalFor(double seconds);

private:
    void fired();

    QTimer timer;
    QElapsedTimer clock; // since the wait started
    double length = 0.0; // of the wait, in seconds
    std::function<void()> call;
};

} // namespace common
