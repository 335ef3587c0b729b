// The rules without a window or a QApplication: laying a field for each level, redrawn repeats, grids
// outside a smaller field, presses on and off the field, flags, the depth-first flood and its region,
// presses that read a mine, loss and win with their beeps, boxes and answers, the clock, the commands,
// and a window that closes, each against what the game reports in its own terms.
#include "bomb/minefield.h"
#include "bomb/tests/fixtures.h"
#include "bomb/tests/recordingview.h"

#include "common/testing/scriptedrandom.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>
#include <queue>

using namespace bomb;
using namespace bomb::testing;
using common::testing::ScriptedRandom;

// Drives a Minefield through its public calls and checks two things after each: the State it holds
// and the ordered text events its view recorded. Game puts the three objects together, queues
// random draws that place the mines where a test wants them, and clears the events of the setup.
// Tests then press cells, answer boxes or send commands through Game, and two helpers work out
// neighbour counts and flood regions independently of the field. Queued draws are used up by each
// laying, so they must be appended before every call that should lay a chosen field. The metatype
// declarations let these types serve as data columns.
Q_DECLARE_METATYPE(bomb::Level)
Q_DECLARE_METATYPE(bomb::Button)
Q_DECLARE_METATYPE(bomb::CellState)
Q_DECLARE_METATYPE(bomb::Phase)

namespace {

// One game ready to be pressed. The member order matters: field is built with references to view
// and random, so both must be declared before it. view.field points into this same object, so a
// Game should not be copied.
struct Game {
    RecordingView view;
    ScriptedRandom random;
    Minefield field{view, random};

    // The draws that lay the chosen mines, kept because every new field needs them queued again.
    QList<double> fixture;

    // With no mines listed, the layout comes from the seed instead, so a test on such a field is
    // still repeatable.
    explicit Game(const QList<QPoint> &mines = {}, Level level = Level::Beginner, quint64 seed = 1)
        : random({}, seed)
    {
        view.field = &field.state();
        field.load();
        const LevelSize size = sizeOf(level);
        fixture = drawsFor(mines, size.cols, size.rows);
        // The draws must be queued before the laying below, which is what consumes them.
        random.append(fixture);
        // load() already leaves the field at the Beginner size, 8 by 8 with 10 mines, so only the
        // other levels have to be chosen.
        if (level == Level::Beginner)
            field.layFirstField();
        else
            field.chooseLevel(level);
        // Setup events are dropped so that a test can compare the whole list against its own
        // actions.
        view.events.clear();
    }
    const State &state() const { return field.state(); }
    // PLAY, laying the same mines again.
    void play()
    {
        // The previous laying used up its draws; without a fresh copy the new mines would come
        // from the seed and land elsewhere.
        random.append(fixture);
        field.playClicked();
    }
    void press(Button button, int col, int row) { field.pressCell(button, QPoint(col, row)); }
    // The box up is answered, as the window passes its answer on.
    void answerLoss()
    {
        // A failed QCOMPARE returns from this helper only, so the field is not answered but the
        // calling test runs on.
        QCOMPARE(view.openBox, std::optional<QString>("loss"));
        // The box is taken down before the answer goes in, so a box opened in response would not
        // be wiped out.
        view.openBox.reset();
        field.lossAnnounced();
    }
    void answerWin(bool playAgain)
    {
        QCOMPARE(view.openBox, std::optional<QString>("win"));
        view.openBox.reset();
        field.winAnswered(playAgain);
    }
    // Collects the cells in one state, looking only inside the current field; anything left in the
    // grids beyond its edge is not counted.
    QSet<QPoint> cellsIn(CellState code) const
    {
        QSet<QPoint> cells;
        for (int row = 0; row < state().rowCount; ++row)
            for (int col = 0; col < state().colCount; ++col)
                if (state().cellState(col, row) == code)
                    cells.insert(QPoint(col, row));
        return cells;
    }
    // Recovers the order of opening from the recorded events. "open 2 1 = 3" splits at the spaces
    // into open, 2, 1, = and 3, so parts 1 and 2 give the cell (2, 1).
    QList<QPoint> openedInOrder() const
    {
        QList<QPoint> cells;
        for (const QString &event : view.events) {
            // "open count 5" also begins with "open " but names no cell, so it has to be excluded.
            if (event.startsWith("open ") && !event.startsWith("open count")) {
                const QStringList parts = event.split(' ');
                cells << QPoint(parts[1].toInt(), parts[2].toInt());
            }
        }
        return cells;
    }
};

// Counts neighbouring mines by scanning the whole field, which needs no edge handling because it
// never leaves the field. Beside a mine wall in column 3, cell (2, 1) touches (3, 0), (3, 1) and
// (3, 2) and gets 3.
int bruteForceCount(const State &state, int col, int row)
{
    int count = 0;
    for (int j = 0; j < state.rowCount; ++j)
        for (int i = 0; i < state.colCount; ++i)
            if (std::abs(i - col) <= 1 && std::abs(j - row) <= 1 && (i != col || j != row) &&
                state.value(i, j) == Mine)
                ++count;
    return count;
}

// What a press on an empty cell must open: the empty cells connected to it and every cell next to
// one of them, stopping at flags.
QSet<QPoint> expectedRegion(const State &state, QPoint start)
{
    QSet<QPoint> region;
    // A queue makes this walk breadth first, unlike the field's own flood. Callers compare sets of
    // cells, so the order of visiting does not matter.
    std::queue<QPoint> pending;
    pending.push(start);
    while (!pending.empty()) {
        const QPoint cell = pending.front();
        pending.pop();
        // The bounds are tested when a cell is taken out, not when it is pushed, and before its
        // state or value is read.
        if (cell.x() < 0 || cell.y() < 0 || cell.x() >= state.colCount || cell.y() >= state.rowCount)
            continue;
        // A cell can be queued by several neighbours; the region check drops the repeats and is
        // what makes the loop end.
        if (region.contains(cell) || state.cellState(cell.x(), cell.y()) == CellState::Flagged)
            continue;
        region.insert(cell);
        // Only an empty cell passes the walk on. A numbered cell joins the region but queues
        // nothing, so it forms the border. The step (0, 0) queues the cell itself again, which the
        // check above discards.
        if (state.value(cell.x(), cell.y()) == 0)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    pending.push(cell + QPoint(dx, dy));
    }
    return region;
}

} // namespace

