// A wrapped paragraph in the Ming face keeps its lines apart: on the rendered label every line's ink
// is separated from the next by blank rows, a fifth of the font's height at least, and the label's
// text stays the plain paragraph. A label too short for the full spacing still shows its last line whole.
#include "common/fonts.h"
#include "common/wrappedlabel.h"

#include <QImage>
#include <QTest>

#include <climits>

using namespace common;

namespace {

struct Ink {
    int bands = 0;              // runs of pixel rows that hold ink
    int narrowestGap = INT_MAX; // fewest blank rows between two runs
    int lastRow = -1;           // the lowest row that holds ink
};

// Any ink on a white ground, however faint: the row that antialiasing leaves partly covered at a line's
// edge belongs to that line, and how dark it comes out depends on the platform's text rendering.
bool inked(QRgb pixel)
{
    return qGray(pixel) < 255;
}

Ink inkOf(const QImage &image)
{
    Ink ink;
    int blankRows = -1; // none counted before the first band
    for (int y = 0; y < image.height(); ++y) {
        bool hasInk = false;
        for (int x = 0; x < image.width() && !hasInk; ++x)
            hasInk = inked(image.pixel(x, y));
        if (hasInk && blankRows != 0) {
            if (ink.bands > 0)
                ink.narrowestGap = qMin(ink.narrowestGap, blankRows);
            ++ink.bands;
        }
        if (hasInk) {
            blankRows = 0;
            ink.lastRow = y;
        } else if (blankRows >= 0)
            ++blankRows;
    }
    return ink;
}

} // namespace

class TestWrappedLabel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void linesStandApart();
    void aShortLabelShowsItsLastLineWhole();
};

void TestWrappedLabel::linesStandApart()
{
    const QString paragraph = QStringLiteral("利用推車將所有的箱子移動到定點上即可過關.碰到牆壁時,"
                                             "則推車無法再前進;不可同時推動兩個箱子.");
    WrappedLabel label(paragraph);
    label.setFont(windowsFont(QStringLiteral("細明體"), 12));
    label.setPalette(QPalette(Qt::white));
    label.setAutoFillBackground(true);
    label.resize(320, 120);

    QCOMPARE(label.text(), paragraph);
    QVERIFY(label.linePitch() >= QFontMetricsF(label.font()).height() * 1.2 - 0.01);
    const QImage image = label.grab().toImage();
    const int lines = int(QFontMetricsF(label.font()).horizontalAdvance(paragraph) / 320) + 1;
    const Ink ink = inkOf(image);
    QCOMPARE(ink.bands, lines);
    const double fontHeight = QFontMetricsF(label.font()).height();
    QVERIFY2(ink.narrowestGap >= fontHeight * 0.2, qPrintable(QString::number(ink.narrowestGap)));
}

void TestWrappedLabel::aShortLabelShowsItsLastLineWhole()
{
    // Six lines of a 10.5-point paragraph in under 97 pixels: the full spacing would need about 104.
    const QString paragraph =
        QStringLiteral("兩人輪流在九個方格上選取,第一個選取的人會在該位置上出現\"O\",第二個人會出"
                       "現\"X\",如此兩人輪流在位置上標記,直到有人連成一直線或是九個位置都被選取為止.");
    WrappedLabel label(paragraph);
    label.setFont(windowsFont(QStringLiteral("新細明體"), 10.5));
    label.setPalette(QPalette(Qt::white));
    label.setAutoFillBackground(true);
    label.resize(193, 97);

    const Ink ink = inkOf(label.grab().toImage());
    QCOMPARE(ink.bands, 6);
    QVERIFY2(ink.narrowestGap >= 1, qPrintable(QString::number(ink.narrowestGap)));
    // The last line's ink ends above the label's bottom row rather than running into it, cut off.
    QVERIFY2(ink.lastRow < label.height() - 1, qPrintable(QString::number(ink.lastRow)));
}

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrappedlabel.moc"
