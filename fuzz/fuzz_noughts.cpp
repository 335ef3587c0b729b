// A scripted pair of players for noughts and crosses: each byte is a click on a cell (or off the
// board) or a new game. After every command the marks alternate with "O" first, the "O" count is the
// "X" count or one more, a finished game changes no more, the outcome agrees with the board, and the
// board a view keeps from the reports alone is the rules' own.
#include "fuzz/fuzzinput.h"

#include "game/noughtsandcrosses.h"

using namespace noughts;

namespace {

// The board as a window would show it, kept from the reports alone, with what the last command reported.
class ShadowView final : public BoardView {
public:
    void markPlaced(int cell, Mark mark) override
    {
        FUZZ_CHECK(cell >= 0 && cell < NoughtsAndCrosses::CellCount &&
                   shown[cell / 3][cell % 3] == Mark::Empty);
        FUZZ_CHECK(placedCount == 0 && endings == 0);
        shown[cell / 3][cell % 3] = mark;
        ++placedCount;
    }
    void gameOver(Outcome outcome) override
    {
        FUZZ_CHECK(placedCount == 1 && endings == 0); // once, after the mark that ended the game
        lastOutcome = outcome;
        ++endings;
    }
    void boardCleared() override
    {
        for (auto &row : shown)
            for (Mark &cell : row)
                cell = Mark::Empty;
        ++clearings;
    }
    void forget() { placedCount = endings = clearings = 0; }
    bool shows(const State &state) const
    {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                if (shown[row][column] != state.board[row][column])
                    return false;
        return true;
    }

    Mark shown[3][3] = {};
    int placedCount = 0;
    int endings = 0;
    int clearings = 0;
    Outcome lastOutcome = Outcome::InPlay;
};

bool hasLine(const State &state, Mark player)
{
    const auto &board = state.board;
    const auto heldByPlayer = [player](Mark first, Mark middle, Mark last) {
        return first == player && middle == player && last == player;
    };
    for (int i = 0; i < 3; ++i)
        if (heldByPlayer(board[0][i], board[1][i], board[2][i]) ||
            heldByPlayer(board[i][0], board[i][1], board[i][2]))
            return true;
    return heldByPlayer(board[0][0], board[1][1], board[2][2]) ||
           heldByPlayer(board[0][2], board[1][1], board[2][0]);
}

int countOf(const State &state, Mark mark)
{
    int count = 0;
    for (const auto &row : state.board)
        for (const Mark cell : row)
            count += cell == mark;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    ShadowView view;
    NoughtsAndCrosses game(view);
    while (!input.empty()) {
        const uint8_t command = input.byte();
        const State before = game.state();
        view.forget();
        if (command == 0xFF) {
            game.newGame();
            FUZZ_CHECK(game.state() == State{} && view.clearings == 1 && view.shows(game.state()));
            continue;
        }
        const int index = int(command % 11) - 1; // -1 and 9 are off the board
        const MoveResult result = game.move(index);
        const State &after = game.state();
        FUZZ_CHECK(view.shows(after) && view.clearings == 0);

        if (index < 0 || index > 8) {
            FUZZ_CHECK(result == MoveResult::OffBoard && after == before);
            continue;
        }
        if (before.outcome != Outcome::InPlay || before.board[index / 3][index % 3] != Mark::Empty) {
            const MoveResult expected =
                before.outcome != Outcome::InPlay ? MoveResult::GameOver : MoveResult::Taken;
            FUZZ_CHECK(result == expected && after == before && view.placedCount == 0);
            continue;
        }
        const bool noughtMoved = before.turn == Player::Nought;
        const Mark mover = noughtMoved ? Mark::Nought : Mark::Cross;
        FUZZ_CHECK(after.board[index / 3][index % 3] == mover && after.turn != before.turn);
        FUZZ_CHECK(countOf(after, Mark::Nought) - countOf(after, Mark::Cross) ==
                   (after.turn == Player::Cross)); // "O" first, then strictly by turns
        FUZZ_CHECK(
            !hasLine(after, noughtMoved ? Mark::Cross : Mark::Nought)); // only the mover can have a line
        const Outcome expected = hasLine(after, mover)
                                     ? (noughtMoved ? Outcome::NoughtWon : Outcome::CrossWon)
                                 : countOf(after, Mark::Empty) == 0 ? Outcome::Drawn
                                                                    : Outcome::InPlay;
        FUZZ_CHECK(after.outcome == expected);
        FUZZ_CHECK(view.endings == (expected != Outcome::InPlay) &&
                   (view.endings == 0 || view.lastOutcome == expected));
        const MoveResult expectedResult = expected == Outcome::InPlay  ? MoveResult::Placed
                                          : expected == Outcome::Drawn ? MoveResult::Drawn
                                                                       : MoveResult::Won;
        FUZZ_CHECK(result == expectedResult);
    }
    return 0;
}
