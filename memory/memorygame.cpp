// The deal, the turns and the end test. The order of the steps is what the player sees: a card shows
// before its try is judged, a match counts before the end test, and a mismatch stays on show through
// the pause before it is turned back and counted.
#include "memory/memorygame.h"

#include "common/numbertext.h"
#include "common/randomsource.h"

#include <limits>
#include <utility>

namespace memory {

void MemoryGame::start()
{
    gameState.playing = 0;
}

void MemoryGame::deal()
{
    ++dealNumber;
    for (int p = 0; p < CardCount; ++p) {
        gameState.cardValues[p] = static_cast<qint16>(p);
        gameState.cardOpen[p] = 0;
        view.showFace(p, false);
    }
    random.reseedFromClock();
    for (int t = 0; t < Transpositions; ++t) {
        const int x = random.below(CardCount);
        const int y = random.below(CardCount);
        std::swap(gameState.cardValues[x], gameState.cardValues[y]);
    }
    for (int p = 0; p < CardCount; ++p)
        view.setFacePicture(p, faceOf(gameState.cardValues[p]));
    gameState.playing = 1;
    gameState.firstPick = NoPick;
    gameState.secondPick = NoPick;
    gameState.tryCount = 0;
    view.showTries(common::plainNumber(gameState.tryCount));
    view.showCaption(QStringLiteral("遊戲進行中"));
}

ClickResult MemoryGame::clickCell(int position)
{
    if (position < 0 || position >= CardCount)
        return ClickResult::Ignored;
    if (gameState.cardOpen[position] == 1 || gameState.playing == 0)
        return ClickResult::Ignored;

    const auto p = static_cast<qint16>(position);
    if (gameState.firstPick == NoPick) {
        gameState.firstPick = p;
        gameState.cardOpen[p] = 1;
        view.showFace(p, true);
        return ClickResult::FirstCard;
    }
    gameState.secondPick = p;
    gameState.cardOpen[p] = 1;
    view.showFace(p, true);

    if (faceOf(gameState.cardValues[gameState.firstPick]) ==
        faceOf(gameState.cardValues[gameState.secondPick])) {
        gameState.firstPick = NoPick;
        countTry();
        gameState.secondPick = NoPick;
        for (int q = 0; q < CardCount; ++q) {
            if (gameState.cardOpen[q] == 0)
                return ClickResult::Matched;
        }
        view.openGameOver();
        return ClickResult::Won;
    }

    gameState.playing = 0;
    const quint64 pausedDeal = dealNumber;
    if (!view.pause(MismatchPauseSeconds))
        return ClickResult::Interrupted; // this object may be gone with its window
    if (dealNumber != pausedDeal)
        return ClickResult::Abandoned; // the new deal owns the board and the counter now
    gameState.playing = 1;
    gameState.cardOpen[gameState.firstPick] = 0;
    view.showFace(gameState.firstPick, false);
    gameState.firstPick = NoPick;
    gameState.cardOpen[gameState.secondPick] = 0;
    view.showFace(gameState.secondPick, false);
    gameState.secondPick = NoPick;
    countTry();
    return ClickResult::Mismatched;
}

// The counter stops at the largest 16-bit number rather than wrap to a negative score.
void MemoryGame::countTry()
{
    if (gameState.tryCount < std::numeric_limits<qint16>::max())
        ++gameState.tryCount;
    view.showTries(common::plainNumber(gameState.tryCount));
}

} // namespace memory