// Qt Test runs the private slots in this order, and a slot ending in _data supplies the rows for
// the slot of the same name. Each test builds its own field, so none relies on an earlier one.
class TestMinefield : public QObject {
    Q_OBJECT

private slots:
    void newFieldLaysTheLevel_data();
    void newFieldLaysTheLevel();
    void repeatedDrawIsDrawnAgain();
    void smallerFieldLeavesTheRestOfTheGrids();
    void pressFlagsItsCellOrNothing_data();
    void pressFlagsItsCellOrNothing();
    void floodGoesDepthFirstTopRowFirst();
    void floodOpensExactlyTheRegion_data();
    void floodOpensExactlyTheRegion();
    void flagTogglesAndProtectsItsCell();
    void pressOnAMineStopsTheClockWhateverTheButton_data();
    void pressOnAMineStopsTheClockWhateverTheButton();
    void mineLosesWithTwoBeepsAndLocksTheField();
    void winInTheMiddleOfAFlood_data();
    void winInTheMiddleOfAFlood();
    void answersCountOnlyUnderTheirBox();
    void nothingHappensOnceTheWindowCloses_data();
    void nothingHappensOnceTheWindowCloses();
    void clockCountsAndStandsAtTheTop();
    void startUpStopsTheClockAndClearsTheField();
    void commandsResetWhatTheyShould();
};

void TestMinefield::newFieldLaysTheLevel_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<quint64>("seed");
    // Two seeds for three levels give six rows. The loop variable is quint64 to match the %llu in
    // the row names.
    for (quint64 seed : {11u, 2026u}) {
        QTest::addRow("初學 seed %llu", seed) << Level::Beginner << seed;
        QTest::addRow("中階 seed %llu", seed) << Level::Practice << seed;
        QTest::addRow("高階 seed %llu", seed) << Level::Expert << seed;
    }
}

