// A small solver for the tests: breadth-first over the boxes' positions and the cart's reachable region,
// so the first solution found has the fewest pushes. Returns the pushes as cart moves, ready to play.
#pragma once

#include "box_pushing/puzzle.h"

#include <QList>
#include <QStringList>

namespace kellisto::testing {

struct Solution {
    bool solved = false;
    int pushes = 0;
    qsizetype positions = 0; // distinct positions seen
    QList<Direction> moves;  // every cart move from the start, pushes included
};

// `rows` are the ten rows of a level in the file's characters "0" to "6", with one "4".
Solution solve(const QStringList &rows);

} // namespace kellisto::testing
