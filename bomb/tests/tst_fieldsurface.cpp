// The drawing surface pixel by pixel: a closed cell's seven boxes at their exact pixels, an opened
// cell flat with its text and no background, a flag drawn and taken away without a trace, boxes with
// both corners, clearing to dark green over the whole largest field, and sharp boxes at twice the scale.
// Then the field drawn in the game's terms: cells at their places, the counts 7 and 8 readable, the
// colour a mine is written in, which is whatever the last press or drawing left, and the whole field
// drawn again from its state at another pixel ratio.
#include "bomb/fielddrawing.h"
#include "bomb/fieldsurface.h"
#include "bomb/minefield.h"

#include "common/fonts.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace bomb;

namespace {

// Built with qRgb, these carry an alpha of 0xff, which is what lets them be compared directly with
// the pixels the helpers below return.
const QRgb Green = qRgb(0, 128, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Grey = qRgb(192, 192, 192);
const QRgb Dark = qRgb(72, 72, 72);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

QRgb at(const FieldSurface &surface, int x, int y)
{
    // The alpha byte is forced to 0xff, so a pixel equals a qRgb constant whatever alpha the image
    // keeps for it.
    return surface.image().pixel(x, y) | 0xff000000u;
}

// Tells which colours occur in the area, not where or how often. QRect's bottom and right are its
// last row and column, hence <= in both loops: QRect(20, 60, 21, 21) reads x 20 to 40 and y 60 to
// 80. The area has to lie inside the image.
QSet<QRgb> coloursIn(const FieldSurface &surface, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(at(surface, x, y));
    return colours;
}

// The same for a bare image. The area is in the image's own pixels, so a cellBox fits only a
// drawing at ratio 1.
QSet<QRgb> coloursIn(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

// Cells follow each other every 21 pixels from (20, 60) with no gap. Cell (7, 7) starts at (167,
// 207) and ends at (187, 227); cell (27, 15) starts at (587, 375).
QRect cellBox(int col, int row)
{
    return QRect(20 + 21 * col, 60 + 21 * row, 21, 21);
}

// Relative luminance from 0 for black to 1 for white, as contrast ratios use it. The weights add
// up to 1, so a grey gets its channel's linear value: 192 gives about 0.527.
double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

// What a drawing does before a mine is opened.
enum class Before { Nothing, FlagSet, FlagTaken, PressOnThree, OpenedTwo, PressOnAMine };
using Steps = QList<Before>;

// The common start of the pixel tests: one closed cell at the place of cell (0, 0) on green. The
// size passed is one less than the pixels covered, so 20 reaches from x 20 to x 40.
FieldSurface surfaceWithACell()
{
    FieldSurface surface;
    surface.setFont(common::windowsFont(QStringLiteral("新細明體"), 9));
    surface.clear(Green);
    surface.drawRaisedCell(20, 60, 20, 20);
    return surface;
}

} // namespace

// Lets a test row carry a list of steps through addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class TestFieldSurface : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the substitutes are in place before a
    // surface asks for its font.
    void initTestCase() { common::installFontSubstitutes(); }
    void raisedCellHasItsSevenBoxes_data();
    void raisedCellHasItsSevenBoxes();
    void openedCellIsFlatWithItsText();
    void flagIsDrawnAndTakenAwayWithoutATrace();
    void boxesIncludeBothCorners();
    void clearingCoversTheLargestField();
    void boxesStaySharpAtTwiceTheScale();
    void fieldIsDrawnCellByCell();
    void countsSevenAndEightReadOnGrey_data();
    void countsSevenAndEightReadOnGrey();
    void mineTakesTheLastTextColour_data();
    void mineTakesTheLastTextColour();
    void drawnAgainAtAnotherRatioAsIfDrawnThere();
};

// Rows where two boxes overlap fix the painting order. (39, 60) lies in the top highlight row as
// well as in the shadow column and must be dark, so the shadow goes over the highlight; (40, 60)
// and (20, 80) must be black to their ends.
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
    // The last four rows probe one pixel outside each side, so a box that is one pixel too large
    // fails here.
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
    // Compared as QColor so that a failure prints a colour and not a plain integer.
    QCOMPARE(QColor(at(surface, pixel.x(), pixel.y())), QColor(colour));
}