// Checks a seeded layout cell by cell: everything is closed, every cell that is not a mine holds
// the brute-force count, and the number of mines in the grid agrees with the level.
void TestMinefield::newFieldLaysTheLevel()
{
    QFETCH(Level, level);
    QFETCH(quint64, seed);
    Game game({}, level, seed);
    const State &state = game.state();
    const LevelSize size = sizeOf(level);
    QCOMPARE(state.colCount, size.cols);
    QCOMPARE(state.rowCount, size.rows);
    QCOMPARE(state.mineCount, size.mines);

    int mines = 0;
    for (int row = 0; row < size.rows; ++row) {
        for (int col = 0; col < size.cols; ++col) {
            QCOMPARE(state.cellState(col, row), CellState::Closed);
            if (state.value(col, row) == Mine)
                ++mines;
            else
                QCOMPARE(state.value(col, row), bruteForceCount(state, col, row));
        }
    }
    QCOMPARE(mines, size.mines);
    // The set drops duplicates, so its size equals the mine count only if all positions differ.
    // Positions are stored from index 1, hence the loop from 1 up to and including size.mines.
    QSet<int> positions;
    for (int k = 1; k <= size.mines; ++k) {
        QVERIFY(state.minePositions[k] >= 0 && state.minePositions[k] < size.cols * size.rows);
        positions.insert(state.minePositions[k]);
    }
    QCOMPARE(int(positions.size()), size.mines);
    QCOMPARE(game.view.openCount, 0);
}

// Two of the twelve draws repeat cell 5 and must be thrown away, leaving exactly the ten mines of
// a Beginner field.
void TestMinefield::repeatedDrawIsDrawnAgain()
{
    RecordingView view;
    ScriptedRandom random;
    Minefield field(view, random);
    view.field = &field.state();
    field.load();
    view.events.clear();
    // load() reseeds too, so the count is taken here to isolate the single reseed made by laying
    // the field.
    const int reseedsBefore = random.reseedCount();
    // Cell 5 three times, then nine more distinct cells.
    random.append(drawsFor(
        {{5, 0}, {5, 0}, {5, 0}, {7, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {0, 7}}, 8,
        8));
    field.layFirstField();

    QCOMPARE(random.reseedCount(), reseedsBefore + 1);
    // All twelve draws are spent: three on cell 5 and nine on the others.
    QCOMPARE(random.drawCount(), 12);
    // A position is row * 8 + column on this field, so (5, 0) is stored as 5 and the last mine,
    // (0, 7), as 56. The second slot holds 7, which shows that a rejected draw takes up no slot.
    QCOMPARE(field.state().minePositions[1], 5);
    QCOMPARE(field.state().minePositions[2], 7);
    QCOMPARE(field.state().minePositions[10], 56);
    int mines = 0;
    for (int index = 0; index < 64; ++index)
        mines += field.state().value(index % 8, index / 8) == Mine;
    QCOMPARE(mines, 10);
    QCOMPARE(view.events, QStringList({"laid 8 by 8", "open count 0"}));
}

void TestMinefield::smallerFieldLeavesTheRestOfTheGrids()
{
    Game game({}, Level::Expert, 7);
    game.press(Button::Left, 20, 12);
    game.press(Button::Right, 27, 15);
    // This has to be a copy. The reference returned by state() follows the field and would show
    // the new layout after the level changes.
    const State before = game.state();

    game.view.events.clear();
    game.field.chooseLevel(Level::Beginner);
    const State &after = game.state();
    QCOMPARE(game.view.events, QStringList({"unmark", "clear", "laid 8 by 8", "open count 0"}));
    // Runs over the full stride in both directions, not just the old Expert field, so a stray
    // write anywhere outside the 8 by 8 corner is noticed.
    for (int row = 0; row < GridStride; ++row) {
        for (int col = 0; col < GridStride; ++col) {
            if (col < 8 && row < 8)
                continue;
            QCOMPARE(after.value(col, row), before.value(col, row));
            QCOMPARE(after.cellState(col, row), before.cellState(col, row));
        }
    }
    QCOMPARE(after.cellState(27, 15), CellState::Flagged); // left over, outside the field, never read
}

// Column and row need separate checks: on an 8 by 8 field, (8, 0) would give index 8, which is
// also the cell (0, 1). The extreme int values would overflow if they were used in arithmetic
// before being rejected.
void TestMinefield::pressFlagsItsCellOrNothing_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("onTheField");
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    QTest::newRow("the first cell") << QPoint(0, 0) << true;
    QTest::newRow("column 1") << QPoint(1, 0) << true;
    QTest::newRow("the last cell") << QPoint(7, 7) << true;
    QTest::newRow("column -1") << QPoint(-1, 3) << false;
    QTest::newRow("row -1") << QPoint(3, -1) << false;
    QTest::newRow("column 8, off an 8 by 8 field") << QPoint(8, 0) << false;
    QTest::newRow("row 8") << QPoint(0, 8) << false;
    QTest::newRow("row 99, inside the grids but off the field") << QPoint(2, 99) << false;
    QTest::newRow("far off") << QPoint(most, least) << false;
}

