// The counts and the flag as a player reads them at scale 1, 1.25, 1.5 and 2: each drawn in its cell in
// the window's font, with the font engine the game asks for, and measured by its pieces of ink, its
// holes and the height it stands in the cell, which are those of the digit's or letter's shape. On the
// offscreen platform every scale is drawn; under Qt's Windows platform only the desktop's own, since
// Qt's engines there depend on the desktop's scale (tst_bomb_countglyphs_dpi runs it at each). Each run
// leaves its cells in countglyphs-<dpi>.png for the eye.
#include "bomb/fieldsurface.h"
#include "bomb/fontengine.h"

#include "common/fonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQueue>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace bomb;

namespace {

const QRgb Red = qRgb(255, 0, 0);

struct Ink {
    int pieces = 0;
    int holes = 0;
    QRect bounds; // in device pixels
};

// The regions of `inside` pixels, joined through sides only or through corners too; with `skipBorder`,
// regions that touch the border do not count.
int regions(const QList<QList<bool>> &inside, bool corners, bool skipBorder)
{
    const int height = int(inside.size());
    const int width = int(inside.first().size());
    QList<QList<bool>> seen(height, QList<bool>(width, false));
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!inside[y][x] || seen[y][x])
                continue;
            bool touchesBorder = false;
            QQueue<QPoint> queue{{QPoint(x, y)}};
            seen[y][x] = true;
            while (!queue.isEmpty()) {
                const QPoint p = queue.dequeue();
                touchesBorder |= p.x() == 0 || p.y() == 0 || p.x() == width - 1 || p.y() == height - 1;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!corners && dx != 0 && dy != 0))
                            continue;
                        const QPoint q = p + QPoint(dx, dy);
                        if (q.x() < 0 || q.y() < 0 || q.x() >= width || q.y() >= height)
                            continue;
                        if (inside[q.y()][q.x()] && !seen[q.y()][q.x()]) {
                            seen[q.y()][q.x()] = true;
                            queue.enqueue(q);
                        }
                    }
                }
            }
            count += !(skipBorder && touchesBorder);
        }
    }
    return count;
}

// The pixels of `colour` in `cell`: their pieces (touching at corners counts), and the holes among
// them (background regions, touching through sides, closed in by ink within the ink's bounds).
Ink measure(const QImage &image, const QRect &cell, QRgb colour)
{
    Ink ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) == colour)
                ink.bounds |= QRect(x, y, 1, 1);
    if (ink.bounds.isEmpty())
        return ink;
    QList<QList<bool>> isInk;
    QList<QList<bool>> isGround;
    for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y) {
        QList<bool> inkRow;
        QList<bool> groundRow;
        for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x) {
            inkRow << ((image.pixel(x, y) | 0xff000000u) == colour);
            groundRow << !inkRow.last();
        }
        isInk << inkRow;
        isGround << groundRow;
    }
    ink.pieces = regions(isInk, true, false);
    ink.holes = regions(isGround, false, true);
    return ink;
}

// The device pixels wholly inside the cell (20, 60) at `ratio`, whose logical box runs to x 40 and
// y 80 inclusive; a pixel shared with the ground around may be of the ground's green, which is also
// the colour of a 2.
QRect cellInDevicePixels(qreal ratio)
{
    const QPoint topLeft(int(std::ceil(20 * ratio)), int(std::ceil(60 * ratio)));
    const QPoint end(int(std::floor(41 * ratio)), int(std::floor(81 * ratio)));
    return QRect(topLeft, end - QPoint(1, 1));
}

struct Glyph {
    const char *text;
    QRgb colour;
    int pieces;
    int holes;
};

// What the count texts and the flag look like: one piece of ink each, with the holes of its shape.
const Glyph Glyphs[] = {
    {" 0", qRgb(0, 0, 0), 1, 1},       {" 1", qRgb(0, 0, 255), 1, 0},  {" 2", qRgb(0, 128, 0), 1, 0},
    {" 3", qRgb(128, 0, 0), 1, 0},     {" 4", qRgb(128, 0, 128), 1, 1}, {" 5", qRgb(0, 128, 128), 1, 0},
    {" 6", qRgb(0, 0, 128), 1, 1},     {" 8", qRgb(0, 0, 0), 1, 2},     {"B", Red, 1, 2},
};

QList<qreal> scalesToDraw()
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        return {QGuiApplication::primaryScreen()->devicePixelRatio()};
    return {1.0, 1.25, 1.5, 2.0};
}

// A field of one row of the glyphs' cells, for the eye, at `ratio`.
void saveForTheEye(qreal ratio)
{
    FieldSurface surface(ratio);
    surface.setFont(QApplication::font());
    surface.clear(colour::Background);
    int x = 20;
    for (const Glyph &glyph : Glyphs) {
        if (glyph.colour == Red) {
            surface.drawRaisedCell(x, 60, 20, 20);
            surface.drawText(x + 5, 63, QString::fromLatin1(glyph.text), glyph.colour);
        } else {
            surface.drawOpenedCell(x, 60, 20, 20, QString::fromLatin1(glyph.text), glyph.colour);
        }
        x += 21;
    }
    const QRect shown(QPoint(int(15 * ratio), int(55 * ratio)),
                      QPoint(int(std::ceil((x + 5) * ratio)), int(std::ceil(86 * ratio))));
    surface.image().copy(shown).save(QStringLiteral("countglyphs-%1.png").arg(int(std::lround(ratio * 96))));
}

} // namespace

class TestCountGlyphs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachGlyphIsWholeInItsCell_data();
    void eachGlyphIsWholeInItsCell();
};

void TestCountGlyphs::initTestCase()
{
    common::installFontSubstitutes();
    for (qreal ratio : scalesToDraw())
        saveForTheEye(ratio);
}

void TestCountGlyphs::eachGlyphIsWholeInItsCell_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("holes");
    for (qreal ratio : scalesToDraw()) {
        for (const Glyph &glyph : Glyphs) {
            QTest::addRow("\"%s\" at %g", glyph.text, ratio)
                << ratio << QString::fromLatin1(glyph.text) << glyph.colour << glyph.pieces << glyph.holes;
        }
    }
}

void TestCountGlyphs::eachGlyphIsWholeInItsCell()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, text);
    QFETCH(QRgb, colour);
    QFETCH(int, pieces);
    QFETCH(int, holes);

    FieldSurface surface(ratio);
    surface.setFont(QApplication::font()); // the window's own, as the game's window gives it
    surface.clear(colour::Background);
    if (colour == Red) {
        surface.drawRaisedCell(20, 60, 20, 20);
        surface.drawText(25, 63, text, colour);
    } else {
        surface.drawOpenedCell(20, 60, 20, 20, text, colour);
    }
    const QRect cell = cellInDevicePixels(ratio);
    const Ink ink = measure(surface.image(), cell, colour);

    QVERIFY2(!ink.bounds.isEmpty(), "no ink at all");
    QCOMPARE(ink.pieces, pieces);
    QCOMPARE(ink.holes, holes);
    // It stands as a digit does, at least a third of the cell high, and clear of the cell's edges.
    QVERIFY2(ink.bounds.height() * 3 >= cell.height(), qPrintable(QString::number(ink.bounds.height())));
    QVERIFY(cell.adjusted(1, 1, -1, -1).contains(ink.bounds));
}

int main(int argc, char *argv[])
{
    preferFreeTypeFonts(); // as the game does
    QApplication app(argc, argv);
    TestCountGlyphs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_countglyphs.moc"
