// A GameView for tests of the game alone: it keeps what a window would show, read from the game's
// state as a window draws it (which cards are face up, the tries), and counts the deals and the wins
// with their scores. Once the test has said that the window is gone, anything the game still shows is
// counted as a fault.
#pragma once

#include "memory/memorygame.h"

#include <QList>

#include <array>

namespace memory::testing {

class RecordingView final : public GameView {
public:
    const MemoryGame *game = nullptr; // the game it shows, for drawing a deal from its state
    std::array<bool, CardCount> faceUp{};
    int tries = -1; // none shown yet
    int deals = 0;
    QList<int> wins;   // the score each win reported
    bool gone = false; // the window is gone
    int shownAfterGone = 0;

    void dealt() override
    {
        noteShown();
        ++deals;
        faceUp = game->state().cardOpen;
        tries = game->state().tryCount;
    }
    void cardTurned(int position, bool up) override
    {
        noteShown();
        faceUp.at(position) = up;
    }
    void triesCounted(int count) override
    {
        noteShown();
        tries = count;
    }
    void gameWon(int score) override
    {
        noteShown();
        wins << score;
    }

private:
    void noteShown() { shownAfterGone += gone; }
};

} // namespace memory::testing
