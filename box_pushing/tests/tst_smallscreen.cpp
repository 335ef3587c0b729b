// The window and its dialogs in the 1280 by 720 pixels at scale 2 (640 by 360 in layout pixels) that
// Windows' own task bar leaves of a 1280 by 800 screen: none of them can be made smaller, and the window
// and the rules dialog are taller than that. Each opens with every control whole on the screen, its
// title bar there too unless its controls need the room: the window keeps it, the rules dialog gives it
// up for its OK button. Offscreen here, and under Wine with real frames at 192 DPI
// (tst_kellisto_smallscreen_wine).
#include "box_pushing/dialogs.h"
#include "box_pushing/levelfile.h"
#include "box_pushing/mainwindow.h"

#include "common/testing/scripteddialogs.h"
#include "common/testing/smallscreen.h"
#include "common/testing/testending.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace kellisto;
using common::testing::ScriptedDialogs;
using common::testing::TestEnding;

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theWindowOpensWithItsControlsAndTitleBarOnTheScreen();
    void dialogsOpenWithTheirControlsOnTheScreen_data();
    void dialogsOpenWithTheirControlsOnTheScreen();
};

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

void TestSmallScreen::initTestCase()
{
    QCOMPARE(common::testing::availablePixels(), QSize(1280, 720));
}

void TestSmallScreen::theWindowOpensWithItsControlsAndTitleBarOnTheScreen()
{
    TestEnding ending;
    ScriptedDialogs dialogs;
    MainWindow window(ending, dialogs, LevelFile({QStringLiteral(KELLISTO_MAP_DAT)}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.frameGeometry().height() > available().height());
    QCOMPARE(common::testing::controlsOutOfReach(&window), QStringList());
    QCOMPARE(window.frameGeometry().top(), available().top());
}

void TestSmallScreen::dialogsOpenWithTheirControlsOnTheScreen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("titleBarShown");
    QTest::newRow("rules") << "RuleMnu" << false;
    QTest::newRow("about") << "AboutMnu" << true;
}

void TestSmallScreen::dialogsOpenWithTheirControlsOnTheScreen()
{
    QFETCH(QString, action);
    QFETCH(bool, titleBarShown);
    TestEnding ending;
    ScriptedDialogs dialogs;
    MainWindow window(ending, dialogs, LevelFile({QStringLiteral(KELLISTO_MAP_DAT)}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>(action)->trigger();
    QWidget *box = QApplication::activeModalWidget();
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QStringList outOfReach = common::testing::controlsOutOfReach(box);
    const bool frameWhole = common::testing::frameOnScreen(box);
    auto *ok = box->findChild<QPushButton *>(QStringLiteral("OKBut"));
    const int okBottom = ok->mapToGlobal(QPoint(0, ok->height() - 1)).y();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(outOfReach, QStringList());
    QCOMPARE(frameWhole, titleBarShown);
    if (!titleBarShown) // moved up no further than its lowest control, the OK button, needs
        QCOMPARE(okBottom, available().bottom());
}

int main(int argc, char *argv[])
{
    common::testing::useSmallScreen(QSize(1280, 720), 2);
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
