// The rules of noughts and crosses: a 3 by 3 board, "O" always moving first, a line of three winning and a
// full board without a line a draw. No widgets and no texts here: the rules tell a view which mark went
// where and how the game ended, and the window turns that into captions.
#pragma once

namespace noughts {

enum class Mark { Empty, Nought, Cross };
enum class Player { Nought, Cross };
enum class Outcome { InPlay, NoughtWon, CrossWon, Drawn };

enum class MoveResult {
    Placed,   // the mark stands and the game goes on
    Won,      // the mark completed a line
    Drawn,    // the mark filled the board without a line
    Taken,    // the cell holds a mark already: nothing changed and the turn stays
    GameOver, // the game was won or drawn before: nothing changed
    OffBoard, // no such cell: nothing changed
};

// The whole of one game, so that a window can be drawn from it and a test or the fuzzer can compare two.
struct State {
    Mark board[3][3] = {}; // [row][column]
    Player turn = Player::Nought;
    Outcome outcome = Outcome::InPlay;

    bool operator==(const State &) const = default;
};

// What the board shows changes only through these reports, in the order they come.
class BoardView {
public:
    virtual ~BoardView() = default;
    // A mark was put on a cell; the turn has passed and the outcome is already decided.
    virtual void markPlaced(int cell, Mark mark) = 0;
    // The mark just placed ended the game with this outcome.
    virtual void gameOver(Outcome outcome) = 0;
    // A new game: every cell is empty and "O" moves.
    virtual void boardCleared() = 0;
};

class NoughtsAndCrosses {
public:
    static constexpr int CellCount = 9;

    explicit NoughtsAndCrosses(BoardView &view) : view(view) {}

    // Places the mover's mark on `cell` (0 to 8, row by row from the top left).
    MoveResult move(int cell);
    void newGame();

    const State &state() const { return gameState; }
    Mark mark(int cell) const;

private:
    Mark &markAt(int cell) { return gameState.board[cell / 3][cell % 3]; }
    bool hasLine(Mark held) const;
    bool boardIsFull() const;

    BoardView &view;
    State gameState;
};

} // namespace noughts
