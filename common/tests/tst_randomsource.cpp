// The shipped random source stays inside [0, 1) and its integer draws inside 0 to n - 1, whatever value
// a source gives; the scripted double gives its script first and then a sequence that repeats for the
// same seed.
#include "common/randomsource.h"
#include "common/testing/scriptedrandom.h"

#include <QTest>

#include <limits>

using namespace common;
using common::testing::ScriptedRandom;

class TestRandomSource : public QObject {
    Q_OBJECT

private slots:
    void systemValuesStayInRange();
    void integerDrawsStayInRangeForAnyValue_data();
    void integerDrawsStayInRangeForAnyValue();
    void scriptedValuesComeFirstThenASeededSequence();
};

// Besides the range, this checks roughly even spread. With 60000 draws the mean strays by about
// 0.0012 and each count by about 91 from 10000, so the limits of 0.01 and 1000 are many times
// wider than chance needs.
void TestRandomSource::systemValuesStayInRange()
{
    SystemRandom random;
    double sum = 0;
    int counts[6] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const double value = random.next();
        QVERIFY(value >= 0.0 && value < 1.0);
        sum += value;
        const int die = random.below(6);
        // This has to come before the count: a failed QVERIFY leaves the function, so a draw out
        // of range never indexes the array.
        QVERIFY(die >= 0 && die < 6);
        ++counts[die];
    }
    QVERIFY(qAbs(sum / draws - 0.5) < 0.01);
    for (int count : counts)
        QVERIFY2(qAbs(count - draws / 6) < draws / 60, qPrintable(QString::number(count)));
}

// Values outside [0, 1) are brought to the nearest valid draw: 1.0 times 20 would be 20, one too
// many, and gives 19, while -0.25 gives 0.
void TestRandomSource::integerDrawsStayInRangeForAnyValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("draw"); // of below(20)
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("just below 1") << 0.9999999999999999 << 19;
    QTest::newRow("1") << 1.0 << 19;
    QTest::newRow("above 1") << 7.5 << 19;
    QTest::newRow("negative") << -0.25 << 0;
    // NaN compares false with every limit and has no defined conversion to int, so it needs a
    // defined result of its own.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 19;
}

void TestRandomSource::integerDrawsStayInRangeForAnyValue()
{
    QFETCH(double, value);
    QFETCH(int, draw);
    ScriptedRandom random({value});
    QCOMPARE(random.below(20), draw);
}

void TestRandomSource::scriptedValuesComeFirstThenASeededSequence()
{
    ScriptedRandom first({0.25, 0.999}, 7);
    // 0.25 of 4 is 1, and 0.999 of 100 is 99.9, cut down to 99.
    QCOMPARE(first.below(4), 1);
    QCOMPARE(first.below(100), 99);
    // With no script the seeded sequence starts at once. The two agree only if the scripted values
    // of the first used up nothing of its sequence.
    ScriptedRandom second({}, 7);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(first.next(), second.next());
    // Two integer draws and five plain ones; that this equals the seed is chance.
    QCOMPARE(first.drawCount(), 7);
    first.reseedFromClock();
    QCOMPARE(first.reseedCount(), 1);
}

QTEST_GUILESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
