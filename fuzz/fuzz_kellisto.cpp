// A scripted player for the box-pushing rules. The input's first 140 bytes are a board (each byte one
// cell character, "0" to "6" or something else), read as level 1 by the level loader; the rest
// are commands: moves, undos, pushing a box by its cell, taking every move back, and reloading the
// level. After every command the counters must agree with the board, the cart must stand on the board,
// the board and step count the view was told must be the rules' own, and taking back every move must
// give the loaded level back exactly.
#include "fuzz/fuzzinput.h"

#include "box_pushing/puzzle.h"

#include <algorithm>
#include <array>

using namespace kellisto;

namespace {

// The board and step count as the reports give them.
struct ToldView final : PuzzleView {
    std::array<Tile, CellCount> board{};
    qint16 steps = -1;
    void tileChanged(QPoint cell, Tile tile) override
    {
        board[std::size_t(cell.y() * Columns + cell.x())] = tile;
    }
    void goalsCounted(qint16, qint16) override {}
    void stepsCounted(qint16 count) override { steps = count; }
};

struct Snapshot {
    State state;
    bool operator==(const Snapshot &other) const
    {
        const State &a = state;
        const State &b = other.state;
        return a.cells == b.cells && a.cartX == b.cartX && a.cartY == b.cartY && a.goalCount == b.goalCount &&
               a.coveredCount == b.coveredCount && a.stepCount == b.stepCount;
    }
};

int cellsOf(const Puzzle &puzzle, Cell code)
{
    int count = 0;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            count += puzzle.cell(column, row) == code;
    return count;
}

QStringList levelFrom(fuzz::Input &input)
{
    static const char characters[] = "01234560123456x";
    QStringList lines{QStringLiteral("[1]"), QString()};
    for (int row = 0; row < Rows; ++row) {
        QString line;
        for (int column = 0; column < Columns; ++column)
            line += QLatin1Char(characters[input.below(int(sizeof characters) - 1)]);
        lines << line;
    }
    return lines;
}

void checkCounters(const Puzzle &puzzle, const ToldView &view, int boxes)
{
    const State &state = puzzle.state();
    FUZZ_CHECK(view.board == state.tiles && view.steps == state.stepCount);
    FUZZ_CHECK(state.coveredCount == cellsOf(puzzle, BoxOnGoal));
    FUZZ_CHECK(state.goalCount == cellsOf(puzzle, Goal) + cellsOf(puzzle, BoxOnGoal)); // goals never move
    FUZZ_CHECK(cellsOf(puzzle, Box) + cellsOf(puzzle, BoxOnGoal) == boxes); // boxes are neither made nor lost
    FUZZ_CHECK(state.cartX >= 0 && state.cartX < Columns && state.cartY >= 0 && state.cartY < Rows);
    FUZZ_CHECK(state.stepCount >= 0 && size_t(state.stepCount) <= state.history.size());
    for (int column = 0; column < Stride; ++column)
        FUZZ_CHECK(state.cells[Rows * Stride + column] == Outside);
    for (int row = 0; row < Rows; ++row)
        FUZZ_CHECK(state.cells[row * Stride + Columns] == Outside);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const QStringList level = levelFrom(input);
    ToldView view;
    Puzzle puzzle(&view);
    if (puzzle.loadLevel(1, level) != LoadResult::Loaded)
        std::abort();
    const Snapshot loaded{puzzle.state()};
    const QString rows = level.mid(2).join(QString());
    const bool complete = !rows.contains(u'x') && rows.contains(u'4');
    const int boxes = cellsOf(puzzle, Box) + cellsOf(puzzle, BoxOnGoal);
    FUZZ_CHECK(puzzle.state().goalCount == cellsOf(puzzle, Goal) + cellsOf(puzzle, BoxOnGoal));

    while (!input.empty()) {
        const uint8_t command = input.byte();
        switch (command % 8) {
        case 0:
        case 1:
        case 2:
        case 3: { // a run of moves in one direction, as a held key gives
            const int times = 1 + command / 8 % 8;
            for (int step = 0; step < times; ++step) {
                const qint16 before = puzzle.state().stepCount;
                const Outcome outcome = puzzle.move(Direction(command % 4));
                FUZZ_CHECK((outcome.kind == MoveKind::Blocked) == (puzzle.state().stepCount == before));
                FUZZ_CHECK(outcome.levelDone == puzzle.allGoalsCovered());
            }
            break;
        }
        case 4: {
            const qint16 before = puzzle.state().stepCount;
            const Outcome outcome = puzzle.undoLastMove();
            FUZZ_CHECK(puzzle.state().stepCount == std::max(0, before - 1));
            FUZZ_CHECK((outcome.kind == MoveKind::Ignored) == (before == 0));
            FUZZ_CHECK(!outcome.levelDone);
            break;
        }
        case 5: { // a cell of the three by three around the cart, as a click on the board picks one
            const QPoint cart(puzzle.state().cartX, puzzle.state().cartY);
            const QPoint cell = cart + QPoint(command / 8 % 3 - 1, command / 24 % 3 - 1);
            const QPoint away = cell - cart;
            const bool beside = away.manhattanLength() == 1;
            const bool box =
                puzzle.cell(cell.x(), cell.y()) == Box || puzzle.cell(cell.x(), cell.y()) == BoxOnGoal;
            const Outcome outcome = puzzle.pushBoxAt(cell);
            FUZZ_CHECK((outcome.kind == MoveKind::Ignored) == !(beside && box));
            FUZZ_CHECK(outcome.kind != MoveKind::Stepped);
            FUZZ_CHECK(outcome.levelDone == (outcome.kind != MoveKind::Ignored && puzzle.allGoalsCovered()));
            break;
        }
        case 6:
            while (puzzle.state().stepCount > 0)
                puzzle.undoLastMove();
            FUZZ_CHECK(Snapshot{puzzle.state()} == loaded);
            break;
        default:
            // Cells given by unknown characters, and the cart of a level without one, keep what play
            // made of them, so only a complete level is read again; it must come back as it was loaded.
            if (complete) {
                FUZZ_CHECK(puzzle.loadLevel(1, level) == LoadResult::Loaded);
                FUZZ_CHECK(Snapshot{puzzle.state()} == loaded);
            }
            break;
        }
        checkCounters(puzzle, view, boxes);
    }
    while (puzzle.state().stepCount > 0)
        puzzle.undoLastMove();
    FUZZ_CHECK(Snapshot{puzzle.state()} == loaded);
    return 0;
}
