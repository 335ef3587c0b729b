// The mine-clearing game itself: the field of cells with their values and states, the level, the
// counters, laying a fresh field, presses on the field with flags and the flood that opens an empty
// region, loss and win, and the commands of the window (start-up, PLAY, the label clicks, the levels,
// the clock's tick). No widgets, colours, texts, timers or dialogs here: what happens goes out through
// FieldView in the game's own terms, and the window turns it into pictures, words and sounds. The loss
// and the win each put up a box and the game waits for its answer, which comes back as a call of its
// own; no call ever waits inside itself.
#pragma once

#include <QPoint>
#include <QtGlobal>

#include <array>

namespace common {
class RandomSource;
}

namespace bomb {

inline constexpr int GridStride = 100;        // columns and rows the grids can hold
inline constexpr int MinePositionSlots = 151; // slots 0 to 150; slot k holds the k-th mine
inline constexpr int Mine = -1;               // a cell's value: a mine, else the count of mines around it

enum class CellState : quint8 { Closed, Flagged, Opened };

// The button of a press: the left one opens, the right one sets or takes away a flag, any other only
// reads the cell.
enum class Button { None, Left, Right, Middle };

enum class Level { Beginner, Practice, Expert };

// Everything the game knows: the field's size, the grids of values and cell states, the chosen mines,
// the cell last pressed and the counters.
struct State {
    int colCount = 8;
    int rowCount = 8;
    std::array<qint8, GridStride * GridStride> cellValues{}; // element row * 100 + column
    std::array<CellState, GridStride * GridStride> cellStates{};
    std::array<int, MinePositionSlots> minePositions{};
    // The clock counts in 16 bits: it stands still at 32767 seconds, after nine hours.
    qint16 seconds = 0;
    int mineCount = 10;
    QPoint clickedCell;
    int openCount = 0;
    bool gameOver = false;

    int value(int col, int row) const { return cellValues[row * GridStride + col]; }
    CellState cellState(int col, int row) const { return cellStates[row * GridStride + col]; }
};

// What happens on the field, in the game's terms, for the window to draw, show and ask. Cells are given
// by column and row, from 0 at the field's top-left; how a cell looks and where it lies on the screen is
// the window's business.
class FieldView {
public:
    virtual ~FieldView() = default;

    // The field is wiped before a new one is laid; once laid, every cell of it is closed.
    virtual void fieldCleared() = 0;
    virtual void fieldLaid() = 0;
    // A press was accepted on the cell, before it does anything there.
    virtual void pressAccepted(QPoint cell) = 0;
    // The cell opened on its value: the count of mines around it, or Mine.
    virtual void cellOpened(QPoint cell, int value) = 0;
    virtual void flagSet(QPoint cell) = 0;
    virtual void flagTaken(QPoint cell) = 0;
    virtual void showOpenCount(int count) = 0;
    virtual void showSeconds(int seconds) = 0;
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    virtual void beep() = 0;
    // The mine that ended the game stays marked on its cell until a new game takes the mark away.
    virtual void fatalMineMarked(QPoint cell) = 0;
    virtual void fatalMineCleared() = 0;

    // The boxes. Each is shown and left up: the player's answer comes back through the Minefield call
    // named beside it, once the box is closed.
    virtual void announceLoss() = 0; // lossAnnounced()
    virtual void announceWin() = 0;  // winAnswered(): Yes plays on, No ends the program

    virtual void endProgram() = 0;
};

// Where the game stands: what it waits for before it goes on.
enum class Phase {
    Playing,        // no box is up: presses and commands are taken (a lost field ignores its presses)
    AnnouncingLoss, // the loss box is up: the losing press's closing beep waits for it
    AnnouncingWin,  // the win box is up: its answer decides whether the program goes on
    Ended,          // the program ended or the window closed: nothing more happens
};

class Minefield {
public:
    Minefield(FieldView &view, common::RandomSource &random) : view(view), random(random) {}

    // Window events and commands. Each takes its steps in a fixed order, since the order of what is
    // drawn, shown and asked is what the player sees and hears.
    void load();
    void layFirstField() { newField(); }
    void playClicked();
    void openCountClicked();
    void secondsClicked();
    void chooseLevel(Level level);
    void clockTicked();
    // A press on a cell; a cell off the field is ignored.
    void pressCell(Button button, QPoint cell);

    // The answers to the boxes. Each counts only while its box is what the game waits for.
    void lossAnnounced();             // the press's second beep
    void winAnswered(bool playAgain); // Yes changes nothing more; No ends the program

    // The window closes: every later command or answer is ignored.
    void end();

    void newField();

    const State &state() const { return gameState; }
    Phase phase() const { return stage; }

private:
    qint8 &valueAt(int col, int row) { return gameState.cellValues[row * GridStride + col]; }
    CellState &stateAt(int col, int row) { return gameState.cellStates[row * GridStride + col]; }
    void closeCells();
    void chooseMines();
    void layMines();
    void countNeighbours();
    int minesAround(int col, int row) const;
    bool isEnded() const { return stage == Phase::Ended; }
    // Every accepted press and every opened cell reads the cell's value, and a mine stops the clock,
    // whatever the button: also a flag set on a mine stops it.
    void stopClockOnMine(int value);
    // A left press: the cell opens, with its flood, and then comes the box of a loss or a win.
    void openPressedCell(int col, int row);
    // True when the cell, or the flood from it, opened the field's last free cell.
    bool revealCell(int col, int row);
    bool flood(int col, int row);
    bool isInField(int col, int row) const;

    FieldView &view;
    common::RandomSource &random;
    State gameState;
    Phase stage = Phase::Playing;
};

} // namespace bomb
