// Moves, the line scan and the new game.
#include "game/noughtsandcrosses.h"

namespace noughts {

MoveResult NoughtsAndCrosses::move(int index)
{
    if (index < 0 || index >= CellCount || fields.winner != 0 || cell(index) != Empty)
        return MoveResult::Ignored;

    if (fields.turn == 0) {
        cell(index) = Nought;
        fields.turn = 1;
    } else {
        cell(index) = Cross;
        fields.turn = 0;
    }
    scanForLines();
    if (fields.winner != 0)
        return MoveResult::Won;
    return boardIsFull() ? MoveResult::Drawn : MoveResult::Placed;
}

void NoughtsAndCrosses::newGame()
{
    fields = State{};
}

Mark NoughtsAndCrosses::mark(int index) const
{
    if (index < 0 || index >= CellCount)
        return Empty;
    return Mark(fields.board[index / 3][index % 3]);
}

// Columns and rows first, then the two diagonals; a later match overwrites an earlier one. Only the
// player who just moved can have a line, so the order never changes who wins.
void NoughtsAndCrosses::scanForLines()
{
    const auto &b = fields.board;
    const auto line = [this](qint16 a, qint16 c, qint16 d) {
        for (qint16 player : {qint16(Nought), qint16(Cross)}) {
            if (a == player && c == player && d == player)
                fields.winner = player;
        }
    };
    for (int i = 0; i < 3; ++i) {
        line(b[0][i], b[1][i], b[2][i]);
        line(b[i][0], b[i][1], b[i][2]);
    }
    line(b[0][0], b[1][1], b[2][2]);
    line(b[0][2], b[1][1], b[2][0]);
}

bool NoughtsAndCrosses::boardIsFull() const
{
    for (const auto &row : fields.board) {
        for (qint16 mark : row) {
            if (mark == Empty)
                return false;
        }
    }
    return true;
}

} // namespace noughts
