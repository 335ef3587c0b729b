// A window moved to a screen of another pixel ratio draws its field and the mine picture again at that
// ratio: after the same play it shows, pixel for pixel, what a window opened on that screen shows, and
// at twice the ratio the cells' text and our mine are drawn finer rather than stretched.
#include "bomb/tests/scriptedwindow.h"

#include "common/fonts.h"
#include "common/testing/offscreenscreen.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace bomb;
using namespace bomb::testing;

namespace {

QScreen *screen(int index)
{
    return QGuiApplication::screens().value(index);
}

// A flag, a flag set and taken away, the strip left of the wall and a lone 3 right of it, and for a
// lost game a mine of the wall, its box answered.
void play(ScriptedWindow &game, bool lose)
{
    MainWindow &window = game.mainWindow;
    window.cellPressed(Qt::RightButton, QPoint(5, 5));
    window.cellPressed(Qt::RightButton, QPoint(6, 6));
    window.cellPressed(Qt::RightButton, QPoint(6, 6));
    window.cellPressed(Qt::LeftButton, QPoint(0, 0));
    window.cellPressed(Qt::LeftButton, QPoint(4, 4));
    if (lose)
        window.cellPressed(Qt::LeftButton, QPoint(3, 4));
    game.settle();
}

QImage doubled(const QImage &image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The field's part of the client area, which shows the drawing alone.
QImage fieldShown(MainWindow &window)
{
    return window.centralWidget()
        ->grab(QRect(cellCorner(0, 0), QSize(8 * CellPitch, 8 * CellPitch)))
        .toImage();
}

bool showOn(QWidget &window, QScreen *where)
{
    window.setScreen(where);
    window.move(where->geometry().topLeft() + QPoint(20, 20));
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

class TestPixelRatio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void movedWindowDrawsAsOneOpenedThere_data();
    void movedWindowDrawsAsOneOpenedThere();
    // Windows removes no folder that is a program's current one: leave it before it goes.
    void cleanupTestCase() { QVERIFY(QDir::setCurrent(startDir)); }

private:
    QTemporaryDir workDir;
    QString startDir = QDir::currentPath();
};

void TestPixelRatio::initTestCase()
{
    common::installFontSubstitutes();
    // No picture file under the current directory: the window draws our own mine.
    QVERIFY(workDir.isValid());
    QVERIFY(QDir(workDir.path()).mkpath("bin"));
    QVERIFY(QDir::setCurrent(workDir.filePath("bin")));
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(screen(0)->devicePixelRatio(), 1.0);
    QCOMPARE(screen(1)->devicePixelRatio(), 2.0);
}

void TestPixelRatio::movedWindowDrawsAsOneOpenedThere_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("lose");
    QTest::newRow("from ratio 1 to 2") << 0 << 1 << false;
    QTest::newRow("from ratio 2 to 1") << 1 << 0 << false;
    QTest::newRow("a lost game, from ratio 1 to 2") << 0 << 1 << true;
    QTest::newRow("a lost game, from ratio 2 to 1") << 1 << 0 << true;
}

void TestPixelRatio::movedWindowDrawsAsOneOpenedThere()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, lose);
    const qreal ratio = screen(to)->devicePixelRatio();

    ScriptedWindow moved(columnWall());
    QVERIFY(showOn(moved.mainWindow, screen(from)));
    play(moved, lose);
    QLabel *picture = moved.mainWindow.findChild<QLabel *>("Picture1");
    QCOMPARE(picture->isVisible(), lose);
    const QImage fieldBefore = fieldShown(moved.mainWindow);
    const QImage pictureBefore = picture->grab().toImage();
    QCOMPARE(moved.mainWindow.drawing().image().devicePixelRatio(), screen(from)->devicePixelRatio());
    moved.mainWindow.windowHandle()->setScreen(screen(to));
    QTRY_COMPARE(moved.mainWindow.devicePixelRatioF(), ratio);
    const QImage after = moved.mainWindow.grab().toImage();

    ScriptedWindow opened(columnWall());
    QVERIFY(showOn(opened.mainWindow, screen(to)));
    play(opened, lose);
    const QImage there = opened.mainWindow.grab().toImage();

    QCOMPARE(after.size(), moved.mainWindow.size() * ratio);
    QCOMPARE(moved.mainWindow.drawing().image().devicePixelRatio(), ratio);
    QCOMPARE(after, there);
    if (ratio == 2.0) { // finer than at ratio 1 with every pixel doubled
        QVERIFY(fieldShown(moved.mainWindow) != doubled(fieldBefore));
        if (lose)
            QVERIFY(picture->grab().toImage() != doubled(pictureBefore));
    }
}

int main(int argc, char *argv[])
{
    common::testing::useOffscreenScreens({{QRect(0, 0, 800, 600), 1.0}, {QRect(800, 0, 800, 600), 2.0}});
    QApplication app(argc, argv);
    TestPixelRatio test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pixelratio.moc"
