// The game's operations, each step in the order the player sees its effect. The flood is
// depth-first recursion over the neighbours, top row first and left to right; its depth is bounded by
// the cells of the field (at most 449 frames on the 28 by 16 level).
#include "bomb/minefield.h"

#include "common/randomsource.h"

#include <limits>

namespace bomb {

namespace {

// A draw as the integer part of value × columns × rows, kept inside the field even if a random
// source strays out of [0, 1).
int drawnIndex(double value, int cols, int rows)
{
    // On 8 by 8 a draw of 0.5 gives 32, which layMines turns into column 0 of row 4.
    const double scaled = value * cols * rows;
    const int cells = cols * rows;
    // Written as a negation so that NaN, for which every comparison is false, also ends here
    // instead of reaching the cast.
    if (!(scaled >= 0.0))
        return 0;
    // A draw of exactly 1.0 on 8 by 8 scales to 64, one past the last index, and becomes 63.
    if (scaled >= cells)
        return cells - 1;
    return static_cast<int>(scaled);
}

} // namespace

// Sets the beginner size and counters but lays no field; the grids get their mines only when
// newField runs.
void Minefield::load()
{
    random.reseedFromClock();
    gameState.colCount = 8;
    gameState.rowCount = 8;
    gameState.gameOver = false;
    gameState.mineCount = 10;
    gameState.openCount = 0;
    gameState.seconds = 0;
    view.stopClock();
    view.showSeconds(gameState.seconds);
    view.fieldCleared();
}

// The size and mine count stay as they are, so the new field is of the level last chosen.
void Minefield::playClicked()
{
    gameState.openCount = 0;
    gameState.seconds = 0;
    gameState.gameOver = false;
    view.startClock();
    view.fatalMineCleared();
    view.fieldCleared();
    newField();
    view.showOpenCount(0);
    view.showSeconds(gameState.seconds);
}

void Minefield::openCountClicked()
{
    gameState.openCount = 0;
    gameState.seconds = 0;
    view.fieldCleared();
    newField();
    view.showOpenCount(0);
}

void Minefield::secondsClicked()
{
    gameState.openCount = 0;
    gameState.seconds = 0;
    view.fieldCleared();
    newField();
    view.showSeconds(gameState.seconds);
}

void Minefield::chooseLevel(Level level)
{
    struct Size {
        int cols, rows, mines;
    };
    const Size size = level == Level::Expert     ? Size{28, 16, 99}
                      : level == Level::Practice ? Size{16, 16, 50}
                                                 : Size{8, 8, 10};
    view.fatalMineCleared();
    gameState.gameOver = false;
    // The size and the mine count must be in place before newField, since closing, drawing and
    // counting all read them.
    gameState.colCount = size.cols;
    gameState.rowCount = size.rows;
    gameState.openCount = 0;
    view.fieldCleared();
    gameState.mineCount = size.mines;
    newField();
}

void Minefield::clockTicked()
{
    if (gameState.seconds < std::numeric_limits<qint16>::max()) // stands at the top after nine hours
        ++gameState.seconds;
    view.showSeconds(gameState.seconds);
}

void Minefield::newField()
{
    // Raised before anything else, so that a press still waiting in an announcement finds another
    // number when the box returns.
    ++fieldNumber;
    // Closing zeroes the values, so it comes before layMines, and the counts come last because
    // they read the laid mines.
    closeCells();
    view.fieldLaid();
    random.reseedFromClock();
    chooseMines();
    layMines();
    countNeighbours();
    view.showOpenCount(0);
}

void Minefield::closeCells()
{
    // Cells beyond the current size may keep values of a larger level; isInField keeps them from
    // being read.
    for (int row = 0; row < gameState.rowCount; ++row) {
        for (int col = 0; col < gameState.colCount; ++col) {
            valueAt(col, row) = 0;
            stateAt(col, row) = CellState::Closed;
        }
    }
}

void Minefield::chooseMines()
{
    for (int k = 1; k <= gameState.mineCount; ++k) {
        bool repeated = true;
        // Draws again until the cell is new, so it ends only if there are at least as many cells
        // as mines and the source keeps varying.
        while (repeated) {
            gameState.minePositions[k] = drawnIndex(random.next(), gameState.colCount, gameState.rowCount);
            repeated = false;
            // Slots from k + 1 on may still hold an earlier field's mines, so only those filled in
            // this round are compared.
            for (int earlier = 1; earlier < k && !repeated; ++earlier)
                repeated = gameState.minePositions[earlier] == gameState.minePositions[k];
        }
    }
}

void Minefield::layMines()
{
    for (int k = 1; k <= gameState.mineCount; ++k) {
        const int index = gameState.minePositions[k];
        // With 8 columns, index 35 is column 3 of row 4, stored at element 403 of the grid.
        valueAt(index % gameState.colCount, index / gameState.colCount) = Mine;
    }
}

void Minefield::countNeighbours()
{
    for (int col = 0; col < gameState.colCount; ++col) {
        for (int row = 0; row < gameState.rowCount; ++row) {
            // Counts run from 0 to 8 and never equal Mine, so writing them into the same grid does
            // not disturb later counts.
            if (valueAt(col, row) != Mine)
                valueAt(col, row) = static_cast<qint8>(minesAround(col, row));
        }
    }
}

int Minefield::minesAround(int col, int row) const
{
    int count = 0;
    for (int i = col - 1; i <= col + 1; ++i) {
        for (int j = row - 1; j <= row + 1; ++j) {
            // The bounds test must precede the read: column -1 of row 1 would otherwise land on
            // element 99.
            if ((i != col || j != row) && isInField(i, j) && gameState.value(i, j) == Mine)
                ++count;
        }
    }
    return count;
}

bool Minefield::isInField(int col, int row) const
{
    return col >= 0 && col < gameState.colCount && row >= 0 && row < gameState.rowCount;
}

void Minefield::pressCell(Button button, QPoint cell)
{
    const int col = cell.x();
    const int row = cell.y();
    if (gameState.gameOver || !isInField(col, row))
        return;
    gameState.clickedCell = cell;
    view.pressAccepted(cell);
    stopClockOnMine(gameState.value(col, row));
    if (button == Button::Right) {
        if (stateAt(col, row) == CellState::Closed) {
            view.flagSet(cell);
            stateAt(col, row) = CellState::Flagged;
        } else if (stateAt(col, row) == CellState::Flagged) {
            view.flagTaken(cell);
            stateAt(col, row) = CellState::Closed;
        }
    } else if (button == Button::Left) {
        // False skips the closing beep too, as the state may now belong to another field.
        if (!revealCell(col, row))
            return;
    }
    // The game was running when the press began, so this is a loss by this press, sounded again
    // after its announcement.
    if (gameState.gameOver)
        view.beep();
}

void Minefield::stopClockOnMine(int value)
{
    if (value == Mine)
        view.stopClock();
}

bool Minefield::revealCell(int col, int row)
{
    if (gameState.gameOver || !isInField(col, row))
        return true;
    // Ends the recursion at cells already opened, and leaves flagged ones shut for both presses
    // and the flood.
    if (stateAt(col, row) != CellState::Closed)
        return true;
    const int value = gameState.value(col, row);
    stopClockOnMine(value);
    view.cellOpened(QPoint(col, row), value);
    // Marked before flooding; otherwise two neighbouring zeros would open each other without end.
    stateAt(col, row) = CellState::Opened;
    ++gameState.openCount;
    view.showOpenCount(gameState.openCount);

    // A box lets other commands run; one that lays a new field ends this press, the flood with it.
    const quint64 field = fieldNumber;
    // Only the pressed cell itself can be a mine here, since the flood spreads only from cells
    // with none around them.
    if (value == Mine) {
        view.beep();
        view.fatalMineMarked(QPoint(col, row));
        // Set before the box opens, so that a PLAY during it can clear the flag without it being
        // set again afterwards.
        gameState.gameOver = true;
        return view.announceLoss() && fieldNumber == field;
    }
    // On 8 by 8 with 10 mines this is the 54th opened cell; flags play no part.
    if (gameState.openCount == gameState.colCount * gameState.rowCount - gameState.mineCount) {
        view.stopClock();
        return view.announceWin() && fieldNumber == field;
    }
    if (value == 0)
        return flood(col, row);
    return true;
}

// Calls back into revealCell, which floods on from each further zero. A false result climbs
// through all the waiting calls, so none of them opens cells on a replaced field.
bool Minefield::flood(int col, int row)
{
    for (int j = row - 1; j <= row + 1; ++j) {
        for (int i = col - 1; i <= col + 1; ++i) {
            if ((i != col || j != row) && !revealCell(i, j))
                return false;
        }
    }
    return true;
}

} // namespace bomb
