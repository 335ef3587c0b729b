// A scripted player for the memory game. The input is a stream of commands: deals, clicks at any index
// (also off the board), and now and then a long run of tries at one pair of cells, so the tries counter
// meets its 16-bit limit; every mismatch pause returns true or false from the input, and a command may
// run from inside it, a deal among them. After every command and at every pause: the open cards are
// matched pairs plus at most the current try, the faces shown are the open cards, the deal is a
// shuffle of the twenty cards, the counter shown is tryCount and tryCount is 0 to 32767.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "memory/memorygame.h"

#include "common/numbertext.h"

#include <algorithm>
#include <array>
#include <functional>

using namespace memory;

namespace {

class ScriptedBoard final : public BoardView {
public:
    explicit ScriptedBoard(fuzz::Input &input) : input(input) {}

    const MemoryGame *game = nullptr;
    bool dealt = false; // before the first deal every card is still 0
    bool interrupted = false;
    bool quiet = false; // a run of tries answers its pauses without reading the input
    std::function<void()> whilePaused;
    std::array<bool, CardCount> shown{};
    QString tries = QStringLiteral("0");

    void showFace(int position, bool visible) override
    {
        FUZZ_CHECK(!interrupted);
        shown.at(position) = visible;
    }
    void setFacePicture(int position, int face) override
    {
        FUZZ_CHECK(!interrupted);
        FUZZ_CHECK(position >= 0 && position < CardCount && face >= 0 && face < FaceCount);
    }
    void showTries(const QString &text) override
    {
        FUZZ_CHECK(!interrupted);
        tries = text;
    }
    void showCaption(const QString &) override { FUZZ_CHECK(!interrupted); }
    void openGameOver() override { FUZZ_CHECK(!interrupted); }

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
        std::array<qint16, CardCount> values = state.cardValues;
        std::sort(values.begin(), values.end());
        for (int v = 0; v < CardCount; ++v)
            FUZZ_CHECK(values[v] == (dealt ? v : 0));

        std::array<int, FaceCount> openOfFace{};
        for (int p = 0; p < CardCount; ++p) {
            FUZZ_CHECK(state.cardOpen[p] == 0 || state.cardOpen[p] == 1);
            FUZZ_CHECK(shown[p] == (state.cardOpen[p] == 1));
            openOfFace[MemoryGame::faceOf(state.cardValues[p])] += state.cardOpen[p];
        }
        int singles = 0;
        for (int face = 0; face < FaceCount; ++face) {
            if (openOfFace[face] != 1)
                continue;
            ++singles;
            const auto isPick = [&](qint16 pick) {
                return pick != NoPick && MemoryGame::faceOf(state.cardValues[pick]) == face &&
                       state.cardOpen[pick] == 1;
            };
            FUZZ_CHECK(isPick(state.firstPick) || (inPause && isPick(state.secondPick)));
        }
        FUZZ_CHECK(singles <= (inPause ? 2 : 1));
        if (!inPause)
            FUZZ_CHECK(state.secondPick == NoPick);
        FUZZ_CHECK(state.firstPick == NoPick || (state.firstPick >= 0 && state.firstPick < CardCount));
        FUZZ_CHECK(state.tryCount >= 0 && state.tryCount <= 32767);
        FUZZ_CHECK(tries == common::plainNumber(state.tryCount));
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
    ScriptedBoard board(input);
    MemoryGame game(board, random);
    board.game = &game;
    game.start();
    board.check(false);

    const auto deal = [&] {
        game.deal();
        board.dealt = true;
    };
    const auto click = [&] {
        const int index = input.below(24) - 2; // -2, -1, 20 and 21 are no cell
        const ClickResult result = game.clickCell(index);
        if (result == ClickResult::Interrupted)
            FUZZ_CHECK(board.interrupted);
    };
    board.whilePaused = [&] {
        if (input.below(3) == 0)
            deal();
        else
            click();
    };
    while (!input.empty() && !board.interrupted) {
        const int command = input.below(32);
        if (command < 2) {
            deal();
        } else if (command == 2) {
            // A long run of tries at one pair: up to 51,200 clicks, past the counter's limit.
            const int first = input.below(CardCount);
            const int second = input.below(CardCount);
            const int clicks = (input.byte() + 1) * 200;
            board.quiet = true;
            for (int n = 0; n < clicks; ++n)
                game.clickCell(n % 2 ? second : first);
            board.quiet = false;
        } else {
            click();
        }
        if (!board.interrupted)
            board.check(false);
    }
    return 0;
}
