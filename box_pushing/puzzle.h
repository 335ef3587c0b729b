// The rules of the box-pushing puzzle: the 14 by 10 board with its cart, boxes and goals, read from the
// lines of the level file; moves and pushes with their history; and taking moves back. Nothing here
// knows a picture or a widget: the rules say what each cell shows in the game's own terms and tell a
// view every change, and the window gives each kind of cell its picture and each count its text.
#pragma once

#include "box_pushing/levelfile.h"

#include <QPoint>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

namespace kellisto {

// The code held by each board cell.
enum Cell : qint16 { Outside = 0, Floor = 1, Goal = 2, Box = 3, BoxOnGoal = 4, Wall = 5 };

// Which way a move goes.
enum Direction : qint16 { Up = 0, Down = 1, Left = 2, Right = 3 };

// What a cell of the board shows. It follows the level's characters and the moves, not only the cell
// codes: a level with unknown characters or two carts shows cells the codes alone would not give.
enum class Tile : qint8 {
    Hidden, // nothing: an Outside cell, or one no level has given yet
    Blank,  // shown with nothing on it: a character the reader does not know, where nothing was shown
    CartUp, // the cart, facing the way of its last move (up when a level starts)
    CartDown,
    CartLeft,
    CartRight,
    Floor,
    Goal,
    Box,
    BoxOnGoal,
    Wall,
};

inline constexpr int Columns = 14;
inline constexpr int Rows = 10;
inline constexpr int CellCount = Columns * Rows;
inline constexpr int Stride = 15; // one spare column and one spare row that always stay Outside
inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 9;
inline constexpr int HistorySize = 2001;   // records kept at the start; the history grows past it
inline constexpr qint16 MostSteps = 32767; // a level's moves stop here so the step count never wraps

// Everything a level in play holds: the board, what it shows, the cart, the counters and the moves made.
struct State {
    std::array<Cell, Stride *(Rows + 1)> cells{}; // (column, row) at row * Stride + column
    std::array<Tile, CellCount> tiles{};          // (column, row) at row * Columns + column
    qint16 cartX = 0;
    qint16 cartY = 0;
    qint16 level = 0;
    qint16 goalCount = 0;
    qint16 coveredCount = 0; // boxes on goals, compared with goalCount after every direction command
    qint16 stepCount = 0;
    // One record per move: its direction + 1, negative for a plain step and positive for a push.
    std::vector<qint16> history = std::vector<qint16>(HistorySize); // stepCount valid records
};

// What the rules tell the window, in the order they change the board, while a command runs. A view
// draws from what it is told and makes no rules call from inside these.
class PuzzleView {
public:
    virtual ~PuzzleView() = default;
    virtual void tileChanged(QPoint cell, Tile tile) = 0;
    // The covered goals counted anew: at a load, and whenever a box reaches or leaves a goal.
    virtual void goalsCounted(qint16 covered, qint16 goals) = 0;
    // At a load, and for every move made or taken back.
    virtual void stepsCounted(qint16 steps) = 0;
};

enum class LoadResult {
    Loaded,
    Missing, // no header for the level, or the file ends right after it: nothing changed
};

enum class MoveKind {
    Ignored, // nothing to do: no level on the board, no move to take back, no box next to the cart there
    Blocked, // a wall or a box that cannot move is in the way, or the step count is full: nothing changed
    Stepped, // the cart moved (or, for an undo, came back) alone
    Pushed,  // the cart pushed a box (or, for an undo, pulled it back)
};

struct Outcome {
    MoveKind kind = MoveKind::Ignored;
    // Every goal is covered after a direction command, which completes the level even when the cart
    // could not move. Never set by an undo, which makes no completion check.
    bool levelDone = false;
};

// What a cell with this code shows when the cart is not on it: Hidden for Outside.
Tile ownTile(Cell code);

// The cart after a move that way.
Tile cartTile(Direction direction);

class Puzzle {
public:
    // Without a view the rules tell nothing (the benchmarks and the solver's checks). A copy tells the
    // same view.
    explicit Puzzle(PuzzleView *view = nullptr) : view(view) {}

    // Reads level `level` from the lines of the level file, reading no further than its last row. A
    // level that is missing leaves everything as it was; the level number then stays that of the board
    // on show.
    LoadResult loadLevel(qint16 level, LineSource &lines);
    LoadResult loadLevel(qint16 level, const QStringList &lines);

    // One direction command: moves the cart, pushing a box that has room behind it.
    Outcome move(Direction direction);
    // A box right beside the cart is pushed as the direction command towards it would; any other cell
    // is ignored.
    Outcome pushBoxAt(QPoint cell);
    // Takes back the latest move of the level, pulling back a box it pushed.
    Outcome undoLastMove();

    // False until a level has been read: a board that was never loaded has nothing to play.
    bool hasLevel() const { return levelOnBoard; }
    bool allGoalsCovered() const { return current.coveredCount == current.goalCount; }
    // Once a completed level has been congratulated, the covered count starts again from 0. The view
    // is not told: it goes on showing the count it was last given until a box reaches or leaves a goal.
    void clearCoveredCount() { current.coveredCount = 0; }

    // The code of a cell; every cell off the visible grid reads as a wall.
    Cell cell(int column, int row) const;
    const State &state() const { return current; }

private:
    void readRow(int row, QStringView line);
    Outcome moveBy(int dx, int dy, Direction direction);
    Outcome takeBack(int dx, int dy, Direction direction, bool pushed);
    void setCell(int column, int row, Cell code);
    void show(int column, int row, Tile tile);
    void showCell(int column, int row) { show(column, row, ownTile(cell(column, row))); }
    void reportGoalCount();
    void reportStepCount();
    void record(qint16 entry, bool ontoOutside);

    PuzzleView *view;
    State current;
    // For each record: the push moved the box onto an Outside cell, which only a level with a gap in
    // its walls allows. Taking it back must leave that cell Outside, not floor.
    std::vector<bool> pushedOntoOutside;
    bool levelOnBoard = false;
};

// The level a go-to answer asks for: the number at the start of the answer, rounded half to even;
// 0 for text that is no level number, however large the number typed.
int levelFromAnswer(const QString &answer);

} // namespace kellisto
