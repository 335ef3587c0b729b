// A scripted player for the memory game. The input is a stream of commands: deals, clicks at any index
// (also off the board), now and then a long run of tries at one pair of cells, so the tries counter
// meets its 16-bit limit, the window's close and its destruction. A mismatch starts the pause on the
// timer, and the input says when it ends: commands may come first, a deal among them. After every
// command: the open cards are matched pairs plus at most the current try (both cards of it in the
// pause), the faces shown are the open cards, the deal is a shuffle of the twenty cards, the counter
// shown is tryCount and tryCount is 0 to 32767; a win is reported only with every card face up, with
// the score that tryCount holds. Once the window is closed nothing is shown any more and the pause
// never ends; once it is destroyed no wait is left pending.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "memory/memorygame.h"

#include "common/testing/faketimer.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace memory;

namespace {

class ScriptedView final : public GameView {
public:
    const MemoryGame *game = nullptr;
    bool closed = false; // the window is closed: the game must show nothing more
    std::array<bool, CardCount> shown{};
    int tries = 0;

    void dealt() override
    {
        FUZZ_CHECK(!closed);
        shown = game->state().cardOpen;
        tries = game->state().tryCount;
    }
    void cardTurned(int position, bool faceUp) override
    {
        FUZZ_CHECK(!closed);
        shown.at(position) = faceUp;
    }
    void triesCounted(int count) override
    {
        FUZZ_CHECK(!closed);
        tries = count;
    }
    void gameWon(int score) override
    {
        FUZZ_CHECK(!closed);
        const auto &open = game->state().cardOpen;
        FUZZ_CHECK(std::all_of(open.begin(), open.end(), [](bool faceUp) { return faceUp; }));
        FUZZ_CHECK(score == game->state().tryCount);
    }

    // In a pause the mismatched pair is still face up; otherwise at most the first card of a try.
    void check(bool inPause) const
    {
        const State &state = game->state();
        std::array<int, CardCount> values = state.cardValues;
        std::sort(values.begin(), values.end());
        for (int v = 0; v < CardCount; ++v)
            FUZZ_CHECK(values[v] == (state.dealt ? v : 0));

        std::array<int, FaceCount> openOfFace{};
        for (int p = 0; p < CardCount; ++p) {
            FUZZ_CHECK(shown[p] == state.cardOpen[p]);
            openOfFace[MemoryGame::faceOf(state.cardValues[p])] += state.cardOpen[p];
        }
        int singles = 0;
        for (int face = 0; face < FaceCount; ++face) {
            if (openOfFace[face] != 1)
                continue;
            ++singles;
            const auto isPick = [&](int pick) {
                return pick != NoPick && MemoryGame::faceOf(state.cardValues[pick]) == face &&
                       state.cardOpen[pick];
            };
            FUZZ_CHECK(isPick(state.firstPick) || (inPause && isPick(state.secondPick)));
        }
        FUZZ_CHECK(singles <= (inPause ? 2 : 1));
        if (inPause)
            FUZZ_CHECK(!state.playing && state.firstPick != NoPick && state.secondPick != NoPick);
        else
            FUZZ_CHECK(state.secondPick == NoPick);
        FUZZ_CHECK(state.firstPick == NoPick || (state.firstPick >= 0 && state.firstPick < CardCount));
        FUZZ_CHECK(state.tryCount >= 0 && state.tryCount <= 32767);
        FUZZ_CHECK(tries == state.tryCount);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    auto random = fuzz::scriptedRandom(input, 64);
    common::testing::FakeTimer timer;
    ScriptedView view;
    std::optional<MemoryGame> game(std::in_place, view, random, timer);
    view.game = &*game;
    bool closedInPause = false; // the window closed with a mismatched pair on show
    view.check(false);

    const auto click = [&] {
        const int index = input.below(24) - 2; // -2, -1, 20 and 21 are no cell
        const bool wasPaused = timer.isActive();
        const qsizetype waits = timer.waits.size();
        const ClickResult result = game->clickCell(index);
        // Only a mismatch starts a wait, and no click ends or restarts the one under way.
        FUZZ_CHECK(timer.isActive() == (wasPaused || result == ClickResult::Mismatched));
        FUZZ_CHECK(timer.waits.size() == waits + (result == ClickResult::Mismatched));
        if (result == ClickResult::Mismatched)
            FUZZ_CHECK(timer.waits.last() == MismatchPauseSeconds);
        if (wasPaused || view.closed)
            FUZZ_CHECK(result == ClickResult::Ignored);
    };
    while (!input.empty()) {
        // Most pauses end before the next command; the others let commands in first.
        if (timer.isActive() && input.below(4) != 0) {
            timer.fire();
            view.check(false);
            continue;
        }
        const int command = input.below(32);
        if (command < 2) {
            game->deal();
            FUZZ_CHECK(!timer.isActive());
        } else if (command == 2) {
            // A long run of tries at one pair: up to 51,200 clicks, past the counter's limit, each
            // pause ended at once. Checked once the run is over: a check per try would slow the fuzzer
            // tenfold.
            const int first = input.below(CardCount);
            const int second = input.below(CardCount);
            const int clicks = (input.byte() + 1) * 200;
            for (int n = 0; n < clicks; ++n) {
                game->clickCell(n % 2 ? second : first);
                timer.fire();
            }
            timer.waits.clear(); // tens of thousands of them, which no check reads
        } else if (command == 3 && !view.closed) {
            closedInPause = timer.isActive();
            game->end();
            view.closed = true;
            FUZZ_CHECK(!timer.isActive());
        } else if (command == 4) {
            game.reset();
            FUZZ_CHECK(!timer.isActive());
            return 0;
        } else {
            click();
        }
        view.check(timer.isActive() || closedInPause);
    }
    return 0;
}
