// The window in the 1280 by 720 pixels at scale 2 (640 by 360 in layout pixels) that Windows' own task
// bar leaves of a 1280 by 800 screen, too little for its table: it opens smaller, title bar and all on
// the screen, and its table scrolls, so every control can be reached; Tab brings the button it moves to
// into view. Offscreen here, where without a title bar the table is short only of its bottom margin, and
// under Wine with real frames at 192 DPI (tst_mirabow_smallscreen_wine), where it is short of the
// buttons' lower edge.
#include "cat_betting/tests/table.h"

#include "common/fonts.h"
#include "common/screenfit.h"
#include "common/testing/smallscreen.h"

#include <QApplication>
#include <QScrollBar>

using namespace mirabow;
using namespace mirabow::testing;

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theWindowFitsAndItsTableScrolls();
    void tabBringsTheButtonsIntoView();
};

void TestSmallScreen::initTestCase()
{
    common::installFontSubstitutes();
    QCOMPARE(common::testing::availablePixels(), QSize(1280, 720));
}

void TestSmallScreen::theWindowFitsAndItsTableScrolls()
{
    Table t;
    QCOMPARE(common::testing::shortenedWindowFaults(&t.window), QString());
}

void TestSmallScreen::tabBringsTheButtonsIntoView()
{
    Table t;
    t.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.window));
    auto *view = t.window.findChild<common::ScrollingClient *>();
    view->verticalScrollBar()->setValue(0);
    QPushButton *start = t.button("start");
    for (int tabs = 0; tabs < 8 && !start->hasFocus(); ++tabs)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &t.window, Qt::Key_Tab);
    QVERIFY(start->hasFocus());
    const QRect shown(QPoint(0, 0), view->viewport()->size());
    QVERIFY(shown.contains(QRect(start->mapTo(view->viewport(), QPoint(0, 0)), start->size())));
}

int main(int argc, char *argv[])
{
    common::testing::useSmallScreen(QSize(1280, 720), 2);
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