void TestMinefield::pressFlagsItsCellOrNothing()
{
    QFETCH(QPoint, cell);
    QFETCH(bool, onTheField);
    Game game(columnWall());
    game.press(Button::Right, cell.x(), cell.y());
    if (!onTheField) {
        QVERIFY(game.cellsIn(CellState::Flagged).isEmpty());
        // A press off the field is not even reported as a press.
        QVERIFY(game.view.events.isEmpty());
    } else {
        QCOMPARE(game.cellsIn(CellState::Flagged), QSet<QPoint>{cell});
        QCOMPARE(game.state().clickedCell, cell);
        // Only the first and last events are compared, since a press on a mine also reports "stop
        // clock" in between.
        QCOMPARE(game.view.events.first(), QString("press %1 %2").arg(cell.x()).arg(cell.y()));
        QCOMPARE(game.view.events.last(), QString("flag %1 %2").arg(cell.x()).arg(cell.y()));
    }
}

// Pins the exact opening order. From (0, 0) the flood enters (1, 0), which opens (2, 0) and then
// (0, 1); that cell leads to (1, 1), which opens (2, 1) before going down to row 2. Each row is
// therefore complete before the next begins.
void TestMinefield::floodGoesDepthFirstTopRowFirst()
{
    Game game(columnWall());
    game.press(Button::Left, 0, 0);
    QList<QPoint> rowByRow;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 3; ++col)
            rowByRow << QPoint(col, row);
    // Depth first: each row of the strip is finished before the next (a breadth-first fill would
    // open (0, 1) third).
    QCOMPARE(game.openedInOrder(), rowByRow);
    QCOMPARE(game.view.events.mid(0, 6), QStringList({"press 0 0", "open 0 0 = 0", "open count 1",
                                                      "open 1 0 = 0", "open count 2", "open 2 0 = 2"}));
    // After the press event at index 0, each cell adds two events, so cell n (from 0) is opened at
    // index 1 + 2n. (2, 1) is cell 5, giving 11.
    QCOMPARE(game.view.events[11], QString("open 2 1 = 3"));
    QCOMPARE(game.state().openCount, 24);
    QCOMPARE(game.view.count("open count"), 24);
    QCOMPARE(game.view.openCount, 24);
    QCOMPARE(game.view.beeps, 0);
}

// The wall fills column 3, leaving 3 * 8 = 24 cells on its left and 32 on its right, two of them
// mines, so 30. Flags across row 4 leave rows 0 to 3, or 12 cells. An opened value of -1 marks a
// seeded field with no fixed count, where the press is only a starting point for a search.
void TestMinefield::floodOpensExactlyTheRegion_data()
{
    QTest::addColumn<QList<QPoint>>("mines");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QList<QPoint>>("flags");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("opened");
    QTest::newRow("strip left of a wall")
        << columnWall() << Level::Beginner << QList<QPoint>{} << QPoint(1, 4) << 24;
    QTest::newRow("strip cut by flags")
        << columnWall() << Level::Beginner << QList<QPoint>{{0, 4}, {1, 4}, {2, 4}} << QPoint(0, 0) << 12;
    QTest::newRow("right of the wall, past a corner mine")
        << columnWall() << Level::Beginner << QList<QPoint>{} << QPoint(5, 3) << 30;
    QTest::newRow("flag on an empty cell inside the region")
        << columnWall() << Level::Beginner << QList<QPoint>{{5, 4}} << QPoint(5, 2) << 29;
    QTest::newRow("a numbered cell opens alone")
        << columnWall() << Level::Beginner << QList<QPoint>{} << QPoint(2, 5) << 1;
    QTest::newRow("高階, seeded field")
        << QList<QPoint>{} << Level::Expert << QList<QPoint>{{10, 3}} << QPoint(0, 15) << -1;
    QTest::newRow("中階, seeded field")
        << QList<QPoint>{} << Level::Practice << QList<QPoint>{} << QPoint(15, 0) << -1;
}