void TestFieldSurface::openedCellIsFlatWithItsText()
{
    FieldSurface surface = surfaceWithACell();
    // Both corners are included, so this covers all 21 by 21 pixels of the raised cell, its black
    // edge too.
    surface.fillBox(20, 60, 40, 80, Grey);
    surface.drawText(25, 63, QStringLiteral(" 1"), qRgb(0, 0, 255));
    const QSet<QRgb> cell = coloursIn(surface, QRect(20, 60, 21, 21));
    // The sets must be equal, so the text has to appear and no blended shade may: a smoothed
    // letter edge would add a colour and fail.
    QCOMPARE(cell, QSet<QRgb>({Grey, qRgb(0, 0, 255)})); // no edge, no shadow, no text background
    for (const QPoint corner : {QPoint(20, 60), QPoint(40, 60), QPoint(20, 80), QPoint(40, 80)})
        QCOMPARE(QColor(at(surface, corner.x(), corner.y())), QColor(Grey));
    QCOMPARE(coloursIn(surface, QRect(20, 60, 5, 21)), QSet<QRgb>{Grey}); // the text starts at x + 5
}

void TestFieldSurface::flagIsDrawnAndTakenAwayWithoutATrace()
{
    // A second surface that is left alone, the reference for the comparison at the end.
    const FieldSurface closed = surfaceWithACell();
    FieldSurface surface = surfaceWithACell();
    surface.drawText(25, 63, QStringLiteral("B"), Red);
    int red = 0;
    for (int y = 60; y <= 80; ++y)
        for (int x = 20; x <= 40; ++x)
            red += at(surface, x, y) == Red;
    QVERIFY2(red > 10, "the flag's letter is drawn in red");
    QCOMPARE(coloursIn(surface, QRect(20, 60, 21, 21)), QSet<QRgb>({White, Grey, Dark, Black, Red}));

    // Nothing is restored from a copy: the same letter is written again at the same place in the
    // face's grey. That leaves no trace only while the letter covers the same pixels both times
    // and all of them lie on the grey face.
    surface.drawText(25, 63, QStringLiteral("B"), Grey);
    // The scan goes five pixels beyond the cell on each side, to catch a letter that spills over
    // its edge.
    for (int y = 55; y <= 85; ++y)
        for (int x = 15; x <= 45; ++x)
            QCOMPARE(QColor(at(surface, x, y)), QColor(at(closed, x, y)));
}

void TestFieldSurface::boxesIncludeBothCorners()
{
    FieldSurface surface;
    surface.clear(Green);
    // Equal corners give one pixel, not an empty box.
    surface.fillBox(5, 5, 5, 5, Red);
    surface.fillBox(12, 11, 10, 10, White); // corners in any order
    QCOMPARE(coloursIn(surface, QRect(5, 5, 1, 1)), QSet<QRgb>{Red});
    // Red and the green around it: with the line before, this shows that the box did not fill the
    // 3 by 3 area.
    QCOMPARE(coloursIn(surface, QRect(4, 4, 3, 3)).size(), 2);
    QCOMPARE(coloursIn(surface, QRect(10, 10, 3, 2)), QSet<QRgb>{White});
    // One pixel wider than the box on each side. The box spans x 10 to 12 and y 10 to 11, so green
    // has to show up around it.
    QCOMPARE(coloursIn(surface, QRect(9, 9, 5, 4)), QSet<QRgb>({White, Green}));
    QCOMPARE(QColor(at(surface, 13, 11)), QColor(Green));
    QCOMPARE(QColor(at(surface, 12, 12)), QColor(Green));
}

void TestFieldSurface::clearingCoversTheLargestField()
{
    FieldSurface surface = surfaceWithACell();
    surface.drawRaisedCell(587, 375, 20, 20); // the last cell of the 28 by 16 field
    // 587 + 20 and 375 + 20: the cell's last black pixel has to be on the surface, which therefore
    // needs at least 608 by 396 pixels.
    QCOMPARE(QColor(at(surface, 607, 395)), QColor(Black));
    QVERIFY(surface.image().width() >= 608 && surface.image().height() >= 396);
    surface.clear(Green);
    QCOMPARE(coloursIn(surface, surface.image().rect()), QSet<QRgb>{Green});
}

