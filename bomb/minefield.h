// The mine-clearing game itself: the field of cells with their values and states, the level, the
// counters, laying a fresh field, presses on the field with flags and the flood that opens an empty
// region, loss and win, and the commands of the window (start-up, PLAY, the label clicks, the levels,
// the clock's tick). No widgets, timers or dialogs here: everything the player sees or hears goes out
// through FieldView, which the window implements and tests record.
#pragma once

#include <QRgb>
#include <QString>
#include <QtGlobal>

#include <array>

namespace common {
class RandomSource;
}

namespace bomb {

inline constexpr int GridStride = 100;   // columns and rows the grids can hold
inline constexpr int MinePosSlots = 151; // slots 0 to 150; slot k holds the k-th mine
inline constexpr int FieldLeft = 20;
inline constexpr int FieldTop = 60;
inline constexpr qint16 Mine = -1;

enum CellCode : qint16 { Closed = 0, Flagged = 1, Opened = 2 };

// Buttons as the mouse reports them.
enum MouseButton : qint16 { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };

enum class Level { Begin, Pratice, Expert };

namespace colour {
inline constexpr QRgb Face = qRgb(192, 192, 192);
inline constexpr QRgb Highlight = qRgb(255, 255, 255);
inline constexpr QRgb Shadow = qRgb(72, 72, 72);
inline constexpr QRgb Edge = qRgb(0, 0, 0);
inline constexpr QRgb Flag = qRgb(255, 0, 0);
inline constexpr QRgb Background = qRgb(0, 128, 0);
} // namespace colour

// The game's fields, named as the design names them; scalars are 16-bit as designed.
struct State {
    qint16 CellX = FieldLeft;
    qint16 CellY = FieldTop;
    qint16 CellWidth = 20;
    qint16 CellHeight = 20;
    qint16 ColCount = 8;
    qint16 RowCount = 8;
    std::array<qint16, GridStride * GridStride> CellValue{}; // element row * 100 + column
    std::array<qint16, GridStride * GridStride> CellState{};
    std::array<qint16, MinePosSlots> MinePos{};
    qint16 Seconds = 0;
    qint16 MineCount = 10;
    qint16 ClickCol = 0;
    qint16 ClickRow = 0;
    qint16 OpenCount = 0;
    qint16 GameOver = 0;

    qint16 value(int col, int row) const { return CellValue[row * GridStride + col]; }
    qint16 cellState(int col, int row) const { return CellState[row * GridStride + col]; }
};

// What the game shows and asks. Positions are client pixels; a cell's box runs from (x, y) to
// (x + CellWidth, y + CellHeight), both ends included.
class FieldView {
public:
    virtual ~FieldView() = default;

    virtual void clearSurface() = 0;
    virtual void drawRaisedCell(int x, int y, int width, int height) = 0;
    // Flat light grey box, then the text at (x + 5, y + 3) in the colour, without a background.
    virtual void drawOpenedCell(int x, int y, int width, int height, const QString &text, QRgb colour) = 0;
    // The letter "B" at (x + 5, y + 3): red to flag, face grey over it to take the flag away.
    virtual void drawFlagMark(int x, int y, QRgb colour) = 0;
    virtual void showOpenCount(const QString &text) = 0; // Label1
    virtual void showSeconds(const QString &text) = 0;   // Label4
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    virtual void beep() = 0;
    virtual void loadMinePicture() = 0;
    virtual void showMinePicture(int x, int y) = 0;
    virtual void hideMinePicture() = 0;
    // Each returns whether the game goes on: false once the program is ending, and for the win also
    // when the player declines another game. The game then unwinds without touching anything.
    virtual bool announceLoss() = 0;
    virtual bool announceWin() = 0;
};

class Minefield {
public:
    Minefield(FieldView &view, common::RandomSource &random) : view(view), random(random) {}

    // Window events and commands, each in the order the game was designed with.
    void Load();
    void Activate() { NewField(); }
    void PlayClick();
    void OpenCountClick(); // Label1
    void SecondsClick();   // Label4
    void ChooseLevel(Level level);
    void TimerTick();
    // A press anywhere in the client area; a position off the field (negative, huge, not a number)
    // is ignored.
    void MouseDown(int button, double x, double y);

    void NewField();

    const State &state() const { return fields; }

    // The text colour of a count; the design leaves 7 and 8 open, so they have colours of their own.
    static QRgb valueColour(int value);

private:
    qint16 &valueAt(int col, int row) { return fields.CellValue[row * GridStride + col]; }
    qint16 &stateAt(int col, int row) { return fields.CellState[row * GridStride + col]; }
    void layRaisedCells();
    void chooseMines();
    void layMines();
    void countNeighbours();
    int minesAround(int col, int row) const;
    void CellClick(int button);
    void SetValueColor(qint16 value);
    // False when the press must not go on: the program is ending, or a new field was laid meanwhile.
    bool RevealCell(int col, int row);
    bool flood(int col, int row);
    bool isInField(int col, int row) const;
    void moveToCell(int col, int row);

    FieldView &view;
    common::RandomSource &random;
    State fields;
    QRgb ForeColor = colour::Edge; // the current text colour, kept between drawings as the window does
    quint64 fieldNumber = 0;       // fields laid so far, so that a press can tell its field was replaced
};

} // namespace bomb
