// The game's operations, step by step in the order the game was designed with. The flood is
// depth-first recursion over the neighbours, top row first and left to right; its depth is bounded by
// the cells of the field (at most 449 frames on the 28 by 16 level).
#include "minefield.h"

#include "common/numbertext.h"
#include "common/randomsource.h"

#include <cmath>
#include <limits>

using common::paddedNumber;

namespace bomb {

namespace {

// A draw as the integer part of value × columns × rows, kept inside the field even if a random
// source strays out of [0, 1).
int drawnIndex(double value, int cols, int rows)
{
    const double scaled = value * cols * rows;
    const int cells = cols * rows;
    if (!(scaled >= 0.0))
        return 0;
    if (scaled >= cells)
        return cells - 1;
    return static_cast<int>(scaled);
}

// The column (or row) under a pointer coordinate, or -1 when it lies before the field or past `count`.
int cellUnder(double position, int origin, int step, int count)
{
    const double cell = std::floor((position - origin) / step);
    if (!(cell >= 0.0 && cell < count)) // also false for a position that is not a number
        return -1;
    return static_cast<int>(cell);
}

} // namespace

QRgb Minefield::valueColour(int value)
{
    switch (value) {
    case 0:
        return qRgb(0, 0, 0);
    case 1:
        return qRgb(0, 0, 255);
    case 2:
        return qRgb(0, 128, 0);
    case 3:
        return qRgb(128, 0, 0);
    case 4:
        return qRgb(128, 0, 128);
    case 5:
        return qRgb(0, 128, 128);
    case 6:
        return qRgb(0, 0, 128);
    case 7:
        return qRgb(112, 56, 0); // dark brown
    case 8:
        return qRgb(64, 64, 64); // charcoal, darker than the cells' shadow
    default:
        break;
    }
    return qRgb(0, 0, 0);
}

void Minefield::Load()
{
    random.reseedFromClock();
    fields.CellWidth = 20;
    fields.CellHeight = 20;
    fields.ColCount = 8;
    fields.RowCount = 8;
    fields.GameOver = 0;
    fields.MineCount = 10;
    view.loadMinePicture();
    fields.OpenCount = 0;
    fields.Seconds = 0;
    view.stopClock();
    view.showSeconds(paddedNumber(fields.Seconds));
    view.clearSurface();
}

void Minefield::PlayClick()
{
    fields.OpenCount = 0;
    fields.Seconds = 0;
    fields.GameOver = 0;
    view.startClock();
    view.hideMinePicture();
    view.clearSurface();
    NewField();
    view.showOpenCount(paddedNumber(0));
    view.showSeconds(paddedNumber(fields.Seconds));
}

void Minefield::OpenCountClick()
{
    fields.OpenCount = 0;
    fields.Seconds = 0;
    view.clearSurface();
    NewField();
    view.showOpenCount(paddedNumber(0));
}

void Minefield::SecondsClick()
{
    fields.OpenCount = 0;
    fields.Seconds = 0;
    view.clearSurface();
    NewField();
    view.showSeconds(paddedNumber(fields.Seconds));
}

void Minefield::ChooseLevel(Level level)
{
    struct Size {
        qint16 cols, rows, mines;
    };
    const Size size = level == Level::Expert    ? Size{28, 16, 99}
                      : level == Level::Pratice ? Size{16, 16, 50}
                                                : Size{8, 8, 10};
    view.hideMinePicture();
    fields.GameOver = 0;
    fields.ColCount = size.cols;
    fields.RowCount = size.rows;
    fields.OpenCount = 0;
    view.clearSurface();
    fields.MineCount = size.mines;
    NewField();
}

void Minefield::TimerTick()
{
    if (fields.Seconds < std::numeric_limits<qint16>::max()) // stands at the top after nine hours
        ++fields.Seconds;
    view.showSeconds(paddedNumber(fields.Seconds));
}

void Minefield::NewField()
{
    ++fieldNumber;
    layRaisedCells();
    fields.CellX = FieldLeft;
    fields.CellY = FieldTop;
    random.reseedFromClock();
    chooseMines();
    layMines();
    countNeighbours();
    view.showOpenCount(paddedNumber(0));
}

void Minefield::layRaisedCells()
{
    fields.CellX = FieldLeft;
    fields.CellY = FieldTop;
    for (int row = 0; row < fields.RowCount; ++row) {
        for (int col = 0; col < fields.ColCount; ++col) {
            view.drawRaisedCell(fields.CellX, fields.CellY, fields.CellWidth, fields.CellHeight);
            valueAt(col, row) = 0;
            stateAt(col, row) = Closed;
            fields.CellX += fields.CellWidth + 1;
        }
        fields.CellY += fields.CellHeight + 1;
        fields.CellX = FieldLeft;
    }
}

void Minefield::chooseMines()
{
    for (int k = 1; k <= fields.MineCount; ++k) {
        bool repeated = true;
        while (repeated) {
            fields.MinePos[k] =
                static_cast<qint16>(drawnIndex(random.next(), fields.ColCount, fields.RowCount));
            repeated = false;
            for (int earlier = 1; earlier < k && !repeated; ++earlier)
                repeated = fields.MinePos[earlier] == fields.MinePos[k];
        }
    }
}

void Minefield::layMines()
{
    for (int k = 1; k <= fields.MineCount; ++k) {
        const int index = fields.MinePos[k];
        valueAt(index % fields.ColCount, index / fields.ColCount) = Mine;
    }
}

void Minefield::countNeighbours()
{
    for (int col = 0; col < fields.ColCount; ++col) {
        for (int row = 0; row < fields.RowCount; ++row) {
            if (valueAt(col, row) != Mine)
                valueAt(col, row) = static_cast<qint16>(minesAround(col, row));
        }
    }
}

int Minefield::minesAround(int col, int row) const
{
    int count = 0;
    for (int i = col - 1; i <= col + 1; ++i) {
        for (int j = row - 1; j <= row + 1; ++j) {
            if ((i != col || j != row) && isInField(i, j) && fields.value(i, j) == Mine)
                ++count;
        }
    }
    return count;
}

bool Minefield::isInField(int col, int row) const
{
    return col >= 0 && col < fields.ColCount && row >= 0 && row < fields.RowCount;
}

void Minefield::moveToCell(int col, int row)
{
    fields.CellX = static_cast<qint16>(FieldLeft + (fields.CellWidth + 1) * col);
    fields.CellY = static_cast<qint16>((fields.CellHeight + 1) * row + FieldTop);
}

void Minefield::MouseDown(int button, double x, double y)
{
    if (fields.GameOver == 1)
        return;
    fields.CellX = FieldLeft;
    fields.CellY = FieldTop;
    const int col = cellUnder(x, fields.CellX, fields.CellWidth + 1, fields.ColCount);
    const int row = cellUnder(y, fields.CellY, fields.CellHeight + 1, fields.RowCount);
    if (col < 0 || row < 0)
        return;
    fields.ClickCol = static_cast<qint16>(col);
    fields.ClickRow = static_cast<qint16>(row);
    moveToCell(col, row);
    CellClick(button);
}

void Minefield::CellClick(int button)
{
    const int col = fields.ClickCol;
    const int row = fields.ClickRow;
    SetValueColor(fields.value(col, row));
    if (button == RightButton) {
        if (stateAt(col, row) == Closed) {
            ForeColor = colour::Flag;
            view.drawFlagMark(fields.CellX, fields.CellY, ForeColor);
            stateAt(col, row) = Flagged;
        } else if (stateAt(col, row) == Flagged) {
            ForeColor = colour::Face;
            view.drawFlagMark(fields.CellX, fields.CellY, ForeColor);
            stateAt(col, row) = Closed;
        }
    } else if (button == LeftButton) {
        if (!RevealCell(col, row))
            return;
    }
    if (fields.GameOver == 1)
        view.beep();
}

void Minefield::SetValueColor(qint16 value)
{
    if (value == Mine)
        view.stopClock();
    else if (value >= 0 && value <= 8)
        ForeColor = valueColour(value);
}

bool Minefield::RevealCell(int col, int row)
{
    if (fields.GameOver == 1 || !isInField(col, row))
        return true;
    if (stateAt(col, row) == Flagged || stateAt(col, row) == Opened)
        return true;
    moveToCell(col, row);
    const qint16 value = fields.value(col, row);
    SetValueColor(value);
    view.drawOpenedCell(fields.CellX, fields.CellY, fields.CellWidth, fields.CellHeight, paddedNumber(value),
                        ForeColor);
    stateAt(col, row) = Opened;
    ++fields.OpenCount;
    view.showOpenCount(paddedNumber(fields.OpenCount));

    // A box lets other commands run; one that lays a new field ends this press, the flood with it.
    const quint64 field = fieldNumber;
    if (value == Mine) {
        view.beep();
        view.showMinePicture(fields.CellX, fields.CellY);
        fields.GameOver = 1;
        return view.announceLoss() && fieldNumber == field;
    }
    if (fields.OpenCount == fields.ColCount * fields.RowCount - fields.MineCount) {
        view.stopClock();
        return view.announceWin() && fieldNumber == field;
    }
    if (value == 0)
        return flood(col, row);
    return true;
}

bool Minefield::flood(int col, int row)
{
    for (int j = row - 1; j <= row + 1; ++j) {
        for (int i = col - 1; i <= col + 1; ++i) {
            if ((i != col || j != row) && !RevealCell(i, j))
                return false;
        }
    }
    return true;
}

} // namespace bomb