void TestFieldSurface::boxesStaySharpAtTwiceTheScale()
{
    // At scale 2 the logical column x fills image columns 2x and 2x + 1. The highlight's columns
    // 20 and 21 become 40 to 43, the face starts at 44, the shadow's 39 becomes 78 and 79, and the
    // edge's 40 becomes 80 and 81.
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
    // The area reaches beyond the cell on all sides, so a box edge blended with its neighbour
    // anywhere would add a sixth colour.
    QCOMPARE(coloursIn(surface, QRect(38, 118, 48, 48)), QSet<QRgb>({Green, White, Grey, Dark, Black}));
}

void TestFieldSurface::fieldIsDrawnCellByCell()
{
    FieldDrawing drawing;
    drawing.setFont(common::windowsFont(QStringLiteral("新細明體"), 9));
    const State field; // 8 by 8
    drawing.clear();
    QCOMPARE(coloursIn(drawing.image(), drawing.image().rect()), QSet<QRgb>{Green});
    drawing.layField(field);
    // Copied before the flag is drawn, so that taking the flag away can be compared pixel by
    // pixel.
    const QImage closed = drawing.image().copy(cellBox(2, 0));
    QCOMPARE(coloursIn(drawing.image(), cellBox(7, 7)), QSet<QRgb>({White, Grey, Dark, Black}));
    QCOMPARE(QColor(drawing.image().pixel(188, 228)), QColor(Green)); // nothing past the last cell

    drawing.openCell(QPoint(1, 0), 3);
    QCOMPARE(coloursIn(drawing.image(), cellBox(1, 0)), QSet<QRgb>({Grey, countColour(3)}));
    drawing.setFlag(QPoint(2, 0));
    QCOMPARE(coloursIn(drawing.image(), cellBox(2, 0)), QSet<QRgb>({White, Grey, Dark, Black, Red}));
    drawing.takeFlag(QPoint(2, 0));
    QCOMPARE(drawing.image().copy(cellBox(2, 0)), closed);
    // The right-hand neighbour has no red, so the flag stayed within its own cell.
    QCOMPARE(coloursIn(drawing.image(), cellBox(3, 0)), QSet<QRgb>({White, Grey, Dark, Black}));
}

void TestFieldSurface::countsSevenAndEightReadOnGrey_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("7") << 7;
    QTest::newRow("8") << 8;
}

void TestFieldSurface::countsSevenAndEightReadOnGrey()
{
    QFETCH(int, count);
    const QRgb colour = countColour(count);
    const double face = luminance(Grey);
    // The face is taken as the lighter of the two. With its luminance of about 0.527, a ratio of
    // 4.5 leaves the count's colour at most about 0.078; a colour lighter than the face gives less
    // than 1 and fails.
    QVERIFY2((face + 0.05) / (luminance(colour) + 0.05) >= 4.5, qPrintable(QColor(colour).name()));
    for (int other = 0; other <= 8; ++other)
        if (other != count)
            QVERIFY(countColour(other) != colour);

    // Also right after a flag was taken away, when the text colour is the face's own.
    FieldDrawing drawing;
    drawing.layField(State());
    drawing.setFlag(QPoint(5, 5));
    drawing.takeFlag(QPoint(5, 5));
    // openCell has to set the count's colour itself. Written in the grey that takeFlag left, the
    // digit would vanish and the set would hold grey alone.
    drawing.openCell(QPoint(1, 1), count);
    QCOMPARE(coloursIn(drawing.image(), cellBox(1, 1)), QSet<QRgb>({Grey, colour}));
}

