// Fitting windows onto their screen: the shortest move into the available area, a window that cannot
// shrink kept with its controls in the area, the size of one that can, a dialog placed at its usual
// position on a 1280 by 800 screen at scale 2, and a scrolling client given the room of its layout.
#include "common/screenfit.h"
#include "common/testing/offscreenscreen.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using common::fitRect;

// Checks the placing rules at two levels. Tables first feed plain rectangles and sizes to fitRect
// and fitSize, which need no window; then real windows go through placeOnScreen and keepOnScreen
// before they are shown. The window tests depend on main having set up the offscreen screen before
// the application exists. Coordinates are device-independent pixels, so 1280 by 800 at scale 2
// gives an area of 640 by 400. Qt Test runs each _data slot before its partner, and the partner
// once per row.
class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void framesMoveTheShortestWayOntoTheScreen_data();
    void framesMoveTheShortestWayOntoTheScreen();
    void fixedFramesKeepTheirControlsInReach_data();
    void fixedFramesKeepTheirControlsInReach();
    void resizableWindowsShrinkToTheRoom_data();
    void resizableWindowsShrinkToTheRoom();
    void aDialogPastTheEdgeIsPlacedWhole();
    void aDialogThatFitsKeepsItsUsualPosition();
    void aScrollingClientGetsTheRoomOfItsLayoutWhereThereIsRoom();
};

void TestScreenFit::framesMoveTheShortestWayOntoTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 640, 400);
    QTest::newRow("inside") << screen << QRect(100, 50, 200, 100) << QPoint(100, 50);
    QTest::newRow("touching every edge") << screen << QRect(0, 0, 640, 400) << QPoint(0, 0);
    // The frame would end at 500 + 200 = 700, 60 past the edge, so x becomes 440. The y already
    // fits and stays.
    QTest::newRow("past the right edge") << screen << QRect(500, 50, 200, 100) << QPoint(440, 50);
    QTest::newRow("past the bottom") << screen << QRect(100, 350, 200, 100) << QPoint(100, 300);
    QTest::newRow("past both") << screen << QRect(600, 390, 200, 100) << QPoint(440, 300);
    QTest::newRow("above and left") << screen << QRect(-30, -5, 200, 100) << QPoint(0, 0);
    // 450 cannot fit in 400, so the top edge wins and y is 0, leaving the overflow of 50 at the
    // bottom. The next row does the same with the left edge.
    QTest::newRow("taller than the screen") << screen << QRect(100, 144, 200, 450) << QPoint(100, 0);
    QTest::newRow("wider than the screen") << screen << QRect(-10, 20, 700, 100) << QPoint(0, 20);
    // The area need not start at 0: the right limit is 1280 + 1024 = 2304, so x is 2304 - 200 =
    // 2104, and y is 768 - 100 = 668.
    QTest::newRow("second screen to the right")
        << QRect(1280, 0, 1024, 768) << QRect(2200, 700, 200, 100) << QPoint(2104, 668);
    QTest::newRow("panel at the top") << QRect(0, 30, 640, 370) << QRect(10, 10, 100, 100) << QPoint(10, 30);
}

void TestScreenFit::framesMoveTheShortestWayOntoTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    const QRect fitted = fitRect(frame, available);
    QCOMPARE(fitted.topLeft(), placed);
    // Fitting only moves a frame, even one larger than the area.
    QCOMPARE(fitted.size(), frame.size());
}

// 1280 by 720 at scale 2, the work area Windows leaves beside its own task bar on a 1280 by 800 screen;
// frames 20 pixels of title bar above their controls.
void TestScreenFit::fixedFramesKeepTheirControlsInReach_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("reach");
    QTest::addColumn<QPoint>("placed");
    // Each reach is relative to its frame's top left corner, not to the screen.
    const QRect whole(0, 0, 460, 400);
    // The frame is 400 tall in an area of 360, so it cannot fit whole. With its top at 0 the
    // controls run from 20 to 350, which is inside, so it goes no higher.
    QTest::newRow("controls inside with the title bar at the top")
        << QRect(50, 100, 460, 400) << QRect(0, 20, 460, 330) << QPoint(50, 0);
    QTest::newRow("controls ending where the area does") << QRect(50, 100, 460, 400) << QRect(0, 20, 460, 340)
                                                         << QPoint(50, 0);
    // With the frame at 0 the controls would end at 50 + 340 = 390, 30 below the area. Moving up
    // by 30 gives up part of the frame's top to bring them in.
    QTest::newRow("a button below the area: moved up until it is in")
        << QRect(50, 100, 460, 400) << QRect(4, 50, 450, 340) << QPoint(50, -30);
    // The controls are 370 tall and cannot all show in 360. At y = -30 their top lies exactly at
    // 0, and the last 10 are cut off.
    QTest::newRow("controls taller than the area: their top kept")
        << QRect(50, 100, 460, 400) << QRect(4, 30, 450, 370) << QPoint(50, -30);
    QTest::newRow("the whole frame as its reach: its corner kept") << QRect(50, 100, 460, 400) << whole
                                                                   << QPoint(50, 0);
    // The same rule sideways: the controls end at 60 + 600 = 660, so the frame moves left by 20
    // and they end at 640.
    QTest::newRow("wider than the area, controls to the right")
        << QRect(0, 0, 700, 300) << QRect(60, 20, 600, 250) << QPoint(-20, 0);
    QTest::newRow("exactly the area's size") << QRect(300, 200, 640, 360) << QRect(4, 20, 630, 330)
                                             << QPoint(0, 0);
}

