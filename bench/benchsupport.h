// What the benchmark programs share: the quick single run CTest asks for, timing a step apart from its
// untimed preparation, and the processor share of a stretch of real time (for the paced runs).
#pragma once

#include "common/testing/processortime.h"

#include <QElapsedTimer>
#include <QTest>
#include <QtGlobal>

namespace bench {

// CTest runs every benchmark once, only to keep it building and working; scripts/bench runs them in full.
inline bool quick()
{
    return qEnvironmentVariableIsSet("BENCH_QUICK");
}

// Reports the mean of `count` timed steps that took `nanoseconds` together as the benchmark's result.
// Qt Test rounds the result to two digits, so it is also printed to three decimals (in µs below 0.01 ms) as a
// "FIGURE" line.
inline void reportMean(qint64 nanoseconds, int count)
{
    const double milliseconds = double(nanoseconds) / qMax(count, 1) / 1e6;
    QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
    if (milliseconds >= 0.01)
        qInfo("FIGURE: %s: %.3f ms (mean of %d)", QTest::currentTestFunction(), milliseconds, count);
    else
        qInfo("FIGURE: %s: %.3f µs (mean of %d)", QTest::currentTestFunction(), milliseconds * 1e3, count);
}

// Runs `prepare` then `step` `rounds` times (once when quick) and reports the mean time of `step` alone,
// for steps whose preparation costs more than the step itself.
template <typename Prepare, typename Step> void timeStep(int rounds, Prepare prepare, Step step)
{
    if (quick())
        rounds = 1;
    qint64 nanoseconds = 0;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        nanoseconds += timer.nsecsElapsed();
    }
    reportMean(nanoseconds, rounds);
}

// The largest share of the processor, in percent, that a paced run may take while it sleeps between
// its steps. Under Wine every call into the window system is a round trip to Wine's server: an idle
// pass of the event loop costs 30 µs of processor time there against 2 µs on Linux, a sleep of 11 ms
// 0.27 ms against 0.07 ms, and a whole race of Mirabow 3.5 to 5% of its time. A spinning wait would
// still take most of the processor.
inline double cpuShareCeiling()
{
    return common::testing::underWine() ? 10.0 : 5.0;
}

struct CpuShare {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double percent() const { return wallSeconds > 0 ? 100.0 * cpuSeconds / wallSeconds : 0.0; }
};

// The processor time `work` takes against the wall time it lasts, printed as a "FIGURE" line that
// scripts/bench collects.
template <typename Work> CpuShare cpuShareOf(const char *what, Work work)
{
    CpuShare share;
    const double cpuBefore = common::testing::processorSeconds();
    QElapsedTimer wall;
    wall.start();
    work();
    share.wallSeconds = wall.nsecsElapsed() / 1e9;
    share.cpuSeconds = common::testing::processorSeconds() - cpuBefore;
    qInfo("FIGURE: %s: CPU %.1f ms over %.3f s wall = %.2f%%", what, share.cpuSeconds * 1e3,
          share.wallSeconds, share.percent());
    return share;
}

} // namespace bench
