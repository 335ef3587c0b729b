// Fields with mines where a test wants them: the random draws are scripted so that newField itself
// lays them.
#pragma once

#include "bomb/minefield.h"

#include <QList>
#include <QPoint>

namespace bomb::testing {

struct LevelSize {
    int cols, rows, mines;
};

inline LevelSize sizeOf(Level level)
{
    switch (level) {
    case Level::Practice:
        return {16, 16, 50};
    case Level::Expert:
        return {28, 16, 99};
    case Level::Beginner:
        break;
    }
    return {8, 8, 10};
}

// The draws that make newField choose exactly these cells, in this order.
inline QList<double> drawsFor(const QList<QPoint> &mines, int cols, int rows)
{
    QList<double> draws;
    for (const QPoint &mine : mines)
        draws << (mine.y() * cols + mine.x() + 0.5) / (cols * rows);
    return draws;
}

// Centre of a cell in client pixels: the field's corner is at (20, 60), and cells lie 21 pixels apart.
inline QPoint cellCentre(int col, int row)
{
    return QPoint(20 + 21 * col + 10, 60 + 21 * row + 10);
}

// A wall of eight mines down column 3 and one mine in each right-hand corner: columns 0 to 2 open
// from the top-left corner as one region.
inline QList<QPoint> columnWall()
{
    QList<QPoint> mines;
    for (int row = 0; row < 8; ++row)
        mines << QPoint(3, row);
    return mines << QPoint(7, 0) << QPoint(7, 7);
}

// All ten mines in the top two rows of columns 0 to 4: one press at the bottom opens every free cell.
inline QList<QPoint> topLeftBlock()
{
    QList<QPoint> mines;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col)
            mines << QPoint(col, row);
    return mines;
}

} // namespace bomb::testing
