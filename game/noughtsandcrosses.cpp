// Moves, the line scan and the new game.
#include "game/noughtsandcrosses.h"

namespace noughts {

MoveResult NoughtsAndCrosses::move(int index)
{
    if (index < 0 || index >= CellCount || gameState.winner != 0 || cell(index) != Empty)
        return MoveResult::Ignored;

    if (gameState.turn == 0) {
        cell(index) = Nought;
        gameState.turn = 1;
    } else {
        cell(index) = Cross;
        gameState.turn = 0;
    }
    scanForLines();
    if (gameState.winner != 0)
        return MoveResult::Won;
    return boardIsFull() ? MoveResult::Drawn : MoveResult::Placed;
}

void NoughtsAndCrosses::newGame()
{
    gameState = State{};
}

Mark NoughtsAndCrosses::mark(int index) const
{
    if (index < 0 || index >= CellCount)
        return Empty;
    return Mark(gameState.board[index / 3][index % 3]);
}

// Columns and rows first, then the two diagonals; a later match overwrites an earlier one. Only the
// player who just moved can have a line, so the order never changes who wins.
void NoughtsAndCrosses::scanForLines()
{
    const auto &board = gameState.board;
    const auto checkLine = [this](qint16 first, qint16 middle, qint16 last) {
        for (qint16 player : {qint16(Nought), qint16(Cross)}) {
            if (first == player && middle == player && last == player)
                gameState.winner = player;
        }
    };
    for (int i = 0; i < 3; ++i) {
        checkLine(board[0][i], board[1][i], board[2][i]);
        checkLine(board[i][0], board[i][1], board[i][2]);
    }
    checkLine(board[0][0], board[1][1], board[2][2]);
    checkLine(board[0][2], board[1][1], board[2][0]);
}

bool NoughtsAndCrosses::boardIsFull() const
{
    for (const auto &row : gameState.board) {
        for (qint16 mark : row) {
            if (mark == Empty)
                return false;
        }
    }
    return true;
}

} // namespace noughts
