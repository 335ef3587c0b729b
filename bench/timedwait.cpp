// The processor cost of the shared timed wait with the real clock, in the two shapes the games pace
// themselves with: a run of steps of just over a hundredth of a second followed by a pause of 0.3 s,
// and one pause of just over half a second. The wait must sleep between events, so its share of the
// processor stays far under the ceiling of benchsupport.h. A game's own paced runs (with their drawing)
// are measured in its benchmark program with the same helper.
#include "bench/benchsupport.h"

#include "common/clock.h"
#include "common/ending.h"

#include <QTest>

using common::SteadyClock;
using common::TimedWait;
using common::WaitResult;

class BenchTimedWait : public QObject {
    Q_OBJECT

private slots:
    void cpuShareOfWaits_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("stepSeconds");
        QTest::addColumn<double>("finalSeconds");
        QTest::newRow("100 steps of 0.011 s, then 0.3 s") << 100 << 0.011 << 0.3;
        QTest::newRow("one pause of 0.51 s") << 0 << 0.0 << 0.51;
    }
    void cpuShareOfWaits()
    {
        QFETCH(int, steps);
        QFETCH(double, stepSeconds);
        QFETCH(double, finalSeconds);
        if (bench::quick())
            steps = qMin(steps, 3);
        const SteadyClock clock;
        const common::AppEnding ending;
        const TimedWait wait(clock, ending);
        bool allElapsed = true;
        const bench::CpuShare share = bench::cpuShareOf(QTest::currentDataTag(), [&] {
            for (int step = 0; step < steps; ++step)
                allElapsed &= wait.wait(stepSeconds) == WaitResult::Elapsed;
            allElapsed &= wait.wait(finalSeconds) == WaitResult::Elapsed;
        });
        QVERIFY(allElapsed);
        QVERIFY(share.wallSeconds > steps * stepSeconds + finalSeconds);
        QVERIFY2(share.percent() < bench::cpuShareCeiling(),
                 qPrintable(QStringLiteral("%1% of the processor").arg(share.percent())));
    }
};

QTEST_GUILESS_MAIN(BenchTimedWait)
#include "timedwait.moc"
