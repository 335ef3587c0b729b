// The drawing surface pixel by pixel: a closed cell's seven boxes at their exact pixels, an opened
// cell flat with its text and no background, a flag drawn and taken away without a trace, boxes with
// both corners, clearing to dark green over the whole largest field, and sharp boxes at twice the scale.
#include "bomb/fieldsurface.h"
#include "bomb/minefield.h"

#include "common/fonts.h"

#include <QSet>
#include <QTest>

using namespace bomb;

namespace {

const QRgb Green = qRgb(0, 128, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Grey = qRgb(192, 192, 192);
const QRgb Dark = qRgb(72, 72, 72);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

QRgb at(const FieldSurface &surface, int x, int y)
{
    return surface.image().pixel(x, y) | 0xff000000u;
}

QSet<QRgb> coloursIn(const FieldSurface &surface, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(at(surface, x, y));
    return colours;
}

FieldSurface surfaceWithACell()
{
    FieldSurface surface;
    surface.setFont(common::windowsFont(QStringLiteral("新細明體"), 9));
    surface.clear(Green);
    surface.drawRaisedCell(20, 60, 20, 20);
    return surface;
}

} // namespace

class TestFieldSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }
    void raisedCellHasItsSevenBoxes_data();
    void raisedCellHasItsSevenBoxes();
    void openedCellIsFlatWithItsText();
    void flagIsDrawnAndTakenAwayWithoutATrace();
    void boxesIncludeBothCorners();
    void clearingCoversTheLargestField();
    void boxesStaySharpAtTwiceTheScale();
};

void TestFieldSurface::raisedCellHasItsSevenBoxes_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("top-left corner: highlight") << QPoint(20, 60) << White;
    QTest::newRow("second highlight row") << QPoint(30, 61) << White;
    QTest::newRow("second highlight column") << QPoint(21, 70) << White;
    QTest::newRow("face just inside") << QPoint(22, 62) << Grey;
    QTest::newRow("face near the shadow") << QPoint(38, 78) << Grey;
    QTest::newRow("highlight runs to x 38") << QPoint(38, 60) << White;
    QTest::newRow("inner shadow over the top highlight") << QPoint(39, 60) << Dark;
    QTest::newRow("inner shadow column") << QPoint(39, 70) << Dark;
    QTest::newRow("right edge from the top") << QPoint(40, 60) << Black;
    QTest::newRow("right edge at the bottom corner") << QPoint(40, 80) << Black;
    QTest::newRow("bottom edge at the left") << QPoint(20, 80) << Black;
    QTest::newRow("inner shadow over the left highlight") << QPoint(20, 79) << Dark;
    QTest::newRow("bottom inner shadow row") << QPoint(30, 79) << Dark;
    QTest::newRow("bottom inner shadow meets the right one") << QPoint(39, 79) << Dark;
    QTest::newRow("nothing left of it") << QPoint(19, 60) << Green;
    QTest::newRow("nothing above it") << QPoint(20, 59) << Green;
    QTest::newRow("nothing right of it") << QPoint(41, 70) << Green;
    QTest::newRow("nothing below it") << QPoint(30, 81) << Green;
}

void TestFieldSurface::raisedCellHasItsSevenBoxes()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);
    const FieldSurface surface = surfaceWithACell();
    QCOMPARE(QColor(at(surface, pixel.x(), pixel.y())), QColor(colour));
}

void TestFieldSurface::openedCellIsFlatWithItsText()
{
    FieldSurface surface = surfaceWithACell();
    surface.fillBox(20, 60, 40, 80, Grey);
    surface.drawText(25, 63, QStringLiteral(" 1"), qRgb(0, 0, 255));
    const QSet<QRgb> cell = coloursIn(surface, QRect(20, 60, 21, 21));
    QCOMPARE(cell, QSet<QRgb>({Grey, qRgb(0, 0, 255)})); // no edge, no shadow, no text background
    for (const QPoint corner : {QPoint(20, 60), QPoint(40, 60), QPoint(20, 80), QPoint(40, 80)})
        QCOMPARE(QColor(at(surface, corner.x(), corner.y())), QColor(Grey));
    QCOMPARE(coloursIn(surface, QRect(20, 60, 5, 21)), QSet<QRgb>{Grey}); // the text starts at x + 5
}

