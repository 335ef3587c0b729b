// Fitting windows onto their screen: the shortest move into the available area, and a dialog placed at
// its usual position on a 1280 by 800 screen at scale 2.
#include "common/screenfit.h"
#include "common/testing/offscreenscreen.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>

using common::fitRect;

// The first test works on plain rectangles; the dialog tests rely on the screen that main() sets
// up before the application exists.
class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void framesMoveTheShortestWayOntoTheScreen_data();
    void framesMoveTheShortestWayOntoTheScreen();
    void aDialogPastTheEdgeIsPlacedWhole();
    void aDialogThatFitsKeepsItsUsualPosition();
};

void TestScreenFit::framesMoveTheShortestWayOntoTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");
    // The size in logical pixels of a 1280 by 800 screen at scale 2.
    const QRect screen(0, 0, 640, 400);
    QTest::newRow("inside") << screen << QRect(100, 50, 200, 100) << QPoint(100, 50);
    QTest::newRow("touching every edge") << screen << QRect(0, 0, 640, 400) << QPoint(0, 0);
    // The right edge would lie at 700, 60 past the screen, so the frame moves left by 60 and its
    // height on the screen stays.
    QTest::newRow("past the right edge") << screen << QRect(500, 50, 200, 100) << QPoint(440, 50);
    QTest::newRow("past the bottom") << screen << QRect(100, 350, 200, 100) << QPoint(100, 300);
    QTest::newRow("past both") << screen << QRect(600, 390, 200, 100) << QPoint(440, 300);
    QTest::newRow("above and left") << screen << QRect(-30, -5, 200, 100) << QPoint(0, 0);
    // When the frame cannot fit, its top edge wins: lining up the bottom would put the top at -50,
    // out of reach.
    QTest::newRow("taller than the screen") << screen << QRect(100, 144, 200, 450) << QPoint(100, 0);
    QTest::newRow("wider than the screen") << screen << QRect(-10, 20, 700, 100) << QPoint(0, 20);
    // The limits count from the area's own origin: 1280 + 1024 - 200 is 2104, and 768 - 100 is
    // 668.
    QTest::newRow("second screen to the right")
        << QRect(1280, 0, 1024, 768) << QRect(2200, 700, 200, 100) << QPoint(2104, 668);
    // The area starts below the panel, so a frame at 10 moves down to 30 although it is within the
    // screen itself.
    QTest::newRow("panel at the top") << QRect(0, 30, 640, 370) << QRect(10, 10, 100, 100) << QPoint(10, 30);
}

void TestScreenFit::framesMoveTheShortestWayOntoTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    const QRect fitted = fitRect(frame, available);
    QCOMPARE(fitted.topLeft(), placed);
    // Frames are only moved, never shrunk, even when they are larger than the area.
    QCOMPARE(fitted.size(), frame.size());
}

void TestScreenFit::aDialogPastTheEdgeIsPlacedWhole()
{
    // The expected positions below hold only for this area, so a wrong screen setup fails here
    // first.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 400));
    QDialog dialog;
    dialog.setFixedSize(451, 300);
    // The bottom would lie at 144 + 300 = 444, 44 past the screen, so the dialog belongs at 100.
    // Its right edge at 576 fits and x stays 125.
    common::placeOnScreen(&dialog, QRect(QPoint(125, 144), dialog.size()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.frameGeometry(), QRect(125, 100, 451, 300));
}

void TestScreenFit::aDialogThatFitsKeepsItsUsualPosition()
{
    QDialog dialog;
    dialog.setFixedSize(300, 200);
    common::placeOnScreen(&dialog, QRect(QPoint(125, 144), dialog.size()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Its right edge at 425 and bottom at 344 are both inside 640 by 400, so nothing may move.
    QCOMPARE(dialog.geometry(), QRect(125, 144, 300, 200));
}

// Written out in place of QTEST_MAIN because the screen has to be set up before QApplication is
// constructed and starts its platform.
int main(int argc, char *argv[])
{
    common::testing::useOffscreenScreen(QSize(1280, 800), 2);
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
