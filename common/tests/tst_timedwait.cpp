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
    // The fifth tick ends the program, which interrupts the wait: a wait that handled no events would
    // last its whole 60 seconds instead, however slow or busy the machine.
    TestEnding ending;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, [&] {
        if (++ticks == 5)
            ending.endProgram();
    });
    timer.start();
    QCOMPARE(TimedWait(steady, ending).wait(60.0), WaitResult::Interrupted);
    // A loaded machine may deliver a tick that was already due in the same pass as the fifth.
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
    // An hour on the fake clock, which the handlers move past its end: a wait that read the real
    // clock would last that hour.
    FakeClock clock;
    QTimer::singleShot(0, this, [&] { clock.advance(2400); });
    QTimer::singleShot(5, this, [&] { clock.advance(1201); });
    QElapsedTimer real;
    real.start();
    QCOMPARE(TimedWait(clock, noEnding).wait(3600), WaitResult::Elapsed);
    QCOMPARE(clock.seconds(), 3601.0);
    QVERIFY2(real.elapsed() < 60'000, qPrintable(QString::number(real.elapsed())));
}

// The waits are long against the bound of a minute, which leaves room for a loaded machine.
void TestTimedWait::destroyedOwnerInterruptsTheWait_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("an hour") << 3600.0;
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
    QVERIFY2(real.elapsed() < 60'000, qPrintable(QString::number(real.elapsed())));
}

void TestTimedWait::waitOfNoNumberIsOverAtOnce()
{
    QElapsedTimer real;
    real.start();
    QCOMPARE(TimedWait(steady, noEnding).wait(std::numeric_limits<double>::quiet_NaN()), WaitResult::Elapsed);
    QVERIFY2(real.elapsed() < 60'000, qPrintable(QString::number(real.elapsed())));
}

void TestTimedWait::endingProgramInterruptsTheWait()
{
    TestEnding ending;
    QTimer::singleShot(10, this, [&] { ending.endProgram(); });
    QElapsedTimer real;
    real.start();
    QCOMPARE(TimedWait(steady, ending).wait(3600), WaitResult::Interrupted);
    QVERIFY2(real.elapsed() < 60'000, qPrintable(QString::number(real.elapsed())));
    // A wait that starts after the end never waits.
    QCOMPARE(TimedWait(steady, ending).wait(3600), WaitResult::Interrupted);
}

QTEST_MAIN(TestTimedWait)
#include "tst_timedwait.moc"
