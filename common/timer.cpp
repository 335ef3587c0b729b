// The system's timer: a single-shot precise QTimer whose timeout makes the pending call once the wait's
// time is over on the monotonic clock.
#include "common/timer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace common {

SystemTimer::SystemTimer()
{
    timer.setSingleShot(true);
    // A coarse timer may fire up to 5% early, and on Windows rounds short waits up to the system's
    // 15.6 ms tick, which would slow a race's 0.01 s steps by half.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { fired(); });
}

void SystemTimer::fired()
{
    const double left = length - clock.nsecsElapsed() / 1e9;
    if (left >= 0.0) {
        timer.start(intervalFor(left));
        return;
    }
    // Taken out first, since the call may start the next wait.
    if (const std::function<void()> elapsed = std::exchange(call, nullptr))
        elapsed();
}

int SystemTimer::intervalFor(double seconds)
{
    if (!(seconds >= 0.0)) // also a NaN
        return 0;
    // Clamped before the conversion: a very long wait has no int of milliseconds.
    return static_cast<int>(std::min(std::ceil(seconds * 1000.0) + 1.0, double(INT_MAX)));
}

void SystemTimer::start(double seconds, std::function<void()> elapsed)
{
    call = std::move(elapsed);
    length = seconds;
    clock.start();
    timer.start(intervalFor(seconds));
}

void SystemTimer::stop()
{
    timer.stop();
    call = nullptr;
}

} // namespace common
