// The timed wait: it lasts more than the asked time, keeps handling events, sleeps instead of spinning,
// follows a fake clock, and stops at once when its owner dies or the program ends.
#include "common/clock.h"
#include "common/testing/fakeclock.h"
#include "common/testing/processortime.h"
#include "common/testing/testending.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <limits>

using namespace common;
using common::testing::FakeClock;
using common::testing::processorSeconds;
using common::testing::TestEnding;

class TestTimedWait : public QObject {
    Q_OBJECT

private slots:
    void lastsMoreThanTheAskedTime();
    void handlesEventsWhileWaiting();
    void sleepsInsteadOfSpinning();
    void followsAFakeClockMovedFromInside();
    void destroyedOwnerInterruptsTheWait_data();
    void destroyedOwnerInterruptsTheWait();
    void waitOfNoNumberIsOverAtOnce();
    void endingProgramInterruptsTheWait();

private:
    SteadyClock steady;
    TestEnding noEnding;
};

void TestTimedWait::lastsMoreThanTheAskedTime()
{
    QElapsedTimer real;
    real.start();
    QCOMPARE(TimedWait(steady, noEnding).wait(0.05), WaitResult::Elapsed);
    QVERIFY2(real.nsecsElapsed() > 50'000'000, qPrintable(QString::number(real.nsecsElapsed())));
    QCOMPARE(TimedWait(steady, noEnding).wait(0.0), WaitResult::Elapsed);
}

void TestTimedWait::handlesEventsWhileWaiting()
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start();
    QCOMPARE(TimedWait(steady, noEnding).wait(0.1), WaitResult::Elapsed);
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

void TestTimedWait::sleepsInsteadOfSpinning()
{
    const double cpuBefore = processorSeconds();
    QCOMPARE(TimedWait(steady, noEnding).wait(0.3), WaitResult::Elapsed);
    const double cpuSeconds = processorSeconds() - cpuBefore;
    QVERIFY2(cpuSeconds < 0.1, qPrintable(QString::number(cpuSeconds)));
}

void TestTimedWait::followsAFakeClockMovedFromInside()
{
    FakeClock clock;
    QTimer::singleShot(0, this, [&] { clock.advance(0.4); });
    QTimer::singleShot(5, this, [&] { clock.advance(0.2); });
    QElapsedTimer real;
    real.start();
    QCOMPARE(TimedWait(clock, noEnding).wait(0.5), WaitResult::Elapsed);
    QCOMPARE(clock.seconds(), 0.6);
    QVERIFY(real.elapsed() < 400);
}

void TestTimedWait::destroyedOwnerInterruptsTheWait_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("30 s") << 30.0;
    QTest::newRow("more milliseconds than an int holds") << 1e12;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void TestTimedWait::destroyedOwnerInterruptsTheWait()
{
    QFETCH(double, seconds);
    auto *owner = new QObject;
    QTimer::singleShot(10, this, [owner] { delete owner; });
    QElapsedTimer real;
    real.start();
    QCOMPARE(TimedWait(steady, noEnding).wait(seconds, owner), WaitResult::Interrupted);
    QVERIFY(real.elapsed() < 5000);
}

void TestTimedWait::waitOfNoNumberIsOverAtOnce()
{
    QElapsedTimer real;
    real.start();
    QCOMPARE(TimedWait(steady, noEnding).wait(std::numeric_limits<double>::quiet_NaN()), WaitResult::Elapsed);
    QVERIFY(real.elapsed() < 1000);
}

void TestTimedWait::endingProgramInterruptsTheWait()
{
    TestEnding ending;
    QTimer::singleShot(10, this, [&] { ending.endProgram(); });
    QElapsedTimer real;
    real.start();
    QCOMPARE(TimedWait(steady, ending).wait(30.0), WaitResult::Interrupted);
    QVERIFY(real.elapsed() < 5000);
    // A wait that starts after the end never waits.
    QCOMPARE(TimedWait(steady, ending).wait(30.0), WaitResult::Interrupted);
}

QTEST_MAIN(TestTimedWait)
#include "tst_timedwait.moc"
