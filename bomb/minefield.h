// The mine-clearing game itself: the field of cells with their values and states, the level, the
// counters, laying a fresh field, presses on the field with flags and the flood that opens an empty
// region, loss and win, and the commands of the window (start-up, PLAY, the label clicks, the levels,
// the clock's tick). No widgets, timers or dialogs here: everything the player sees or hears goes out
// through FieldView, which the window implements and tests record.
#pragma once

#include <QPoint>
#include <QRgb>
#include <QString>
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

// The inks of a flag: red to set it, and the cells' face grey, which wipes it out again.
namespace colour {
inline constexpr QRgb Face = qRgb(192, 192, 192);
inline constexpr QRgb Flag = qRgb(255, 0, 0);
} // namespace colour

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

// What the game shows and asks. Cells are given by column and row, from 0 at the field's top-left;
// where a cell lies on the screen is the window's business.
class FieldView {
public:
    virtual ~FieldView() = default;

    virtual void clearSurface() = 0;
    virtual void drawRaisedCell(int col, int row) = 0;
    // The cell flat, with the text in the colour and without a background.
    virtual void drawOpenedCell(int col, int row, const QString &text, QRgb colour) = 0;
    // The letter "B" on the cell: red to flag, face grey over it to take the flag away.
    virtual void drawFlagMark(int col, int row, QRgb colour) = 0;
    virtual void showOpenCount(const QString &text) = 0;
    virtual void showSeconds(const QString &text) = 0;
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    virtual void beep() = 0;
    virtual void loadMinePicture() = 0;
    virtual void showMinePicture(int col, int row) = 0; // over the cell
    virtual void hideMinePicture() = 0;
    // Each returns whether the game goes on: false once the program is ending, and for the win also
    // when the player declines another game. The game then unwinds without touching anything.
    virtual bool announceLoss() = 0;
    virtual bool announceWin() = 0;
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

    void newField();

    const State &state() const { return gameState; }

    // The text colour of a count; 7 and 8 have colours of their own that differ from every other count
    // and read on the grey face.
    static QRgb valueColour(int value);

private:
    qint8 &valueAt(int col, int row) { return gameState.cellValues[row * GridStride + col]; }
    CellState &stateAt(int col, int row) { return gameState.cellStates[row * GridStride + col]; }
    void layRaisedCells();
    void chooseMines();
    void layMines();
    void countNeighbours();
    int minesAround(int col, int row) const;
    // Every press reads the cell's value first: a count takes its text colour, and a mine stops the
    // clock, whatever the button.
    void readCellValue(int value);
    // False when the press must not go on: the program is ending, or a new field was laid meanwhile.
    bool revealCell(int col, int row);
    bool flood(int col, int row);
    bool isInField(int col, int row) const;

    FieldView &view;
    common::RandomSource &random;
    State gameState;
    // The colour of the last text drawn; a mine has none of its own and is written in this one.
    QRgb textColour = valueColour(0);
    quint64 fieldNumber = 0; // fields laid so far, so that a press can tell its field was replaced
};

} // namespace bomb
