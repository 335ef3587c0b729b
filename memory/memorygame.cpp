// The deal, the turns and the end test. The order of the reports is what the player sees: a card shows
// before its try is judged, a match counts before the end test, and a mismatch stays on show through
// the pause before it is turned back and counted.
#include "memory/memorygame.h"

#include "common/randomsource.h"
#include "common/timer.h"

#include <algorithm>
#include <utility>

namespace memory {

MemoryGame::~MemoryGame()
{
    timer.stop();
}

void MemoryGame::deal()
{
    if (ended)
        return;
    timer.stop(); // the new deal owns the board and the counter now
    for (int p = 0; p < CardCount; ++p) {
        gameState.cardValues[p] = p;
        gameState.cardOpen[p] = false;
    }
    random.reseedFromClock();
    for (int t = 0; t < Transpositions; ++t) {
        const int x = random.below(CardCount);
        const int y = random.below(CardCount);
        std::swap(gameState.cardValues[x], gameState.cardValues[y]);
    }
    gameState.dealt = true;
    gameState.playing = true;
    gameState.firstPick = NoPick;
    gameState.secondPick = NoPick;
    gameState.tryCount = 0;
    view.dealt();
}

ClickResult MemoryGame::clickCell(int position)
{
    if (position < 0 || position >= CardCount)
        return ClickResult::Ignored;
    if (gameState.cardOpen[position] || !gameState.playing)
        return ClickResult::Ignored;

    if (gameState.firstPick == NoPick) {
        gameState.firstPick = position;
        gameState.cardOpen[position] = true;
        view.cardTurned(position, true);
        return ClickResult::FirstCard;
    }
    gameState.secondPick = position;
    gameState.cardOpen[position] = true;
    view.cardTurned(position, true);

    if (faceOf(gameState.cardValues[gameState.firstPick]) ==
        faceOf(gameState.cardValues[gameState.secondPick])) {
        gameState.firstPick = NoPick;
        countTry();
        gameState.secondPick = NoPick;
        const auto &open = gameState.cardOpen;
        if (!std::all_of(open.begin(), open.end(), [](bool faceUp) { return faceUp; }))
            return ClickResult::Matched;
        view.gameWon(gameState.tryCount);
        return ClickResult::Won;
    }

    gameState.playing = false;
    timer.start(MismatchPauseSeconds, [this] { turnBackMismatch(); });
    return ClickResult::Mismatched;
}

void MemoryGame::turnBackMismatch()
{
    gameState.playing = true;
    gameState.cardOpen[gameState.firstPick] = false;
    view.cardTurned(gameState.firstPick, false);
    gameState.firstPick = NoPick;
    gameState.cardOpen[gameState.secondPick] = false;
    view.cardTurned(gameState.secondPick, false);
    gameState.secondPick = NoPick;
    countTry();
}

void MemoryGame::end()
{
    timer.stop();
    ended = true;
    gameState.playing = false; // and no deal starts play again
}

void MemoryGame::countTry()
{
    gameState.tryCount = std::min(gameState.tryCount + 1, MostTries);
    view.triesCounted(gameState.tryCount);
}

} // namespace memory
