// Ending the program from deep inside: a modal dialog and a timed wait are both left, every window
// closes, and an event loop started afterwards returns at once. It quits the test program's event
// loops for good, so it has a program of its own.
#include "common/clock.h"
#include "common/ending.h"

#include <QDialog>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace common;

class TestEnding : public QObject {
    Q_OBJECT

private slots:
    void endingLeavesDialogsAndWaitsAndClosesWindows();
    void loopsStartedAfterTheEndReturnAtOnce();
};

void TestEnding::endingLeavesDialogsAndWaitsAndClosesWindows()
{
    AppEnding ending;
    SteadyClock clock;
    QWidget window;
    window.show();
    int dialogResult = -1;
    QTimer::singleShot(0, &window, [&] {
        QDialog dialog(&window);
        QTimer::singleShot(20, &dialog, [&] { ending.endProgram(); });
        dialogResult = dialog.exec();
    });
    QCOMPARE(TimedWait(clock, ending).wait(30.0, &window), WaitResult::Interrupted);
    QCOMPARE(dialogResult, int(QDialog::Rejected));
    QVERIFY(ending.isEnding());
    QVERIFY(!window.isVisible());
}

void TestEnding::loopsStartedAfterTheEndReturnAtOnce()
{
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [&] { loop.exit(1); });
    QCOMPARE(loop.exec(), -1);
}

QTEST_MAIN(TestEnding)
#include "tst_ending.moc"
