// A scripted pair of players for noughts and crosses: each byte is a click on a cell (or off the
// board) or a new game. After every command the marks alternate with "O" first, the "O" count is the
// "X" count or one more, a finished game changes no more, and the outcome agrees with the board.
#include "fuzz/fuzzinput.h"

#include "game/noughtsandcrosses.h"

using namespace noughts;

namespace {

bool hasLine(const State &state, qint16 player)
{
    const auto &b = state.board;
    const auto all = [player](qint16 a, qint16 c, qint16 d) {
        return a == player && c == player && d == player;
    };
    for (int i = 0; i < 3; ++i)
        if (all(b[0][i], b[1][i], b[2][i]) || all(b[i][0], b[i][1], b[i][2]))
            return true;
    return all(b[0][0], b[1][1], b[2][2]) || all(b[0][2], b[1][1], b[2][0]);
}

int countOf(const State &state, qint16 mark)
{
    int count = 0;
    for (const auto &row : state.board)
        for (const qint16 cell : row)
            count += cell == mark;
    return count;
}

bool sameBoard(const State &a, const State &b)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (a.board[row][column] != b.board[row][column])
                return false;
    return a.turn == b.turn && a.winner == b.winner;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    NoughtsAndCrosses game;
    while (!input.empty()) {
        const uint8_t command = input.byte();
        const State before = game.state();
        if (command == 0xFF) {
            game.newGame();
            FUZZ_CHECK(countOf(game.state(), Empty) == 9 && game.state().turn == 0 &&
                       game.state().winner == 0);
            continue;
        }
        const int index = int(command % 11) - 1; // -1 and 9 are off the board
        const bool over = before.winner != 0 || countOf(before, Empty) == 0;
        const MoveResult result = game.move(index);
        const State &after = game.state();

        if (over || index < 0 || index > 8 || before.board[index / 3][index % 3] != Empty) {
            FUZZ_CHECK(result == MoveResult::Ignored && sameBoard(before, after));
            continue;
        }
        const qint16 mover = before.turn == 0 ? Nought : Cross;
        FUZZ_CHECK(after.board[index / 3][index % 3] == mover && after.turn == 1 - before.turn);
        const int noughts = countOf(after, Nought);
        const int crosses = countOf(after, Cross);
        FUZZ_CHECK(noughts - crosses == after.turn);                   // "O" first, then strictly by turns
        FUZZ_CHECK(!hasLine(after, mover == Nought ? Cross : Nought)); // only the mover can complete a line
        FUZZ_CHECK((after.winner == mover) == hasLine(after, mover));
        FUZZ_CHECK(after.winner == 0 || after.winner == mover);
        const MoveResult expected = after.winner != 0            ? MoveResult::Won
                                    : countOf(after, Empty) == 0 ? MoveResult::Drawn
                                                                 : MoveResult::Placed;
        FUZZ_CHECK(result == expected);
    }
    return 0;
}
