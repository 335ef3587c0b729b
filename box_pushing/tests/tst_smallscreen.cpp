// The window and its dialogs on a 1280 by 800 screen at scale 2 (640 by 400 in layout pixels), where
// their usual positions would run past the right and bottom edges: each opens whole on the screen,
// moved no further than it must.
#include "box_pushing/dialogs.h"
#include "box_pushing/levelfile.h"
#include "box_pushing/mainwindow.h"

#include "common/testing/offscreenscreen.h"
#include "common/testing/scripteddialogs.h"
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
    void theWindowOpensWholeOnTheScreen();
    void dialogsOpenWholeOnTheScreen_data();
    void dialogsOpenWholeOnTheScreen();
};

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

void TestSmallScreen::theWindowOpensWholeOnTheScreen()
{
    QCOMPARE(available(), QRect(0, 0, 640, 400));
    TestEnding ending;
    ScriptedDialogs dialogs;
    MainWindow window(ending, dialogs, LevelFile({QStringLiteral(KELLISTO_MAP_DAT)}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    QVERIFY2(available().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(frame.x())
                                                         .arg(frame.y())
                                                         .arg(frame.width())
                                                         .arg(frame.height())));
    // Its usual place runs past both edges, so it ends up against both.
    QCOMPARE(frame.right(), available().right());
    QCOMPARE(frame.bottom(), available().bottom());
}

void TestSmallScreen::dialogsOpenWholeOnTheScreen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QRect>("place"); // usual place (125, 144) and (176, 273), moved up only
    QTest::newRow("rules") << "RuleMnu" << QRect(125, 0, 451, 400);
    QTest::newRow("about") << "AboutMnu" << QRect(176, 202, 404, 198);
}

void TestSmallScreen::dialogsOpenWholeOnTheScreen()
{
    QFETCH(QString, action);
    QFETCH(QRect, place);
    TestEnding ending;
    ScriptedDialogs dialogs;
    MainWindow window(ending, dialogs, LevelFile({QStringLiteral(KELLISTO_MAP_DAT)}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>(action)->trigger();
    QWidget *box = QApplication::activeModalWidget();
    QVERIFY(box);
    const QRect seen = box->frameGeometry();
    QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("OKBut")), Qt::LeftButton);
    QCOMPARE(seen, place);
    QVERIFY(available().contains(seen));
}

int main(int argc, char *argv[])
{
    common::testing::useOffscreenScreen(QSize(1280, 800), 2);
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
