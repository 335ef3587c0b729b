// Deals a test can count on: the random draws that make the 21 transpositions of a deal lay a chosen
// board, and where a deal put each value.
#pragma once

#include "memory/memorygame.h"

#include <QList>

#include <array>
#include <utility>

namespace memory::testing {

// The draw that makes below(20) give `position`.
inline double drawFor(int position)
{
    return (position + 0.5) / CardCount;
}

// Draws for 21 transpositions given as (x, y) pairs; missing ones draw (0, 0) and change nothing.
inline QList<double> drawsFor(const QList<std::pair<int, int>> &swaps)
{
    QList<double> draws;
    for (int t = 0; t < Transpositions; ++t) {
        const auto [x, y] = t < swaps.size() ? swaps[t] : std::pair{0, 0};
        draws << drawFor(x) << drawFor(y);
    }
    return draws;
}

// Draws that leave every card at its own position: value p at position p, so positions p and p + 10
// are a pair.
inline QList<double> unshuffledDraws()
{
    return drawsFor({});
}

// The positions of the two cards of each face, in the order of the board.
inline std::array<std::pair<int, int>, FaceCount> pairsOf(const State &state)
{
    std::array<std::pair<int, int>, FaceCount> pairs;
    pairs.fill({-1, -1});
    for (int p = 0; p < CardCount; ++p) {
        auto &pair = pairs[MemoryGame::faceOf(state.cardValues[p])];
        (pair.first < 0 ? pair.first : pair.second) = p;
    }
    return pairs;
}

} // namespace memory::testing
