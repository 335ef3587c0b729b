// Moves, the line check and the new game.
#include "game/noughtsandcrosses.h"

namespace noughts {

namespace {

// Cells of the three columns, the three rows and the two diagonals.
constexpr int Lines[8][3] = {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2},
                             {3, 4, 5}, {6, 7, 8}, {0, 4, 8}, {2, 4, 6}};

} // namespace

MoveResult NoughtsAndCrosses::move(int cell)
{
    if (cell < 0 || cell >= CellCount)
        return MoveResult::OffBoard;
    if (gameState.outcome != Outcome::InPlay)
        return MoveResult::GameOver;
    if (markAt(cell) != Mark::Empty)
        return MoveResult::Taken;

    const bool noughtMoves = gameState.turn == Player::Nought;
    const Mark placed = noughtMoves ? Mark::Nought : Mark::Cross;
    markAt(cell) = placed;
    gameState.turn = noughtMoves ? Player::Cross : Player::Nought;
    // Play stops at the first line, so only the player who just moved can have one.
    if (hasLine(placed))
        gameState.outcome = noughtMoves ? Outcome::NoughtWon : Outcome::CrossWon;
    else if (boardIsFull())
        gameState.outcome = Outcome::Drawn;

    view.markPlaced(cell, placed);
    if (gameState.outcome == Outcome::InPlay)
        return MoveResult::Placed;
    view.gameOver(gameState.outcome);
    return gameState.outcome == Outcome::Drawn ? MoveResult::Drawn : MoveResult::Won;
}

void NoughtsAndCrosses::newGame()
{
    gameState = State{};
    view.boardCleared();
}

Mark NoughtsAndCrosses::mark(int cell) const
{
    if (cell < 0 || cell >= CellCount)
        return Mark::Empty;
    return gameState.board[cell / 3][cell % 3];
}

bool NoughtsAndCrosses::hasLine(Mark held) const
{
    for (const auto &line : Lines) {
        if (mark(line[0]) == held && mark(line[1]) == held && mark(line[2]) == held)
            return true;
    }
    return false;
}

bool NoughtsAndCrosses::boardIsFull() const
{
    for (const auto &row : gameState.board) {
        for (Mark mark : row) {
            if (mark == Mark::Empty)
                return false;
        }
    }
    return true;
}

} // namespace noughts
