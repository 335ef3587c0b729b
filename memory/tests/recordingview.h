// A GameView for tests of the game alone: it keeps what a window would show, read from the game's
// state as a window draws it (which cards are face up, the tries), counts the deals and the wins with
// their scores, and runs whatever the test wants to happen while a mismatched pair is on show.
#pragma once

#include "memory/memorygame.h"

#include <QList>

#include <array>
#include <functional>
#include <utility>

namespace memory::testing {

class RecordingView final : public GameView {
public:
    const MemoryGame *game = nullptr; // the game it shows, for drawing a deal from its state
    std::array<bool, CardCount> faceUp{};
    int tries = -1; // none shown yet
    int deals = 0;
    QList<int> wins; // the score each win reported
    int pauses = 0;
    double pausedFor = 0.0;
    bool pauseGoesOn = true;
    std::function<void()> duringPause;

    void dealt() override
    {
        ++deals;
        faceUp = game->state().cardOpen;
        tries = game->state().tryCount;
    }
    void cardTurned(int position, bool up) override { faceUp.at(position) = up; }
    void triesCounted(int count) override { tries = count; }
    void gameWon(int score) override { wins << score; }
    bool pause(double seconds) override
    {
        ++pauses;
        pausedFor = seconds;
        if (duringPause)
            std::exchange(duringPause, nullptr)();
        return pauseGoesOn;
    }
};

} // namespace memory::testing
