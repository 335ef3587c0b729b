// A scripted player for the memory game. The input is a stream of commands: deals, clicks at any index
// (also off the board), and now and then a long run of tries at one pair of cells, so the tries counter
// meets its 16-bit limit; every mismatch pause returns true or false from the input, and a command may
// run from inside it, a deal among them. After every command and at every pause: the open cards are
// matched pairs plus at most the current try, the faces shown are the open cards, the deal is a
// shuffle of the twenty cards, the counter shown is tryCount and tryCount is 0 to 32767; a win is
// reported only with every card face up, with the score that tryCount holds.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "memory/memorygame.h"

#include <algorithm>
#include <array>
#include <functional>

using namespace memory;

namespace {

class ScriptedView final : public GameView {
public:
    explicit ScriptedView(fuzz::Input &input) : input(input) {}

    const MemoryGame *game = nullptr;
    bool interrupted = false;
    bool quiet = false; // a run of tries answers its pauses without reading the input
    std::function<void()> whilePaused;
    std::array<bool, CardCount> shown{};
    int tries = 0;

    void dealt() override
    {
        FUZZ_CHECK(!interrupted);
        shown = game->state().cardOpen;
        tries = game->state().tryCount;
    }
    void cardTurned(int position, bool faceUp) override
    {
        FUZZ_CHECK(!interrupted);
        shown.at(position) = faceUp;
    }
    void triesCounted(int count) override
    {
        FUZZ_CHECK(!interrupted);
        tries = count;
    }
    void gameWon(int score) override
    {
        FUZZ_CHECK(!interrupted);
        const auto &open = game->state().cardOpen;
        FUZZ_CHECK(std::all_of(open.begin(), open.end(), [](bool faceUp) { return faceUp; }));
        FUZZ_CHECK(score == game->state().tryCount);
    }

    bool pause(double) override
    {
        FUZZ_CHECK(!interrupted);
        if (quiet) // checked once the run is over: a check per try would slow the fuzzer tenfold
            return true;
        check(true);
        const int choice = input.below(16);
        if (choice == 2 && whilePaused && !nested) {
            nested = true;
            whilePaused();
            nested = false;
            check(game->state().playing == 0);
        }
        interrupted = choice == 1; // the window closed or the program ended in the pause
        return !interrupted;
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
        if (!inPause)
            FUZZ_CHECK(state.secondPick == NoPick);
        FUZZ_CHECK(state.firstPick == NoPick || (state.firstPick >= 0 && state.firstPick < CardCount));
        FUZZ_CHECK(state.tryCount >= 0 && state.tryCount <= 32767);
        FUZZ_CHECK(tries == state.tryCount);
    }

private:
    fuzz::Input &input;
    bool nested = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    auto random = fuzz::scriptedRandom(input, 64);
    ScriptedView view(input);
    MemoryGame game(view, random);
    view.game = &game;
    view.check(false);

    const auto click = [&] {
        const int index = input.below(24) - 2; // -2, -1, 20 and 21 are no cell
        const ClickResult result = game.clickCell(index);
        if (result == ClickResult::Interrupted)
            FUZZ_CHECK(view.interrupted);
    };
    view.whilePaused = [&] {
        if (input.below(3) == 0)
            game.deal();
        else
            click();
    };
    while (!input.empty() && !view.interrupted) {
        const int command = input.below(32);
        if (command < 2) {
            game.deal();
        } else if (command == 2) {
            // A long run of tries at one pair: up to 51,200 clicks, past the counter's limit.
            const int first = input.below(CardCount);
            const int second = input.below(CardCount);
            const int clicks = (input.byte() + 1) * 200;
            view.quiet = true;
            for (int n = 0; n < clicks; ++n)
                game.clickCell(n % 2 ? second : first);
            view.quiet = false;
        } else {
            click();
        }
        if (!view.interrupted)
            view.check(false);
    }
    return 0;
}
