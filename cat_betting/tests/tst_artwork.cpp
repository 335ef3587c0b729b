// The pictures: eight cats of 36 by 32 pixels on white, each cat in its own colour with a dark outline,
// two poses that differ, drawn at twice the pixels at a scale factor of 2 and shown unscaled at the top
// left of their box; and the icon's black ground, white face and red mouth.
#include "cat_betting/artwork.h"
#include "cat_betting/controls.h"

#include <QSet>
#include <QTest>

using namespace mirabow;

namespace {

int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

int darkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).lightness() < 80;
    return count;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void catsArePastelWithADarkOutline_data();
    void catsArePastelWithADarkOutline();
    void twiceTheScaleDrawsTwiceThePixels();
    void boxShowsItsPictureAtTheTopLeftUnscaled();
    void iconIsAWhiteFaceWithARedMouthOnBlack();
};

void TestArtwork::catsArePastelWithADarkOutline_data()
{
    QTest::addColumn<int>("cat");
    QTest::addColumn<QColor>("hue"); // the channel order that tells the colour
    QTest::newRow("cat 0 light blue") << 0 << QColor(168, 208, 255);
    QTest::newRow("cat 1 light orange") << 1 << QColor(255, 198, 140);
    QTest::newRow("cat 2 light green") << 2 << QColor(170, 232, 160);
    QTest::newRow("cat 3 light yellow") << 3 << QColor(255, 240, 140);
}

void TestArtwork::catsArePastelWithADarkOutline()
{
    QFETCH(int, cat);
    QFETCH(QColor, hue);
    QCOMPARE(catColour(cat), hue);
    QVERIFY(hue.lightness() > 170); // pastel
    const QImage leap = catPicture(cat, Pose::Leap, 1).toImage();
    const QImage landing = catPicture(cat, Pose::Landing, 1).toImage();
    for (const QImage &picture : {leap, landing}) {
        QCOMPARE(picture.size(), QSize(36, 32));
        QCOMPARE(picture.pixelColor(0, 31), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(35, 31), QColor(Qt::white));
        QVERIFY2(pixelsOf(picture, hue) > 60, qPrintable(QString::number(pixelsOf(picture, hue))));
        QVERIFY(darkPixels(picture) > 40);
        QVERIFY(pixelsOf(picture, Qt::white) > 400);
    }
    QVERIFY(leap != landing);
    // Other cats' colours do not appear in this one.
    for (int other = 0; other < 4; ++other) {
        if (other != cat)
            QCOMPARE(pixelsOf(leap, catColour(other)), 0);
    }
}

void TestArtwork::twiceTheScaleDrawsTwiceThePixels()
{
    const QPixmap sharp = catPicture(2, Pose::Leap, 2);
    QCOMPARE(sharp.size(), QSize(72, 64));
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(36, 32));
    const QImage image = sharp.toImage();
    // Drawn at the finer resolution rather than enlarged: the outline is thinner than two pixels
    // somewhere, which an enlarged picture could never be.
    const QImage single = catPicture(2, Pose::Leap, 1).toImage();
    const QImage enlarged = single.scaled(72, 64);
    QVERIFY(image != enlarged.convertToFormat(image.format()));
    QVERIFY(pixelsOf(image, catColour(2)) > 3 * pixelsOf(single, catColour(2)));
    QCOMPARE(catPicture(0, Pose::Landing, 1.5).size(), QSize(54, 48));
}

void TestArtwork::boxShowsItsPictureAtTheTopLeftUnscaled()
{
    QWidget parent;
    parent.resize(100, 60);
    CatBox box(&parent, 1, Pose::Landing, 480, 0, 615, 495);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(box.size(), QSize(41, 33));
    const QImage shown = box.grab().toImage();
    const QImage picture = catPicture(1, Pose::Landing, 1).toImage();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 36; ++x)
            QCOMPARE(shown.pixelColor(x, y), picture.pixelColor(x, y));
    for (int y = 0; y < 33; ++y)
        for (int x = 36; x < 41; ++x)
            QCOMPARE(shown.pixelColor(x, y), QColor(Qt::white)); // the box around the picture
    box.setLeftTwips(480 + 7); // 487 twips is 32.47 pixels: the nearest pixel, the twips kept
    QCOMPARE(box.leftTwips(), 487);
    QCOMPARE(box.x(), 32);
    box.setLeftTwips(480 + 8);
    QCOMPARE(box.x(), 33);
}

void TestArtwork::iconIsAWhiteFaceWithARedMouthOnBlack()
{
    const QImage face = catFacePixmap(32).toImage();
    QCOMPARE(face.size(), QSize(32, 32));
    QCOMPARE(face.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(face.pixelColor(31, 31), QColor(Qt::black));
    QCOMPARE(face.pixelColor(7, 22), QColor(Qt::white));  // a cheek
    QCOMPARE(face.pixelColor(16, 23), QColor(255, 0, 0)); // inside the mouth
    QCOMPARE(face.pixelColor(11, 14), QColor(Qt::black)); // an eye
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(face.pixel(x, y) | 0xff000000);
    QCOMPARE(colours, QSet<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)}));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
