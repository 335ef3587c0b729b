// The level-file reader on any bytes: the first byte picks the level wanted (and whether another level
// is loaded first), the rest is the whole of `map.dat`, streamed through the reader the game uses.
// After every load the board must agree with its counters, nothing may lie outside the board, and the
// result must be the one a plain reading of the whole file into lines gives.
#include "fuzz/fuzzinput.h"

#include "box_pushing/levelfile.h"
#include "box_pushing/puzzle.h"

#include <QBuffer>

using namespace kellisto;

namespace {

LoadResult load(Puzzle &puzzle, qint16 level, const QByteArray &file)
{
    auto device = std::make_unique<QBuffer>();
    device->setData(file);
    device->open(QIODevice::ReadOnly);
    StreamLines lines(std::move(device));
    return puzzle.loadLevel(level, lines);
}

int cellsOf(const Puzzle &puzzle, std::initializer_list<Cell> codes)
{
    int count = 0;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            count += std::count(codes.begin(), codes.end(), puzzle.cell(column, row));
    return count;
}

// The lines as a plain reading of the whole file gives them: the reference the streamed,
// bounded reader must agree with on everything a level uses.
QStringList wholeLines(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\n' && bytes[at] != '\r')
            continue;
        lines << QString::fromUtf8(bytes.mid(start, at - start));
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < bytes.size())
        lines << QString::fromUtf8(bytes.mid(start));
    return lines;
}

bool sameLevel(const State &a, const State &b)
{
    return a.cells == b.cells && a.tiles == b.tiles && a.cartX == b.cartX && a.cartY == b.cartY &&
           a.level == b.level && a.goalCount == b.goalCount && a.coveredCount == b.coveredCount &&
           a.stepCount == b.stepCount;
}

void checkBoard(const Puzzle &puzzle, bool fresh)
{
    const State &state = puzzle.state();
    for (int column = 0; column < Stride; ++column) // the spare row and column are never written
        FUZZ_CHECK(state.cells[Rows * Stride + column] == Outside);
    for (int row = 0; row < Rows; ++row)
        FUZZ_CHECK(state.cells[row * Stride + Columns] == Outside);
    FUZZ_CHECK(state.cartX >= 0 && state.cartX < Columns && state.cartY >= 0 && state.cartY < Rows);
    FUZZ_CHECK(state.stepCount == 0);
    for (int index = 0; index < CellCount; ++index) {
        const Cell code = state.cells[index / Columns * Stride + index % Columns];
        FUZZ_CHECK(code >= Outside && code <= Wall);
        const Tile tile = state.tiles[index];
        if (tile == Tile::CartUp) {
            FUZZ_CHECK(code == Floor); // a cart stands on the floor it was read from
        } else if (tile == Tile::Hidden || tile == Tile::Blank) {
            FUZZ_CHECK(code == Outside); // blank only where an unknown character stood on nothing
        } else {
            FUZZ_CHECK(tile == ownTile(code));
        }
    }
    if (fresh) { // on a board that held nothing before, every goal came from this level
        FUZZ_CHECK(state.goalCount == cellsOf(puzzle, {Goal, BoxOnGoal}));
        FUZZ_CHECK(state.coveredCount == cellsOf(puzzle, {BoxOnGoal}));
    } else {
        FUZZ_CHECK(state.goalCount <= cellsOf(puzzle, {Goal, BoxOnGoal}));
        FUZZ_CHECK(state.coveredCount <= cellsOf(puzzle, {BoxOnGoal}));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t choice = input.byte();
    const QByteArray file(reinterpret_cast<const char *>(input.rest()), qsizetype(input.left()));
    const auto wanted = qint16(choice % 12 - 1); // -1 to 10: every level and a few that never exist
    const bool twice = choice & 0x80;

    Puzzle puzzle;
    Puzzle reference;
    const QStringList lines = wholeLines(file);
    bool fresh = true;
    if (twice) {
        const auto first = qint16((choice >> 4) % 10);
        const LoadResult result = load(puzzle, first, file);
        FUZZ_CHECK(reference.loadLevel(first, lines) == result);
        FUZZ_CHECK(sameLevel(puzzle.state(), reference.state()));
        if (result == LoadResult::Loaded) {
            checkBoard(puzzle, true);
            fresh = false;
        }
    }
    const State before = puzzle.state();
    const LoadResult result = load(puzzle, wanted, file);
    FUZZ_CHECK(reference.loadLevel(wanted, lines) == result);
    FUZZ_CHECK(sameLevel(puzzle.state(), reference.state()));
    if (result == LoadResult::Loaded) {
        FUZZ_CHECK(puzzle.hasLevel() && puzzle.state().level == wanted);
        checkBoard(puzzle, fresh);
    } else { // a missing level changes nothing
        FUZZ_CHECK(puzzle.state().cells == before.cells && puzzle.state().tiles == before.tiles);
        FUZZ_CHECK(puzzle.state().goalCount == before.goalCount);
    }
    return 0;
}
