// A scripted pair of players for noughts and crosses: each byte is a click on a cell (or off the
// board) or a new game. After every command the marks alternate with "O" first, the "O" count is the
// "X" count or one more, a finished game changes no more, and the outcome agrees with the board.
#include "fuzz/fuzzinput.h"

#include "game/noughtsandcrosses.h"

using namespace noughts;

namespace {

bool hasLine(const State &state, qint16 player)
{
    const auto &board = state.board;
    const auto heldByPlayer = [player](qint16 first, qint16 middle, qint16 last) {
        return first == player && middle == player && last == player;
    };
    for (int i = 0; i < 3; ++i)
        if (heldByPlayer(board[0][i], board[1][i], board[2][i]) ||
            heldByPlayer(board[i][0], board[i][1], board[i][2]))
            return true;
    return heldByPlayer(board[0][0], board[1][1], board[2][2]) ||
           heldByPlayer(board[0][2], board[1][1], board[2][0]);
}

int countOf(const State &state, qint16 mark)
{
    int count = 0;
    for (const auto &row : state.board)
        for (const qint16 cell : row)
            count += cell == mark;
    return count;
}

bool sameState(const State &left, const State &right)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (left.board[row][column] != right.board[row][column])
                return false;
    return left.turn == right.turn && left.winner == right.winner;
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
        const bool gameOver = before.winner != 0 || countOf(before, Empty) == 0;
        const MoveResult result = game.move(index);
        const State &after = game.state();

        if (gameOver || index < 0 || index > 8 || before.board[index / 3][index % 3] != Empty) {
            FUZZ_CHECK(result == MoveResult::Ignored && sameState(before, after));
            continue;
        }
        const qint16 mover = before.turn == 0 ? Nought : Cross;
        FUZZ_CHECK(after.board[index / 3][index % 3] == mover && after.turn == 1 - before.turn);
        const int noughtCount = countOf(after, Nought);
        const int crossCount = countOf(after, Cross);
        FUZZ_CHECK(noughtCount - crossCount == after.turn);            // "O" first, then strictly by turns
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
