// The system's timer: a wait is over only after more than its time, comes from the event loop and never
// from inside start(), one at a time (a new start or a stop drops the pending call), lets its call start
// the next wait, and sleeps in the event loop rather than spinning.
#include "common/testing/processortime.h"
#include "common/timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

using common::SystemTimer;
using common::testing::processorSeconds;

// Checks SystemTimer against real elapsed time: each slot ending in _data supplies rows to the
// slot of the same name, and the other tests run once. The first pair checks the interval
// arithmetic alone; the rest start a wait, let QTRY_ macros or qWait run the event loop, and then
// look at what the callback recorded in local variables. Each test has its own timer, so no
// pending call carries over into the next.
class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void intervalIsOnePastTheTime_data();
    void intervalIsOnePastTheTime();
    void waitLastsMoreThanItsTime_data();
    void waitLastsMoreThanItsTime();
    void callComesFromTheEventLoop();
    void newStartOrStopDropsThePendingCall();
    void callStartsTheNextWait();
    void sleepsInsteadOfSpinning();
};

void TestTimer::intervalIsOnePastTheTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("a race step") << 0.01 << 11;
    QTest::newRow("the result wait") << 0.3 << 301;
    // 10.1 ms rounds up to 11, and the extra millisecond makes 12.
    QTest::newRow("a part of a millisecond") << 0.0101 << 12;
    QTest::newRow("nothing") << 0.0 << 1;
    // Negative waits skip the extra millisecond that a zero wait gets, hence 0 here and 1 above.
    QTest::newRow("less than nothing") << -2.0 << 0;
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("longer than an int of milliseconds") << 1e12 << INT_MAX;
    QTest::newRow("for ever") << std::numeric_limits<double>::infinity() << INT_MAX;
}

void TestTimer::intervalIsOnePastTheTime()
{
    QFETCH(double, seconds);
    QFETCH(int, milliseconds);
    QCOMPARE(SystemTimer::intervalFor(seconds), milliseconds);
}

void TestTimer::waitLastsMoreThanItsTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("a race step") << 0.01;
    QTest::newRow("a twentieth") << 0.05;
    QTest::newRow("nothing") << 0.0;
}

void TestTimer::waitLastsMoreThanItsTime()
{
    QFETCH(double, seconds);
    SystemTimer timer;
    QElapsedTimer watch;
    qint64 elapsedAt = -1;
    int calls = 0;
    watch.start();
    timer.start(seconds, [&] {
        elapsedAt = watch.nsecsElapsed();
        ++calls;
    });
    QVERIFY(timer.isActive());
    QTRY_COMPARE(calls, 1);
    // Strictly greater: the 0.01 row must pass 10,000,000 ns, and even the zero row needs some
    // time to have gone by.
    QVERIFY2(elapsedAt > qint64(seconds * 1e9), qPrintable(QString::number(elapsedAt)));
    QVERIFY(!timer.isActive());
    // Keeps the event loop running long enough for a wrongly repeated call to show up.
    QTest::qWait(30);
    QCOMPARE(calls, 1);
}

void TestTimer::callComesFromTheEventLoop()
{
    SystemTimer timer;
    bool called = false;
    // NaN gives an interval of 0, the wait most likely to tempt a call from inside start().
    timer.start(std::numeric_limits<double>::quiet_NaN(), [&] { called = true; });
    QVERIFY(!called);
    QTRY_VERIFY(called);
}

void TestTimer::newStartOrStopDropsThePendingCall()
{
    SystemTimer timer;
    QStringList calls;
    timer.start(0.01, [&] { calls << "first"; });
    timer.start(0.02, [&] { calls << "second"; });
    QTRY_COMPARE(calls, QStringList({"second"}));

    timer.start(0.01, [&] { calls << "stopped"; });
    timer.stop();
    QVERIFY(!timer.isActive());
    QTest::qWait(50);
    QCOMPARE(calls, QStringList({"second"}));
}

void TestTimer::callStartsTheNextWait()
{
    SystemTimer timer;
    int steps = 0;
    // A named std::function, because the callback has to pass itself to start() again.
    std::function<void()> step = [&] {
        // Calls one to four start another wait and the fifth does not, so the timer ends idle.
        if (++steps < 5)
            timer.start(0.01, step);
    };
    timer.start(0.01, step);
    QTRY_COMPARE(steps, 5);
    QVERIFY(!timer.isActive());
}

void TestTimer::sleepsInsteadOfSpinning()
{
    SystemTimer timer;
    bool over = false;
    // Processor time, not elapsed time: a loop that spun through the wait would use up nearly all
    // of the 0.3 s.
    const double before = processorSeconds();
    timer.start(0.3, [&] { over = true; });
    QTRY_VERIFY(over);
    const double used = processorSeconds() - before;
    QVERIFY2(used < 0.1, qPrintable(QStringLiteral("%1 s of processor time in a 0.3 s wait").arg(used)));
}

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
