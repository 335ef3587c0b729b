// Every box of the window against what can still come while it is up: the loss box, the win box at
// the end of a flood, and the help and about boxes, each over a game whose clock PLAY started; and a
// tick of the clock, the window closed or destroyed, or the program ended. A box holds every press and
// command of the window, so nothing else can come. A tick counts under the help and about boxes, and
// none comes under the loss and win boxes, whose press stopped the clock; the game then ends as it does
// undisturbed. Once the window is gone or the program ending, nothing more is shown, beeped or asked,
// not even for a press or PLAY sent to the closed window. Run under the sanitizers, a stale access is
// an error.
#include "bomb/mainwindow.h"
#include "bomb/tests/countingbeeper.h"
#include "bomb/tests/fixtures.h"

#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/settle.h"
#include "common/testing/testending.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

using namespace bomb;
using namespace bomb::testing;
using common::testing::FakeTimer;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::ShownMessage;
using common::testing::TestEnding;

namespace {

enum class Event { Tick, CloseWindow, DestroyWindow, EndProgram };

// All ten mines in the top two rows: (0, 0) loses, and (7, 7) floods every free cell and wins.
struct Game {
    ScriptedDialogs dialogs;
    ScriptedRandom random{drawsFor(topLeftBlock(), 8, 8), 5};
    CountingBeeper beeper;
    TestEnding ending;
    FakeTimer touchHold;
    QPointer<MainWindow> window = new MainWindow(dialogs, random, beeper, ending, touchHold);
    QPushButton *play = window->findChild<QPushButton *>(QStringLiteral("Command1"));

    Game()
    {
        window->show();
        random.append(drawsFor(topLeftBlock(), 8, 8));
        play->click();
    }
    ~Game() { delete window.data(); }
    void press(int col, int row) const { window->fieldPressed(Qt::LeftButton, cellCentre(col, row)); }
    void trigger(const char *action) const { window->findChild<QAction *>(QLatin1String(action))->trigger(); }
    QTimer *clock() const { return window->findChild<QTimer *>(QStringLiteral("Timer1")); }
    QString seconds() const { return window->findChild<QLabel *>(QStringLiteral("Label4"))->text(); }
    // What the player sees of the field: each row's cells (. closed, F flagged, O open), the open
    // count and the mine picture.
    QStringList field() const
    {
        const State &state = window->game().state();
        QStringList seen;
        for (int row = 0; row < state.rowCount; ++row) {
            QString cells;
            for (int col = 0; col < state.colCount; ++col) {
                const CellState cell = state.cellState(col, row);
                cells += cell == CellState::Opened ? 'O' : cell == CellState::Flagged ? 'F' : '.';
            }
            seen << cells;
        }
        const QLabel *picture = window->findChild<QLabel *>(QStringLiteral("Picture1"));
        return seen << window->findChild<QLabel *>(QStringLiteral("Label1"))->text()
                    << (picture->isHidden() ? "no mine" : "mine shown");
    }
};

struct Box {
    const char *name;
    std::function<void(Game &)> open;
    bool clockRuns; // under the box
};

const Box Boxes[] = {
    {"loss box", [](Game &game) { game.press(0, 0); }, false},
    {"win box after a flood", [](Game &game) { game.press(7, 7); }, false},
    {"help box", [](Game &game) { game.trigger("mnuhow"); }, true},
    {"about box", [](Game &game) { game.trigger("mnuabout"); }, true},
};

const std::pair<Event, const char *> Events[] = {
    {Event::Tick, "a tick"},
    {Event::CloseWindow, "close the window"},
    {Event::DestroyWindow, "destroy the window"},
    {Event::EndProgram, "end the program"},
};

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void everyBoxTakesWhatComes_data();
    void everyBoxTakesWhatComes();
};

void TestWaits::everyBoxTakesWhatComes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<Event>("event");
    for (int box = 0; box < int(std::size(Boxes)); ++box)
        for (const auto &[event, name] : Events)
            QTest::addRow("%s, %s", Boxes[box].name, name) << box << event;
}

void TestWaits::everyBoxTakesWhatComes()
{
    QFETCH(int, box);
    QFETCH(Event, event);
    const Box &entry = Boxes[box];

    Game peaceful;
    entry.open(peaceful);
    common::testing::settle(peaceful.dialogs);
    QCOMPARE(peaceful.dialogs.messages.size(), 1);

    Game game;
    bool acted = false;
    qsizetype boxesAtEvent = -1;
    int beepsAtEvent = -1;
    QStringList fieldAtEvent;
    QString secondsAtEvent;
    game.dialogs.whileMessageShown = [&](const ShownMessage &) {
        if (std::exchange(acted, true))
            return;
        boxesAtEvent = game.dialogs.messages.size();
        beepsAtEvent = game.beeper.beeps;
        fieldAtEvent = game.field();
        QCOMPARE(game.clock()->isActive(), entry.clockRuns);
        switch (event) {
        case Event::Tick:
            if (game.clock()->isActive())
                QVERIFY(QMetaObject::invokeMethod(game.clock(), "timeout"));
            break;
        case Event::CloseWindow:
            game.window->close();
            break;
        case Event::DestroyWindow:
            delete game.window.data();
            break;
        case Event::EndProgram:
            game.ending.endProgram();
            break;
        }
        if (game.window)
            secondsAtEvent = game.seconds();
    };
    entry.open(game);
    common::testing::settle(game.dialogs);
    QVERIFY(acted);
    QCOMPARE(game.dialogs.openBoxCount(), 0);

    if (event == Event::Tick) {
        // The box is answered as in peace, and the game goes on from it as in peace.
        QCOMPARE(game.dialogs.messageTexts(), peaceful.dialogs.messageTexts());
        QCOMPARE(game.beeper.beeps, peaceful.beeper.beeps);
        QCOMPARE(game.field(), peaceful.field());
        QCOMPARE(game.seconds(), entry.clockRuns ? QString(" 1") : peaceful.seconds());
        QCOMPARE(game.clock()->isActive(), peaceful.clock()->isActive());
        QCOMPARE(game.ending.endCount, peaceful.ending.endCount);
        QVERIFY(game.window->isVisible());
        return;
    }
    // The box closed without an answer: no second beep of a loss, no end of a win's No, and nothing
    // more shown.
    QCOMPARE(game.ending.endCount, event == Event::DestroyWindow ? 0 : 1);
    QCOMPARE(game.dialogs.messages.size(), boxesAtEvent);
    QCOMPARE(game.beeper.beeps, beepsAtEvent);
    QCOMPARE(bool(game.window), event != Event::DestroyWindow);
    if (!game.window)
        return;
    QVERIFY(!game.window->isVisible());
    QVERIFY(!game.clock()->isActive());
    // Nothing can reach a closed window; what a test sends it all the same changes nothing.
    game.press(7, 7);
    game.play->click();
    common::testing::settle(game.dialogs);
    QCOMPARE(game.dialogs.messages.size(), boxesAtEvent);
    QCOMPARE(game.field(), fieldAtEvent);
    QCOMPARE(game.seconds(), secondsAtEvent);
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