void TestMinefield::floodOpensExactlyTheRegion()
{
    QFETCH(QList<QPoint>, mines);
    QFETCH(Level, level);
    QFETCH(QList<QPoint>, flags);
    QFETCH(QPoint, press);
    QFETCH(int, opened);

    // On the seeded fields, press the first empty cell from the chosen corner's row.
    Game game(mines, level, 99);
    if (opened < 0) {
        bool found = false;
        for (int col = 0; col < game.state().colCount && !found; ++col) {
            // An x of 0 searches from the left edge and any other x from the right. On the 16-wide
            // Practice field, (15, 0) tries column 15 first, then 14.
            const int c = press.x() == 0 ? col : game.state().colCount - 1 - col;
            if (game.state().value(c, press.y()) == 0) {
                press.setX(c);
                found = true;
            }
        }
        // Without an empty cell the press would start no flood, so the row fails here instead of
        // testing nothing.
        QVERIFY2(found, "seed 99 has no empty cell in that row");
    }
    for (const QPoint &flag : flags)
        game.press(Button::Right, flag.x(), flag.y());
    const QSet<QPoint> flagged = game.cellsIn(CellState::Flagged);
    // Worked out after the flags are set, since they bound the region, and before the press, so
    // the flood cannot influence its own expectation.
    const QSet<QPoint> expected = expectedRegion(game.state(), press);

    game.press(Button::Left, press.x(), press.y());
    QCOMPARE(game.cellsIn(CellState::Opened), expected);
    QCOMPARE(game.cellsIn(CellState::Flagged), flagged);
    // The fixed counts also check expectedRegion itself, which otherwise is compared only with the
    // field.
    if (opened >= 0)
        QCOMPARE(int(expected.size()), opened);
    QCOMPARE(game.state().openCount, int(expected.size()));
    QCOMPARE(game.view.openCount, int(expected.size()));
    QVERIFY(!game.state().gameOver);
}

void TestMinefield::flagTogglesAndProtectsItsCell()
{
    Game game(columnWall());
    game.press(Button::Right, 0, 0);
    game.press(Button::Right, 0, 0);
    // Each press is reported before its effect, and is reported even when it has none, as the
    // checks below rely on.
    QCOMPARE(game.view.events, QStringList({"press 0 0", "flag 0 0", "press 0 0", "unflag 0 0"}));
    QVERIFY(game.cellsIn(CellState::Flagged).isEmpty());

    game.press(Button::Right, 1, 0);
    game.view.events.clear();
    game.press(Button::Left, 1, 0); // the flag protects it
    QCOMPARE(game.view.events, QStringList({"press 1 0"}));
    QCOMPARE(game.state().cellState(1, 0), CellState::Flagged);

    // (2, 2) touches the wall and has a number, so it opens alone and the open count ends at 1.
    game.press(Button::Left, 2, 2);
    game.view.events.clear();
    game.press(Button::Right, 2, 2); // an open cell takes no flag
    game.press(Button::Middle, 2, 2);
    game.press(Button::Left, 2, 2);
    QCOMPARE(game.view.events, QStringList({"press 2 2", "press 2 2", "press 2 2"}));
    QCOMPARE(game.state().cellState(2, 2), CellState::Opened);
    QCOMPARE(game.state().openCount, 1);
}

// (3, 3) is in the wall and (2, 3) is the free cell beside it. The rows show that what stops the
// clock is the mine under the press, even under a flag, not the button or the resulting state.
void TestMinefield::pressOnAMineStopsTheClockWhateverTheButton_data()
{
    QTest::addColumn<QList<Button>>("buttons");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<CellState>("state");
    QTest::newRow("right press flags a mine")
        << QList<Button>{Button::Right} << QPoint(3, 3) << true << CellState::Flagged;
    QTest::newRow("right press unflags a mine")
        << QList<Button>{Button::Right, Button::Right} << QPoint(3, 3) << true << CellState::Closed;
    QTest::newRow("middle press on a mine")
        << QList<Button>{Button::Middle} << QPoint(3, 3) << true << CellState::Closed;
    QTest::newRow("left press on a flagged mine")
        << QList<Button>{Button::Right, Button::Left} << QPoint(3, 3) << true << CellState::Flagged;
    QTest::newRow("right press on a free cell")
        << QList<Button>{Button::Right} << QPoint(2, 3) << false << CellState::Flagged;
    QTest::newRow("left press on a free cell")
        << QList<Button>{Button::Left} << QPoint(2, 3) << false << CellState::Opened;
}

