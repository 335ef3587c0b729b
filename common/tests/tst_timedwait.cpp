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

namespace {

// Stops a wait that a fault would leave running for an hour or for ever: after half a minute, well
// past anything a loaded machine takes and well before CTest gives up, it ends its program and
// destroys its object, either of which interrupts a wait that heeds them; the test then fails.
class Backstop {
public:
    Backstop()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ending.endProgram();
            delete owner;
            owner = nullptr;
        });
        timer.start(30'000);
    }
    ~Backstop() { delete owner; }
    Backstop(const Backstop &) = delete;
    Backstop &operator=(const Backstop &) = delete;

    bool stopped() const { return ending.isEnding(); }

    TestEnding ending;
    QObject *owner = new QObject;

private:
    QTimer timer;
};

} // namespace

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
    // last its whole hour instead, however slow or busy the machine.
    Backstop backstop;
    TestEnding ending;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, [&] {
        if (++ticks == 5)
            ending.endProgram();
    });
    timer.start();
    QCOMPARE(TimedWait(steady, ending).wait(3600, backstop.owner), WaitResult::Interrupted);
    QVERIFY(!backstop.stopped());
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
    Backstop backstop;
    FakeClock clock;
    QTimer::singleShot(0, this, [&] { clock.advance(2400); });
    QTimer::singleShot(5, this, [&] { clock.advance(1201); });
    QCOMPARE(TimedWait(clock, backstop.ending).wait(3600), WaitResult::Elapsed);
    QCOMPARE(clock.seconds(), 3601.0);
}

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
    Backstop backstop;
    auto *owner = new QObject;
    QTimer::singleShot(10, this, [owner] { delete owner; });
    QCOMPARE(TimedWait(steady, backstop.ending).wait(seconds, owner), WaitResult::Interrupted);
    QVERIFY(!backstop.stopped());
}

void TestTimedWait::waitOfNoNumberIsOverAtOnce()
{
    Backstop backstop;
    QCOMPARE(TimedWait(steady, backstop.ending).wait(std::numeric_limits<double>::quiet_NaN()),
             WaitResult::Elapsed);
}

void TestTimedWait::endingProgramInterruptsTheWait()
{
    Backstop backstop;
    TestEnding ending;
    QTimer::singleShot(10, this, [&] { ending.endProgram(); });
    QCOMPARE(TimedWait(steady, ending).wait(3600, backstop.owner), WaitResult::Interrupted);
    QVERIFY(!backstop.stopped());
    // A wait that starts after the end never waits.
    QCOMPARE(TimedWait(steady, ending).wait(3600), WaitResult::Interrupted);
}

QTEST_MAIN(TestTimedWait)
#include "tst_timedwait.moc"
