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
    const double scaled = value * cols * rows;
    const int cells = cols * rows;
    // Written as a negation so that a NaN, which fails every comparison, also gives 0.
    if (!(scaled >= 0.0))
        return 0;
    // On an 8 by 8 field a draw of 1.0 scales to 64, one past the end, and becomes 63.
    if (scaled >= cells)
        return cells - 1;
    return static_cast<int>(scaled);
}

} // namespace

// Called from the window's constructor once its controls exist, since the view calls here reach
// them at once. It sets the size and mine count but lays no cells.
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

void Minefield::playClicked()
{
    if (isEnded())
        return;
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

// Lays a new field of the same size, but leaves gameOver, the clock and the mine picture as they
// are; playClicked resets all three.
void Minefield::openCountClicked()
{
    if (isEnded())
        return;
    gameState.openCount = 0;
    gameState.seconds = 0;
    view.fieldCleared();
    newField();
    view.showOpenCount(0);
}

void Minefield::secondsClicked()
{
    if (isEnded())
        return;
    gameState.openCount = 0;
    gameState.seconds = 0;
    view.fieldCleared();
    newField();
    view.showSeconds(gameState.seconds);
}

void Minefield::chooseLevel(Level level)
{
    if (isEnded())
        return;
    struct Size {
        int cols, rows, mines;
    };
    const Size size = level == Level::Expert     ? Size{28, 16, 99}
                      : level == Level::Practice ? Size{16, 16, 50}
                                                 : Size{8, 8, 10};
    view.fatalMineCleared();
    gameState.gameOver = false;
    gameState.colCount = size.cols;
    gameState.rowCount = size.rows;
    gameState.openCount = 0;
    view.fieldCleared();
    // Must be set before newField, which draws this many mines.
    gameState.mineCount = size.mines;
    newField();
}

void Minefield::clockTicked()
{
    if (isEnded())
        return;
    if (gameState.seconds < std::numeric_limits<qint16>::max()) // stands at the top after nine hours
        ++gameState.seconds;
    view.showSeconds(gameState.seconds);
}

// The order matters: closing the cells wipes the old mines, the view draws the closed field, and
// the counts can be taken only once the new mines are laid.
void Minefield::newField()
{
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
    for (int row = 0; row < gameState.rowCount; ++row) {
        for (int col = 0; col < gameState.colCount; ++col) {
            valueAt(col, row) = 0;
            stateAt(col, row) = CellState::Closed;
        }
    }
}

// Fills minePositions from index 1, drawing again while a position repeats an earlier one. The
// loop can end only if the mines do not outnumber the cells; the largest level asks for 99 of 448.
void Minefield::chooseMines()
{
    for (int k = 1; k <= gameState.mineCount; ++k) {
        bool repeated = true;
        while (repeated) {
            gameState.minePositions[k] = drawnIndex(random.next(), gameState.colCount, gameState.rowCount);
            repeated = false;
            for (int earlier = 1; earlier < k && !repeated; ++earlier)
                repeated = gameState.minePositions[earlier] == gameState.minePositions[k];
        }
    }
}

void Minefield::layMines()
{
    for (int k = 1; k <= gameState.mineCount; ++k) {
        const int index = gameState.minePositions[k];
        // Positions run row by row: on a field 8 wide, 19 is column 3, row 2.
        valueAt(index % gameState.colCount, index / gameState.colCount) = Mine;
    }
}

void Minefield::countNeighbours()
{
    for (int col = 0; col < gameState.colCount; ++col) {
        for (int row = 0; row < gameState.rowCount; ++row) {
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
            // The bounds test comes before the read, so a corner cell looks at just three
            // neighbours.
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
    if (isEnded() || gameState.gameOver || !isInField(col, row))
        return;
    gameState.clickedCell = cell;
    view.pressAccepted(cell);
    // Runs before the button is looked at, so it applies to every accepted press.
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
        openPressedCell(col, row);
    }
}

void Minefield::stopClockOnMine(int value)
{
    if (value == Mine)
        view.stopClock();
}

// revealCell returns false both for a mine and for an ordinary cell, so gameOver is what tells a
// loss apart.
void Minefield::openPressedCell(int col, int row)
{
    const bool openedTheLast = revealCell(col, row);
    // Only the pressed cell can be a mine, since a flood opens no cell next to one. The win's box
    // comes once the flood is over: with every free cell open, its remaining calls open nothing.
    if (gameState.gameOver) {
        // Set before the box is asked for, because lossAnnounced ignores an answer that arrives in
        // any other stage.
        stage = Phase::AnnouncingLoss;
        view.announceLoss();
    } else if (openedTheLast) {
        stage = Phase::AnnouncingWin;
        view.announceWin();
    }
}

// Opens one closed cell and, if its count is 0, floods its neighbours. Returns true if this call
// or the flood under it opened the last free cell. Flagged and opened cells are left alone, so a
// flag also stops a flood.
bool Minefield::revealCell(int col, int row)
{
    if (gameState.gameOver || !isInField(col, row))
        return false;
    if (stateAt(col, row) != CellState::Closed)
        return false;
    const int value = gameState.value(col, row);
    stopClockOnMine(value);
    view.cellOpened(QPoint(col, row), value);
    // Must come before the flood: neighbouring empty cells call back into this one, and only the
    // changed state ends the recursion.
    stateAt(col, row) = CellState::Opened;
    ++gameState.openCount;
    view.showOpenCount(gameState.openCount);

    if (value == Mine) {
        view.beep();
        view.fatalMineMarked(QPoint(col, row));
        gameState.gameOver = true;
        return false;
    }
    bool openedTheLast = false;
    // On the 8 by 8 level this is 64 - 10 = 54. The count rises by one per cell, so the equality
    // cannot be stepped over.
    if (gameState.openCount == gameState.colCount * gameState.rowCount - gameState.mineCount) {
        view.stopClock();
        openedTheLast = true;
    }
    // The flood stands on the left of the || so that it runs whatever openedTheLast already holds.
    if (value == 0)
        openedTheLast = flood(col, row) || openedTheLast;
    return openedTheLast;
}

bool Minefield::flood(int col, int row)
{
    bool openedTheLast = false;
    for (int j = row - 1; j <= row + 1; ++j) {
        for (int i = col - 1; i <= col + 1; ++i) {
            // Positions off the field are turned away by revealCell. A true result is kept, since
            // later neighbours return false.
            if ((i != col || j != row) && revealCell(i, j))
                openedTheLast = true;
        }
    }
    return openedTheLast;
}

// Leaves gameOver set, so the lost field still refuses presses after the box is answered.
void Minefield::lossAnnounced()
{
    if (stage != Phase::AnnouncingLoss)
        return;
    stage = Phase::Playing;
    view.beep();
}

void Minefield::winAnswered(bool playAgain)
{
    if (stage != Phase::AnnouncingWin)
        return;
    // Yes only returns to play; no new field is laid here.
    if (playAgain) {
        stage = Phase::Playing;
        return;
    }
    stage = Phase::Ended;
    view.endProgram();
}

// Closing the window under an open box comes through here; an answer arriving afterwards fails the
// stage checks above and does nothing.
void Minefield::end()
{
    stage = Phase::Ended;
}

} // namespace bomb