void TestMinefield::pressOnAMineStopsTheClockWhateverTheButton()
{
    QFETCH(QList<Button>, buttons);
    QFETCH(QPoint, cell);
    QFETCH(bool, stopped);
    QFETCH(CellState, state);
    Game game(columnWall());
    // PLAY is what starts the clock; laying the first field does not, so without this the stop
    // could not be seen.
    game.play();
    QVERIFY(game.view.clockRunning);
    for (Button button : buttons) {
        game.view.startClock(); // as if PLAY had run again in between: each press must stop it itself
        game.press(button, cell.x(), cell.y());
    }
    QCOMPARE(!game.view.clockRunning, stopped);
    QCOMPARE(game.state().cellState(cell.x(), cell.y()), state);
    // No row left-presses an unflagged mine, so none of these presses may lose the game.
    QVERIFY(!game.state().gameOver);
    QCOMPARE(game.view.beeps, 0);
}

void TestMinefield::mineLosesWithTwoBeepsAndLocksTheField()
{
    Game game(columnWall());
    game.play();
    game.press(Button::Left, 0, 0); // 24 cells
    game.view.events.clear();

    game.press(Button::Left, 3, 2);
    // The list is exact, including the doubled "stop clock". The mine is counted as an opened
    // cell, so 24 becomes 25.
    QStringList shown = {"press 3 2",     "stop clock", "stop clock", "open 3 2 = -1",
                         "open count 25", "beep",       "mark 3 2",   "loss"};
    QCOMPARE(game.view.events, shown);
    QCOMPARE(game.view.beeps, 1); // the second waits for the box
    QCOMPARE(game.field.phase(), Phase::AnnouncingLoss);
    game.answerLoss();
    // The << appends to shown itself, so the list now includes the second beep, which sounds only
    // once the loss is answered.
    QCOMPARE(game.view.events, shown << "beep");
    // The phase returns to Playing although the game is lost. The lock is held by gameOver alone,
    // so code that checks only the phase would still accept presses.
    QCOMPARE(game.field.phase(), Phase::Playing);
    QVERIFY(game.state().gameOver);
    QCOMPARE(game.state().openCount, 25);
    QCOMPARE(game.state().value(7, 0), Mine);
    QCOMPARE(game.state().cellState(7, 0), CellState::Closed); // the other mines stay hidden

    game.view.events.clear();
    for (Button button : {Button::Left, Button::Right, Button::Middle})
        game.press(button, 5, 5);
    // On a locked field not even "press" is reported, unlike a press without effect on a field in
    // play.
    QCOMPARE(game.view.events, QStringList());

    game.play();
    QVERIFY(!game.state().gameOver);
    QVERIFY(game.view.events.contains("unmark"));
    game.view.events.clear();
    game.press(Button::Right, 5, 5);
    QCOMPARE(game.view.events, QStringList({"press 5 5", "flag 5 5"}));
}