// Each row gives the steps taken and the colour they must leave behind for the mine opened last.
void TestFieldSurface::mineTakesTheLastTextColour_data()
{
    QTest::addColumn<Steps>("before");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("at first, black") << Steps{} << countColour(0);
    QTest::newRow("after a flag, red") << Steps{Before::FlagSet} << Red;
    QTest::newRow("after a flag was taken, the face's grey")
        << Steps{Before::FlagSet, Before::FlagTaken} << Grey;
    QTest::newRow("after a press read a 3 and drew nothing")
        << Steps{Before::FlagSet, Before::PressOnThree} << countColour(3);
    QTest::newRow("after an opened 2") << Steps{Before::PressOnThree, Before::OpenedTwo} << countColour(2);
    QTest::newRow("a press on a mine keeps it")
        << Steps{Before::OpenedTwo, Before::PressOnAMine} << countColour(2);
}

void TestFieldSurface::mineTakesTheLastTextColour()
{
    QFETCH(Steps, before);
    QFETCH(QRgb, colour);
    FieldDrawing drawing;
    drawing.layField(State());
    for (const Before step : before) {
        switch (step) {
        case Before::FlagSet:
            drawing.setFlag(QPoint(6, 6));
            break;
        case Before::FlagTaken:
            drawing.takeFlag(QPoint(6, 6));
            break;
        case Before::PressOnThree:
            // Only reads the value: it changes the text colour without drawing in a cell.
            drawing.readCell(3);
            break;
        case Before::OpenedTwo:
            drawing.openCell(QPoint(0, 0), 2);
            break;
        case Before::PressOnAMine:
            drawing.readCell(Mine);
            break;
        case Before::Nothing:
            break;
        }
    }
    // This cell is not touched by the steps above, so its colours come from this call alone.
    drawing.openCell(QPoint(3, 3), Mine);
    // A set drops duplicates. After a flag was taken away the colour is grey too, so the expected
    // set is grey alone and the mine cannot be seen.
    QSet<QRgb> expected{Grey, colour};
    QCOMPARE(coloursIn(drawing.image(), cellBox(3, 3)), expected);
}

void TestFieldSurface::drawnAgainAtAnotherRatioAsIfDrawnThere()
{
    State field;
    // The arrays are indexed by GridStride, not by the field's current width.
    const auto setState = [&field](QPoint cell, CellState state, int value) {
        field.cellStates[cell.y() * GridStride + cell.x()] = state;
        field.cellValues[cell.y() * GridStride + cell.x()] = static_cast<qint8>(value);
    };
    // A flag, a flag taken away, an opened 3, and a mine written in the colour of the 3 read last.
    const auto play = [&](FieldDrawing &drawing) {
        drawing.clear();
        drawing.layField(field);
        drawing.setFlag(QPoint(1, 1));
        drawing.setFlag(QPoint(2, 2));
        drawing.takeFlag(QPoint(2, 2));
        drawing.openCell(QPoint(4, 0), 1);
        drawing.readCell(3);
        drawing.openCell(QPoint(5, 5), Mine);
    };
    FieldDrawing atOne(1.0);
    play(atOne);
    FieldDrawing atTwo(2.0);
    play(atTwo);
    // Drawing does not change the state, so the outcome is entered by hand before the redraw. The
    // cell at (2, 2) needs no entry, as it is closed again.
    setState(QPoint(1, 1), CellState::Flagged, 0);
    setState(QPoint(4, 0), CellState::Opened, 1);
    setState(QPoint(5, 5), CellState::Opened, Mine);

    // The state holds no colour for the mine, so the drawing has to remember the one it was
    // written in. Here that is the colour of the 3, not that of the opened 1.
    atOne.matchPixelRatio(field, 2.0);
    QCOMPARE(atOne.image(), atTwo.image());
    // One drawing returns to its first ratio and the other gets there for the first time; both
    // must end up with the same pixels.
    atOne.matchPixelRatio(field, 1.0);
    atTwo.matchPixelRatio(field, 1.0);
    QCOMPARE(atOne.image(), atTwo.image());
    QCOMPARE(atOne.image().size(), QSize(FieldSurface::Width, FieldSurface::Height));
    QCOMPARE(coloursIn(atOne.image(), cellBox(5, 5)), QSet<QRgb>({Grey, countColour(3)}));
}

QTEST_MAIN(TestFieldSurface)
#include "tst_fieldsurface.moc"