void TestFieldSurface::flagIsDrawnAndTakenAwayWithoutATrace()
{
    const FieldSurface closed = surfaceWithACell();
    FieldSurface surface = surfaceWithACell();
    surface.drawText(25, 63, QStringLiteral("B"), Red);
    int red = 0;
    for (int y = 60; y <= 80; ++y)
        for (int x = 20; x <= 40; ++x)
            red += at(surface, x, y) == Red;
    QVERIFY2(red > 10, "the flag's letter is drawn in red");
    QCOMPARE(coloursIn(surface, QRect(20, 60, 21, 21)), QSet<QRgb>({White, Grey, Dark, Black, Red}));

    surface.drawText(25, 63, QStringLiteral("B"), Grey);
    for (int y = 55; y <= 85; ++y)
        for (int x = 15; x <= 45; ++x)
            QCOMPARE(QColor(at(surface, x, y)), QColor(at(closed, x, y)));
}

void TestFieldSurface::boxesIncludeBothCorners()
{
    FieldSurface surface;
    surface.clear(Green);
    surface.fillBox(5, 5, 5, 5, Red);
    surface.fillBox(12, 11, 10, 10, White); // corners in any order
    QCOMPARE(coloursIn(surface, QRect(5, 5, 1, 1)), QSet<QRgb>{Red});
    QCOMPARE(coloursIn(surface, QRect(4, 4, 3, 3)).size(), 2);
    QCOMPARE(coloursIn(surface, QRect(10, 10, 3, 2)), QSet<QRgb>{White});
    QCOMPARE(coloursIn(surface, QRect(9, 9, 5, 4)), QSet<QRgb>({White, Green}));
    QCOMPARE(QColor(at(surface, 13, 11)), QColor(Green));
    QCOMPARE(QColor(at(surface, 12, 12)), QColor(Green));
}

void TestFieldSurface::clearingCoversTheLargestField()
{
    FieldSurface surface = surfaceWithACell();
    surface.drawRaisedCell(587, 375, 20, 20); // the last cell of the 28 by 16 field
    QCOMPARE(QColor(at(surface, 607, 395)), QColor(Black));
    QVERIFY(surface.image().width() >= 608 && surface.image().height() >= 396);
    surface.clear(Green);
    QCOMPARE(coloursIn(surface, surface.image().rect()), QSet<QRgb>{Green});
}

void TestFieldSurface::boxesStaySharpAtTwiceTheScale()
{
    FieldSurface surface(2.0);
    QCOMPARE(surface.image().size(), QSize(2 * FieldSurface::Width, 2 * FieldSurface::Height));
    surface.clear(Green);
    surface.drawRaisedCell(20, 60, 20, 20);
    QCOMPARE(QColor(at(surface, 40, 120)), QColor(White));
    QCOMPARE(QColor(at(surface, 43, 123)), QColor(White));
    QCOMPARE(QColor(at(surface, 44, 124)), QColor(Grey));
    QCOMPARE(QColor(at(surface, 78, 130)), QColor(Dark));
    QCOMPARE(QColor(at(surface, 79, 130)), QColor(Dark));
    QCOMPARE(QColor(at(surface, 80, 130)), QColor(Black));
    QCOMPARE(QColor(at(surface, 81, 161)), QColor(Black));
    QCOMPARE(QColor(at(surface, 82, 130)), QColor(Green));
    QCOMPARE(coloursIn(surface, QRect(38, 118, 48, 48)), QSet<QRgb>({Green, White, Grey, Dark, Black}));
}

QTEST_MAIN(TestFieldSurface)
#include "tst_fieldsurface.moc"
