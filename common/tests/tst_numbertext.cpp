// Padded and plain number texts, the leading-number reader and the twips-to-pixels rounding.
#include "common/numbertext.h"
#include "common/twips.h"

#include <QTest>

#include <cmath>

using namespace common;

// Each test takes its cases from the data function of the same name, except the one for huge digit
// runs, whose results are checked against a bound and not an exact value.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void paddedAndPlainNumbers_data();
    void paddedAndPlainNumbers();
    void leadingNumberReadsTheStartOfAText_data();
    void leadingNumberReadsTheStartOfAText();
    void hugeDigitRunsDoNotWrap();
    void twipsRoundToTheNearestPixel_data();
    void twipsRoundToTheNearestPixel();
};

// The padded form keeps one place for the sign: a blank for zero and above, the minus below zero.
// So 12 becomes " 12" while -1 stays "-1", and the plain form differs only in leaving out the
// blank.
void TestNumberText::paddedAndPlainNumbers_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("padded");
    QTest::addColumn<QString>("plain");
    QTest::newRow("zero") << qint64(0) << " 0"
                          << "0";
    QTest::newRow("positive") << qint64(12) << " 12"
                              << "12";
    QTest::newRow("negative") << qint64(-1) << "-1"
                              << "-1";
    QTest::newRow("16-bit top") << qint64(32767) << " 32767"
                                << "32767";
    QTest::newRow("16-bit bottom") << qint64(-32768) << "-32768"
                                   << "-32768";
}

void TestNumberText::paddedAndPlainNumbers()
{
    QFETCH(qint64, value);
    QFETCH(QString, padded);
    QFETCH(QString, plain);
    QCOMPARE(paddedNumber(value), padded);
    QCOMPARE(plainNumber(value), plain);
}

// Blanks and tabs before the number are skipped, then a sign, digits and one decimal point are
// read up to the first character that does not fit. A text with no digit in that place gives 0,
// not an error.
void TestNumberText::leadingNumberReadsTheStartOfAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    // The text as it stands after a header's opening bracket: reading stops at the closing one.
    QTest::newRow("header [1]") << "1]" << 1.0;
    QTest::newRow("blank then digit") << " 1" << 1.0;
    QTest::newRow("two digits") << "30" << 30.0;
    QTest::newRow("letters after") << "7abc" << 7.0;
    QTest::newRow("blank and letters") << " 7abc" << 7.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("fraction only") << ".5x" << 0.5;
    QTest::newRow("trailing point") << "3." << 3.0;
    QTest::newRow("minus") << "-12" << -12.0;
    QTest::newRow("plus") << "+4" << 4.0;
    QTest::newRow("tab before") << "\t9" << 9.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    // Blanks are skipped only ahead of the number; inside it they end it, so this is 1 and not 12.
    QTest::newRow("blank inside stops") << "1 2" << 1.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    // Qt's QChar::isDigit() accepts this character, so a reader relying on it would return 7.
    QTest::newRow("full-width digit is not a digit") << "７" << 0.0;
    // Too large for 32 bits as well, yet still held exactly by a double.
    QTest::newRow("beyond 16 bits") << "99999999999" << 99999999999.0;
}

void TestNumberText::leadingNumberReadsTheStartOfAText()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE allows doubles a tiny relative difference, but an expected 0 has to be met exactly.
    QCOMPARE(leadingNumber(text), number);
}

void TestNumberText::hugeDigitRunsDoNotWrap()
{
    // Four hundred nines are about 1e400, beyond the largest double of about 1.8e308. Infinity and
    // a very large finite number both pass; an integer that wrapped round would not.
    const double huge = leadingNumber(QString(400, u'9'));
    QVERIFY(huge > 1e300);
    QVERIFY(leadingNumber(QLatin1Char('-') + QString(400, u'9')) < -1e300);
}

void TestNumberText::twipsRoundToTheNearestPixel_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("twipsPerPixel");
    QTest::addColumn<int>("pixels");
    QTest::newRow("exact") << 240 << 15 << 16;
    // 372 / 15 is 24.8, so cutting off the fraction would give 24.
    QTest::newRow("rounds up") << 372 << 15 << 25;
    QTest::newRow("rounds down") << 2532 << 15 << 169;
    QTest::newRow("at 12 per pixel") << 360 << 12 << 30;
    // Rounding mirrors the positive case: -24.8 becomes -25. Adding a half and then cutting toward
    // zero would give -24.
    QTest::newRow("negative") << -372 << 15 << -25;
}

void TestNumberText::twipsRoundToTheNearestPixel()
{
    QFETCH(int, twips);
    QFETCH(int, twipsPerPixel);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips, twipsPerPixel), pixels);
}

// Only texts and numbers are handled, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
