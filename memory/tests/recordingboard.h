// A BoardView for tests of the game alone: which faces are visible and which picture each holds, the
// tries text, the caption and the game-over openings are kept, and the pause runs whatever the test
// wants to happen while the pair is on show.
#pragma once

#include "memory/memorygame.h"

#include <QStringList>

#include <array>
#include <functional>

namespace memory::testing {

class RecordingBoard final : public BoardView {
public:
    std::array<bool, CardCount> visible{};
    std::array<int, CardCount> picture{};
    QString tries = QStringLiteral("0");
    QString caption = QStringLiteral("Zembrik");
    int gameOvers = 0;
    int pauses = 0;
    double pausedFor = 0.0;
    bool pauseGoesOn = true;
    std::function<void()> duringPause;

    RecordingBoard()
    {
        visible.fill(true); // the faces are visible, and empty, before the first deal
        picture.fill(-1);
    }

    void showFace(int position, bool shown) override { visible.at(position) = shown; }
    void setFacePicture(int position, int face) override { picture.at(position) = face; }
    void showTries(const QString &text) override { tries = text; }
    void showCaption(const QString &text) override { caption = text; }
    void openGameOver() override { ++gameOvers; }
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