void TestScreenFit::fixedFramesKeepTheirControlsInReach()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, reach);
    QFETCH(QPoint, placed);
    const QRect available(0, 0, 640, 360);
    const QRect fitted = fitRect(frame, available, reach);
    QCOMPARE(fitted.topLeft(), placed);
    QCOMPARE(fitted.size(), frame.size());
    // Rows whose reach is taller than 360 (the 370 and 400 ones) cannot meet this, so only their
    // position is checked. A new row with a reach wider than 640 would need the same exemption.
    if (reach.height() <= available.height())
        QVERIFY(available.contains(reach.translated(fitted.topLeft())));
}

void TestScreenFit::resizableWindowsShrinkToTheRoom_data()
{
    QTest::addColumn<QSize>("usual");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<int>("scrollBar");
    QTest::addColumn<QSize>("fitted");
    const QSize board(419, 385);
    // A default QSize is invalid, with both sides -1, so it sets no lower limit.
    QTest::newRow("fits") << QSize(300, 200) << QSize() << 17 << QSize(300, 200);
    // The room is 630 by 340. Cutting 385 to 340 calls for a vertical scroll bar, whose 17 is
    // added to the width so that it covers no content: 419 + 17 = 436.
    QTest::newRow("too tall: shorter, wider by the scroll bar") << board << QSize() << 17 << QSize(436, 340);
    QTest::newRow("too tall, no scrolling") << board << QSize() << 0 << QSize(419, 340);
    QTest::newRow("too wide: narrower, taller by the scroll bar")
        << QSize(700, 200) << QSize() << 17 << QSize(630, 217);
    // Both sides are already cut to the room, so there is nowhere to add a scroll bar's width.
    QTest::newRow("too large both ways") << QSize(700, 400) << QSize() << 17 << QSize(630, 340);
    // 625 + 17 = 642 would pass the room, so the width stops at 630.
    QTest::newRow("the scroll bar's width beyond the room") << QSize(625, 385) << QSize() << 17
                                                            << QSize(630, 340);
    // The minimum beats the room: the height is 350 although only 340 is free. That is still under
    // 385, so the scroll bar's 17 is added as before.
    QTest::newRow("never under its minimum") << board << QSize(100, 350) << 17 << QSize(436, 350);
}

void TestScreenFit::resizableWindowsShrinkToTheRoom()
{
    QFETCH(QSize, usual);
    QFETCH(QSize, minimum);
    QFETCH(int, scrollBar);
    QFETCH(QSize, fitted);
    QCOMPARE(common::fitSize(usual, minimum, QSize(630, 340), scrollBar), fitted);
}

void TestScreenFit::aDialogPastTheEdgeIsPlacedWhole()
{
    // The expected positions below hold only on this area, so a wrong screen setup fails here
    // first.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 400));
    QDialog dialog;
    dialog.setFixedSize(451, 300);
    common::placeOnScreen(&dialog, QRect(QPoint(125, 144), dialog.size()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // At y = 144 the dialog would end at 444, past 400, so it moves up to 100. Its right end, 125
    // + 451 = 576, fits, so x is kept.
    QCOMPARE(dialog.frameGeometry(), QRect(125, 100, 451, 300));
}

void TestScreenFit::aDialogThatFitsKeepsItsUsualPosition()
{
    QDialog dialog;
    dialog.setFixedSize(300, 200);
    common::placeOnScreen(&dialog, QRect(QPoint(125, 144), dialog.size()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 144 + 200 = 344 is within 400, so nothing moves.
    QCOMPARE(dialog.geometry(), QRect(125, 144, 300, 200));
}

// A window sized before its menu bar stood at its final height (under Wine it grows when the window is
// made) is given the room its layout needs, so it shows no scroll bar on a screen large enough.
void TestScreenFit::aScrollingClientGetsTheRoomOfItsLayoutWhereThereIsRoom()
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Menu"));
    window.setCentralWidget(new common::ScrollingClient(new QWidget, QSize(300, 200), &window));
    // The menu bar takes its height out of these 200, so the client starts out with less than it
    // needs.
    window.resize(300, 200); // without the menu bar
    common::keepOnScreen(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The viewport is what scroll bars leave over, so the full 300 by 200 means that none takes up
    // room.
    QCOMPARE(window.findChild<common::ScrollingClient *>()->viewport()->size(), QSize(300, 200));
}

int main(int argc, char *argv[])
{
    // Must come before the QApplication, which picks its platform and screens as it is
    // constructed. That is why main is written out instead of using QTEST_MAIN.
    common::testing::useOffscreenScreen(QSize(1280, 800), 2);
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