void TestMinefield::winInTheMiddleOfAFlood_data()
{
    QTest::addColumn<bool>("playOn");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The mines sit in the top left corner, so one press at (7, 7) floods all 64 - 10 = 54 free cells
// and wins while the flood is still running.
void TestMinefield::winInTheMiddleOfAFlood()
{
    QFETCH(bool, playOn);
    Game game(topLeftBlock());
    game.play();
    game.view.events.clear();

    game.press(Button::Left, 7, 7);
    QCOMPARE(game.view.count("win"), 1);
    QCOMPARE(game.field.phase(), Phase::AnnouncingWin);
    QCOMPARE(int(game.cellsIn(CellState::Opened).size()), 54);
    QCOMPARE(game.state().openCount, 54);
    // The last free cell opened inside the flood, and what the flood had left to visit opened nothing.
    const qsizetype win = game.view.events.indexOf("win");
    QCOMPARE(game.view.events[win - 1], QString("stop clock"));
    QCOMPARE(game.view.events[win - 2], QString("open count 54"));
    QVERIFY(game.view.events[win - 3] != QString("open 7 7 = 0")); // not the pressed cell
    // With "win" as the very last event, the rest of the flood opened nothing and did not announce
    // the win again.
    QCOMPARE(win, game.view.events.size() - 1);
    QVERIFY(!game.view.clockRunning);
    QVERIFY(!game.state().gameOver);
    QCOMPARE(game.view.beeps, 0);
    QCOMPARE(int(game.cellsIn(CellState::Closed).size()), 10); // the mines stay closed

    const QStringList beforeTheAnswer = game.view.events;
    game.answerWin(playOn);
    if (!playOn) {
        QCOMPARE(game.view.events, beforeTheAnswer + QStringList{"end"});
        QCOMPARE(game.field.phase(), Phase::Ended);
        return;
    }
    QCOMPARE(game.view.events, beforeTheAnswer); // Yes changes nothing
    QCOMPARE(game.field.phase(), Phase::Playing);
    // (0, 0) is one of the mines. A win does not set gameOver, so after Yes this press still opens
    // it and loses.
    game.press(Button::Left, 0, 0); // the field still answers: a mine left closed loses
    game.answerLoss();
    QCOMPARE(game.view.count("loss"), 1);
    QCOMPARE(game.view.beeps, 2);
    QCOMPARE(game.view.count("win"), 1);
    QCOMPARE(game.view.endCount, 0);
}

void TestMinefield::answersCountOnlyUnderTheirBox()
{
    Game game(columnWall());
    // No box is up yet, so both answers must be ignored; an accepted No would have ended the game.
    game.field.lossAnnounced();
    game.field.winAnswered(false);
    QVERIFY(game.view.events.isEmpty());

    game.press(Button::Left, 3, 0);
    game.field.winAnswered(false); // not the box that is up
    QCOMPARE(game.view.endCount, 0);
    QCOMPARE(game.field.phase(), Phase::AnnouncingLoss);
    game.answerLoss();
    // The first answer has already moved the phase on, so this one adds no third beep.
    game.field.lossAnnounced(); // once is all
    QCOMPARE(game.view.beeps, 2);
    QCOMPARE(game.view.endCount, 0);
}

void TestMinefield::nothingHappensOnceTheWindowCloses_data()
{
    QTest::addColumn<QList<QPoint>>("mines");
    QTest::addColumn<QPoint>("press"); // (-1, -1): no press before the window closes
    QTest::addColumn<Phase>("phase");  // where the game stands when it does
    QTest::newRow("in play") << columnWall() << QPoint(-1, -1) << Phase::Playing;
    QTest::newRow("under the loss box") << columnWall() << QPoint(3, 0) << Phase::AnnouncingLoss;
    QTest::newRow("under the win box") << topLeftBlock() << QPoint(7, 7) << Phase::AnnouncingWin;
}

// Closes the game from each phase and then sends it every kind of call. Phase::Ended must turn all
// of them away: no event, no beep and no change to the state.
void TestMinefield::nothingHappensOnceTheWindowCloses()
{
    QFETCH(QList<QPoint>, mines);
    QFETCH(QPoint, press);
    QFETCH(Phase, phase);
    Game game(mines);
    game.play();
    if (press != QPoint(-1, -1))
        game.press(Button::Left, press.x(), press.y());
    QCOMPARE(game.field.phase(), phase);
    const State before = game.state();
    // Under the loss box one beep has already sounded, so the count is compared with this value
    // rather than with 0.
    const int beeps = game.view.beeps;
    game.view.events.clear();

    game.field.end();
    QCOMPARE(game.field.phase(), Phase::Ended);
    // A late answer, and whatever a closed window might still be sent.
    game.field.lossAnnounced();
    game.field.winAnswered(false);
    game.field.winAnswered(true);
    game.press(Button::Left, 1, 7);
    game.press(Button::Right, 1, 7);
    game.field.clockTicked();
    // This only queues draws in the random source; the ended field must not use them to lay
    // anything.
    game.play();
    game.field.openCountClicked();
    game.field.secondsClicked();
    game.field.chooseLevel(Level::Expert);
    QCOMPARE(game.view.events, QStringList());
    QCOMPARE(game.view.beeps, beeps);
    QCOMPARE(game.view.endCount, 0);
    QCOMPARE(game.state().cellStates, before.cellStates);
    QCOMPARE(game.state().cellValues, before.cellValues);
    QCOMPARE(game.state().openCount, before.openCount);
    QCOMPARE(int(game.state().seconds), int(before.seconds));
    QCOMPARE(game.state().colCount, before.colCount);
}

void TestMinefield::clockCountsAndStandsAtTheTop()
{
    Game game;
    // The clock was never started here, yet the tick counts: the field adds a second for every
    // tick it gets while in play, so stopping the clock is up to the view.
    game.field.clockTicked();
    QCOMPARE(game.view.seconds, 1);
    // With the tick above this makes 32767 + 5 ticks, five more than the limit. The seconds must
    // stay at 32767, the largest signed 16-bit value, and not wrap to a negative number.
    for (int tick = 1; tick < 32767 + 5; ++tick)
        game.field.clockTicked();
    QCOMPARE(int(game.state().seconds), 32767);
    QCOMPARE(game.view.seconds, 32767);
}

// Builds its parts by hand because Game lays a field and clears the events, which would hide what
// load() alone does.
void TestMinefield::startUpStopsTheClockAndClearsTheField()
{
    RecordingView view;
    ScriptedRandom random;
    Minefield field(view, random);
    field.load();
    QCOMPARE(view.events, QStringList({"stop clock", "seconds 0", "clear"}));
    QCOMPARE(random.reseedCount(), 1);
    QCOMPARE(random.drawCount(), 0); // the first field waits for the window to come up
    QCOMPARE(field.state().colCount, 8);
    QCOMPARE(field.state().mineCount, 10);
}

// Compares how much each command resets, starting from a lost game with 2 seconds on the clock so
// that a kept lock, mark or time can be told from a cleared one.
void TestMinefield::commandsResetWhatTheyShould()
{
    Game game(columnWall());
    game.play();
    game.field.clockTicked();
    game.field.clockTicked();
    game.press(Button::Left, 3, 0); // lost, clock stopped at 2
    game.answerLoss();
    game.view.events.clear();

    // The time label keeps " 2", the mark and the lock stay.
    game.random.append(game.fixture);
    game.field.openCountClicked();
    QCOMPARE(game.view.events, QStringList({"clear", "laid 8 by 8", "open count 0", "open count 0"}));
    // The stored seconds are 0 although no "seconds" event was sent, so the state and the label
    // differ at this point.
    QCOMPARE(int(game.state().seconds), 0);
    QVERIFY(game.state().gameOver);

    game.view.events.clear();
    game.random.append(game.fixture);
    game.field.secondsClicked();
    // This command does send "seconds 0", but there is still no "unmark", and the loss keeps the
    // field locked.
    QCOMPARE(game.view.events, QStringList({"clear", "laid 8 by 8", "open count 0", "seconds 0"}));
    QVERIFY(game.state().gameOver);
    game.press(Button::Left, 0, 0);
    QCOMPARE(game.state().openCount, 0); // still locked

    game.view.events.clear();
    game.play();
    // Only PLAY starts the clock and lifts the lock. It also removes the mark and refreshes both
    // the count and the seconds.
    QCOMPARE(game.view.events, QStringList({"start clock", "unmark", "clear", "laid 8 by 8", "open count 0",
                                            "open count 0", "seconds 0"}));
    QVERIFY(!game.state().gameOver);

    // A level keeps the clock running and its seconds.
    game.field.clockTicked();
    game.view.events.clear();
    // No draws are queued for this one, so the mines come from the seed; only the events and the
    // clock are checked.
    game.field.chooseLevel(Level::Practice);
    QCOMPARE(game.view.events, QStringList({"unmark", "clear", "laid 16 by 16", "open count 0"}));
    QCOMPARE(int(game.state().seconds), 1);
    QVERIFY(game.view.clockRunning);
}

// Runs the tests without a GUI application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMinefield)
#include "tst_minefield.moc"
