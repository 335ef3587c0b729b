// The processor cost of the shared timer with the real event loop, in the two shapes the games pace
// themselves with: a run of steps of 0.01 s followed by a wait of 0.3 s, and one wait of half a
// second. Between its waits the event loop sleeps, so the run's share of the processor stays far under
// the ceiling of benchsupport.h. A game's own paced runs (with their drawing) are measured in its
// benchmark program with the same helper.
#include "bench/benchsupport.h"

#include "common/timer.h"

#include <QEventLoop>
#include <QTest>

#include <functional>

class BenchTimer : public QObject {
    Q_OBJECT

private slots:
    void cpuShareOfWaits_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("stepSeconds");
        QTest::addColumn<double>("finalSeconds");
        QTest::newRow("100 steps of 0.01 s, then 0.3 s") << 100 << 0.01 << 0.3;
        QTest::newRow("one wait of 0.5 s") << 0 << 0.0 << 0.5;
    }
    void cpuShareOfWaits()
    {
        QFETCH(int, steps);
        QFETCH(double, stepSeconds);
        QFETCH(double, finalSeconds);
        if (bench::quick())
            steps = qMin(steps, 3);
        common::SystemTimer timer;
        QEventLoop loop;
        int stepsLeft = steps;
        std::function<void()> step = [&] {
            if (stepsLeft-- > 0)
                timer.start(stepSeconds, step);
            else
                timer.start(finalSeconds, [&] { loop.quit(); });
        };
        const bench::CpuShare share = bench::cpuShareOf(QTest::currentDataTag(), [&] {
            step();
            loop.exec();
        });
        QVERIFY(share.wallSeconds > steps * stepSeconds + finalSeconds);
        QVERIFY2(share.percent() < bench::cpuShareCeiling(),
                 qPrintable(QStringLiteral("%1% of the processor").arg(share.percent())));
    }
};

QTEST_GUILESS_MAIN(BenchTimer)
#include "timer.moc"
