// The board after a move to a screen of another pixel ratio, on two offscreen screens side by side at
// ratios 1 and 2: a window dealt and played on one and then moved to the other shows exactly what a
// window opened there shows with the same deal and the same cards turned, so no face is left drawn for
// the old ratio and stretched.
#include "memory/tests/window.h"

#include "common/fonts.h"
#include "common/testing/offscreenscreen.h"

#include <QApplication>
#include <QWindow>

using namespace memory;
using namespace memory::testing;

namespace {

QScreen *screen(int index)
{
    return QGuiApplication::screens().at(index);
}

// A matched pair and the first card of the next try face up, the rest face down.
void play(Window &w)
{
    w.deal(drawsFor({{0, 13}, {4, 9}, {17, 2}}));
    const auto pairs = pairsOf(w.state());
    w.click(pairs[2].first);
    w.click(pairs[2].second);
    w.click(pairs[7].first);
    QCOMPARE(w.facesShown(), 3);
}

QImage shown(const Window &w)
{
    return w.mainWindow.grab().toImage();
}

} // namespace

class TestPixelRatio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void movedWindowShowsWhatOneOpenedThereShows_data();
    void movedWindowShowsWhatOneOpenedThereShows();
};

void TestPixelRatio::initTestCase()
{
    common::installFontSubstitutes();
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(screen(0)->devicePixelRatio(), 1.0);
    QCOMPARE(screen(1)->devicePixelRatio(), 2.0);
}

void TestPixelRatio::movedWindowShowsWhatOneOpenedThereShows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("ratio 1 to 2") << 0 << 1;
    QTest::newRow("ratio 2 to 1") << 1 << 0;
}

void TestPixelRatio::movedWindowShowsWhatOneOpenedThereShows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Window moved(nullptr, screen(from));
    QCOMPARE(moved.mainWindow.devicePixelRatioF(), screen(from)->devicePixelRatio());
    play(moved);
    moved.mainWindow.windowHandle()->setScreen(screen(to));
    QCOMPARE(moved.mainWindow.devicePixelRatioF(), screen(to)->devicePixelRatio());

    Window opened(nullptr, screen(to));
    QCOMPARE(opened.mainWindow.devicePixelRatioF(), screen(to)->devicePixelRatio());
    play(opened);

    const QImage movedImage = shown(moved);
    QCOMPARE(movedImage.size(), moved.mainWindow.size() * screen(to)->devicePixelRatio());
    QCOMPARE(movedImage, shown(opened));
}

int main(int argc, char *argv[])
{
    common::testing::useOffscreenScreens({{QRect(0, 0, 800, 600), 1.0}, {QRect(800, 0, 1600, 1200), 2.0}});
    QApplication app(argc, argv);
    TestPixelRatio test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pixelratio.moc"
