// What a race costs the processor on the real timer: the event loop sleeps between the race's steps
// rather than spinning, while the window keeps painting the cats as they run.
#include "cat_betting/controls.h"
#include "cat_betting/mainwindow.h"
#include "cat_betting/tests/boxesendingtheloop.h"

#include "common/fonts.h"
#include "common/testing/processortime.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"

#include "common/timer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>

using namespace mirabow;
using common::testing::processorSeconds;
using mirabow::testing::BoxesEndingTheLoop;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;

namespace {

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestProcessorTime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }
    void raceSleepsRatherThanSpins();
};

void TestProcessorTime::raceSleepsRatherThanSpins()
{
    QEventLoop loop;
    BoxesEndingTheLoop dialogs(loop);
    ScriptedRandom random({}, 11);
    common::SystemTimer timer;
    TestEnding ending;
    MainWindow form(dialogs, random, timer, ending);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QPushButton *>("c1"), Qt::LeftButton);
    PaintCounter painted;
    for (CatBox *box : form.findChildren<CatBox *>())
        box->installEventFilter(&painted);

    QElapsedTimer wall;
    const double cpuBefore = processorSeconds();
    wall.start();
    QTest::mouseClick(form.findChild<QPushButton *>("start"), Qt::LeftButton);
    QTimer::singleShot(30'000, &loop, [&] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    const double cpuSeconds = processorSeconds() - cpuBefore;

    QCOMPARE(dialogs.boxes.messages.size(), 1);
    QVERIFY(dialogs.boxes.messages[0].text.startsWith("冠軍貓是"));
    // At least 53 steps of more than 0.01 s each, and the result wait.
    QVERIFY2(wallSeconds > 53 * 0.01 + 0.3, qPrintable(QString::number(wallSeconds)));
    QVERIFY2(cpuSeconds < wallSeconds / 10,
             qPrintable(QStringLiteral("CPU %1 s of %2 s").arg(cpuSeconds).arg(wallSeconds)));
    // The window stayed live: the cats were painted as they ran, not only at the end.
    QVERIFY2(painted.paints > 53, qPrintable(QString::number(painted.paints)));
    qInfo("race: wall %.3f s, CPU %.3f s, %d paints of the cats", wallSeconds, cpuSeconds, painted.paints);
}

QTEST_MAIN(TestProcessorTime)
#include "tst_processortime.moc"
