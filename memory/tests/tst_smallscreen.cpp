// The window in the 1280 by 720 pixels at scale 2 (640 by 360 in layout pixels) that Windows' own task
// bar leaves of a 1280 by 800 screen, too little for its board: it opens smaller, title bar and all on
// the screen, and its board scrolls, so every card and the tries counter can be reached; the keyboard's
// cursor brings the card it moves to into view; the About dialog opens whole. Offscreen here, where
// without a title bar the board is short only of its bottom margin, and under Wine with real frames at
// 192 DPI (tst_memory_smallscreen_wine), where it is short of part of its last row.
#include "memory/tests/window.h"

#include "common/fonts.h"
#include "common/screenfit.h"
#include "common/testing/smallscreen.h"

#include <QApplication>

using namespace memory;
using namespace memory::testing;

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theWindowFitsAndItsBoardScrolls();
    void theCursorBringsItsCardIntoView();
    void theAboutDialogOpensWhole();
};

void TestSmallScreen::initTestCase()
{
    common::installFontSubstitutes();
    QCOMPARE(common::testing::availablePixels(), QSize(1280, 720));
}

void TestSmallScreen::theWindowFitsAndItsBoardScrolls()
{
    Window w;
    QCOMPARE(common::testing::shortenedWindowFaults(&w.mainWindow), QString());
    QCOMPARE(w.board()->size(), QSize(419, 366));
}

void TestSmallScreen::theCursorBringsItsCardIntoView()
{
    Window w;
    w.mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.mainWindow));
    w.board()->setFocus(Qt::TabFocusReason);
    auto *view = w.mainWindow.findChild<common::ScrollingClient *>();
    const QRect shown(QPoint(0, 0), view->viewport()->size());
    for (const int row : {1, 2, 3}) {
        QTest::keyClick(w.board(), Qt::Key_Down);
        const QRect cell(w.cellFrame(row * ColumnCount)->mapTo(view->viewport(), QPoint(0, 0)),
                         w.cellFrame(row * ColumnCount)->size());
        QVERIFY2(shown.contains(cell), qPrintable(QStringLiteral("row %1").arg(row)));
    }
}

void TestSmallScreen::theAboutDialogOpensWhole()
{
    Window w;
    w.action("about")->trigger();
    QWidget *about = w.mainWindow.aboutDialog();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(common::testing::frameOnScreen(about));
    QCOMPARE(common::testing::controlsOutOfReach(about), QStringList());
}

int main(int argc, char *argv[])
{
    common::testing::useSmallScreen(QSize(1280, 720), 2);
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
