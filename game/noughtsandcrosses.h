// The rules of noughts and crosses: a 3 by 3 board, "O" always moving first, a line of three winning and a
// full board without a line a draw. No widgets here: the window turns a click into move() and draws
// what it returns.
#pragma once

#include <QtGlobal>

namespace noughts {

enum Mark : qint16 { Empty = 0, Nought = 1, Cross = 2 };

// The whole of one game as plain small integers, so that a test or the fuzzer can read it and compare
// two of them field by field.
struct State {
    qint16 board[3][3] = {}; // [row][column]: 0 empty, 1 "O", 2 "X"
    qint16 turn = 0;         // 0: "O" moves next, 1: "X" moves next
    qint16 winner = 0;       // 0: no line yet, 1: "O" has a line, 2: "X" has a line
};

enum class MoveResult {
    Ignored, // a taken cell, a finished game or an index off the board: nothing changed
    Placed,  // the mark stands and the game goes on
    Won,     // the mark completed a line
    Drawn,   // the mark filled the board without a line
};

class NoughtsAndCrosses {
public:
    static constexpr int CellCount = 9;

    // Places the mover's mark on cell `index` (0 to 8, row by row from the top left).
    MoveResult move(int index);
    void newGame();

    const State &state() const { return gameState; }
    Mark mark(int index) const;

private:
    qint16 &cell(int index) { return gameState.board[index / 3][index % 3]; }
    void scanForLines();
    bool boardIsFull() const;

    State gameState;
};

} // namespace noughts
