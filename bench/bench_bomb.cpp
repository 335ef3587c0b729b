// Benchmarks of the mine-clearing game through its real window: laying a fresh field at each level
// (the level command: the surface cleared, then newField), and the flood that opens a whole expert
// field from one press, drawing into the window's backing image included (the field's widget only
// collects the area to repaint; painting it on screen follows in the event loop and is not timed);
// and the same flood on the rules alone, against a view that shows nothing.
#include "bench/benchsupport.h"

#include "bomb/mainwindow.h"
#include "bomb/tests/countingbeeper.h"
#include "bomb/tests/fixtures.h"

#include "common/fonts.h"
#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"

#include <QAction>
#include <QTest>

using namespace bomb;
using namespace bomb::testing;
using common::testing::FakeTimer;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;

Q_DECLARE_METATYPE(bomb::Level)

namespace {

class SilentView final : public FieldView {
public:
    void fieldCleared() override {}
    void fieldLaid() override {}
    void pressAccepted(QPoint) override {}
    void cellOpened(QPoint, int) override {}
    void flagSet(QPoint) override {}
    void flagTaken(QPoint) override {}
    void showOpenCount(int) override {}
    void showSeconds(int) override {}
    void startClock() override {}
    void stopClock() override {}
    void beep() override {}
    void fatalMineMarked(QPoint) override {}
    void fatalMineCleared() override {}
    void announceLoss() override {}
    void announceWin() override {}
    void endProgram() override {}
};

struct Window {
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    CountingBeeper beeper;
    TestEnding ending;
    FakeTimer touchHold;
    MainWindow mainWindow{dialogs, random, beeper, ending, touchHold};

    Window()
    {
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }
    QAction *levelCommand(Level level) const
    {
        const char *name = level == Level::Expert     ? "mnuExpert"
                           : level == Level::Practice ? "mnuPratice"
                                                      : "mnuBegin";
        return mainWindow.findChild<QAction *>(name);
    }
};

// The 99 expert mines packed into the bottom right: rows 12 to 15 of columns 3 to 27, all but the
// corner cell, which they wall in. A press in the top-left corner floods every other free cell, so
// the game is not won and no message box interrupts the timing.
QList<QPoint> minesInTheCorner()
{
    QList<QPoint> mines;
    for (int row = 12; row < 16; ++row)
        for (int col = 3; col < 28; ++col)
            if (col != 27 || row != 15)
                mines << QPoint(col, row);
    return mines;
}

} // namespace

class BenchBomb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }

    void newField_data()
    {
        QTest::addColumn<Level>("level");
        QTest::newRow("8 x 8, 10 mines") << Level::Beginner;
        QTest::newRow("16 x 16, 50 mines") << Level::Practice;
        QTest::newRow("28 x 16, 99 mines") << Level::Expert;
    }
    void newField()
    {
        QFETCH(Level, level);
        Window window;
        QAction *command = window.levelCommand(level);
        QVERIFY(command);
        QBENCHMARK
        {
            command->trigger();
        }
        const LevelSize size = sizeOf(level);
        QCOMPARE(window.mainWindow.game().state().colCount, size.cols);
        QCOMPARE(window.mainWindow.game().state().openCount, 0);
    }

    void floodOfExpertField()
    {
        Window window;
        const QList<QPoint> mines = minesInTheCorner();
        QCOMPARE(mines.size(), 99);
        QWidget *client = window.mainWindow.centralWidget();
        bench::timeStep(
            200,
            [&] {
                window.random.append(drawsFor(mines, 28, 16));
                window.levelCommand(Level::Expert)->trigger();
            },
            [&] { QTest::mousePress(client, Qt::LeftButton, {}, cellCentre(0, 0)); });
        QCOMPARE(window.mainWindow.game().state().openCount, 28 * 16 - 100);
        QVERIFY(!window.mainWindow.game().state().gameOver);
        QVERIFY(window.dialogs.messageTexts().isEmpty());
    }

    void floodOfExpertFieldOnTheRules()
    {
        SilentView view;
        ScriptedRandom random;
        Minefield field(view, random);
        field.load();
        const QList<QPoint> mines = minesInTheCorner();
        bench::timeStep(
            2000,
            [&] {
                random.append(drawsFor(mines, 28, 16));
                field.chooseLevel(Level::Expert);
            },
            [&] { field.pressCell(Button::Left, QPoint(0, 0)); });
        QCOMPARE(field.state().openCount, 28 * 16 - 100);
        QVERIFY(!field.state().gameOver);
    }
};

QTEST_MAIN(BenchBomb)
#include "bench_bomb.moc"
