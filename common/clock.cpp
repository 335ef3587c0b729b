// The timed wait: pending events first, then a sleep in the event dispatcher until the next event or
// the deadline, until the clock says the time is up.
#include "common/clock.h"

#include "common/ending.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace common {

namespace {
// A longer wait sleeps in several steps.
constexpr double LongestSleepMilliseconds = 24 * 3600 * 1000;
} // namespace

WaitResult TimedWait::wait(double seconds, const QObject *owner) const
{
    const QPointer<const QObject> alive(owner);
    const auto interrupted = [&] {
        return (owner && !alive) || ending.isEnding() || QCoreApplication::closingDown();
    };

    const double start = clock.seconds();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (interrupted())
            return WaitResult::Interrupted;
        // Events posted during that pass are handled now, not in the sleep below: Qt's Windows
        // dispatcher delivers them at the start of a sleeping pass and sleeps on regardless, so one
        // whose wake-up message that pass already took (a timer's, say) would wait for the next.
        QCoreApplication::sendPostedEvents();
        if (interrupted())
            return WaitResult::Interrupted;
        const double left = seconds - (clock.seconds() - start);
        if (!(left >= 0.0)) // a wait of no number of seconds is over at once
            return WaitResult::Elapsed;
        // One millisecond past the deadline, so that "more than" the time has passed when it fires;
        // clamped before the conversion, as a very long wait has no int of milliseconds.
        const double milliseconds = std::min(std::ceil(left * 1000.0) + 1.0, LongestSleepMilliseconds);
        wake.start(static_cast<int>(milliseconds));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (interrupted())
            return WaitResult::Interrupted;
    }
}

} // namespace common
