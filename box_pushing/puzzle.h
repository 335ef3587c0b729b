// The rules of the box-pushing puzzle: the 14 by 10 board with its cart, boxes and goals, read from the
// lines of the level file; moves and pushes with their history; and taking moves back. No widgets here:
// the window turns a button, key or click into one call and redraws the cells the call reports.
#pragma once

#include "box_pushing/levelfile.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

namespace kellisto {

// The code held by each board cell.
enum Cell : qint16 { Outside = 0, Floor = 1, Goal = 2, Box = 3, BoxOnGoal = 4, Wall = 5 };

// Which way a move goes; the cart picture drawn after the move has the same number.
enum Direction : qint16 { Up = 0, Down = 1, Left = 2, Right = 3 };

// The nine tile pictures, in the order of the window's hidden images "Image3(0)" to "Image3(8)"; a
// cell's own picture is its code + 3.
enum Picture : qint8 {
    NoPicture = -1,
    CartUp = 0,
    CartDown = 1,
    CartLeft = 2,
    CartRight = 3,
    FloorTile = 4,
    GoalTile = 5,
    BoxTile = 6,
    BoxOnGoalTile = 7,
    WallTile = 8,
};

inline constexpr int Columns = 14;
inline constexpr int Rows = 10;
inline constexpr int CellCount = Columns * Rows;
inline constexpr int Stride = 15; // one spare column and one spare row that always stay Outside
inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 9;
inline constexpr int HistorySize = 2001;   // records kept at the start; the history grows past it
inline constexpr qint16 MostSteps = 32767; // a level's moves stop here so the step count never wraps

// What one cell image shows: a tile picture (or none) and whether the image is visible.
struct CellImage {
    Picture picture = NoPicture;
    bool shown = false;
    bool operator==(const CellImage &) const = default;
};

// Everything a level in play holds: the board, the cart, the counters the labels show and the moves made.
struct State {
    std::array<qint16, Stride *(Rows + 1)> cells{}; // Cell codes, (column, row) at row * Stride + column
    qint16 cartX = 0;
    qint16 cartY = 0;
    qint16 level = 0;
    qint16 lastColumn = Columns - 1; // the last cell of the visible grid, past which all reads as wall
    qint16 lastRow = Rows - 1;
    qint16 goalCount = 0;
    qint16 coveredCount = 0; // boxes on goals
    qint16 stepCount = 0;
    // One record per move: its direction + 1, negative for a plain step and positive for a push.
    std::vector<qint16> history = std::vector<qint16>(HistorySize); // stepCount valid records
    qint16 nextCell = 0;   // the code of the cell the latest move went onto, or an undo pulls a box from
    qint16 beyondCell = 0; // the code of the cell behind that, where a pushed box goes
    qint16 undoEntry = 0;  // the record taken back last
    std::array<CellImage, CellCount> cellPictures{}; // what the cell images show, index row * 14 + column
};

enum class LoadResult {
    Loaded,
    Missing, // no header for the level, or the file ends right after it: nothing changed
};

enum class MoveKind {
    Blocked, // nothing changed
    Stepped, // the cart moved (or, for an undo, came back) alone
    Pushed,  // the cart pushed a box (or, for an undo, pulled it back)
};

struct Outcome {
    MoveKind kind = MoveKind::Blocked;
    QList<int> changedCells;   // cell images whose picture or visibility changed
    bool goalLabelSet = false; // a box reached or left a goal, so the covered count was set
};

class Puzzle {
public:
    // Reads level `level` from the lines of the level file, reading no further than its last row. A
    // level that is missing leaves everything as it was; the level number then stays that of the board
    // on show.
    LoadResult loadLevel(qint16 level, LineSource &lines);
    LoadResult loadLevel(qint16 level, const QStringList &lines);

    // One direction command: moves the cart, pushing a box that has room behind it.
    Outcome move(Direction direction);
    // Takes back the latest move of the level, pulling back a box it pushed.
    Outcome undoLastMove();

    // False until a level has been read: a board that was never loaded has nothing to play.
    bool hasLevel() const { return levelOnBoard; }
    bool allGoalsCovered() const { return current.coveredCount == current.goalCount; }
    // After the congratulation the covered count starts again from 0 (the label keeps its text).
    void clearCoveredCount() { current.coveredCount = 0; }

    // The code of a cell; every cell off the visible grid reads as a wall.
    qint16 cell(int column, int row) const;
    const State &state() const { return current; }

private:
    void readRow(int row, QStringView line);
    Outcome moveBy(qint16 dx, qint16 dy, qint16 direction);
    Outcome takeBack(qint16 dx, qint16 dy, qint16 direction);
    void setCell(int column, int row, qint16 code);
    void draw(int column, int row, Picture picture, Outcome &outcome);
    void record(qint16 entry, bool ontoOutside);

    State current;
    // For each record: the push moved the box onto an Outside cell, which only a level with a gap in
    // its walls allows. Taking it back must leave that cell Outside, not floor.
    std::vector<bool> pushedOntoOutside;
    bool levelOnBoard = false;
};

// The level a go-to answer asks for: the number at the start of the answer, rounded half to even;
// 0 for text that is no level number, however large the number typed.
int levelFromAnswer(const QString &answer);

// The cell's own picture: floor, goal, box, box on goal or wall, and none for Outside.
Picture ownPicture(qint16 code);

} // namespace kellisto
