// The deal, the turns and the end test, each step in the order the game was designed with.
#include "memorygame.h"

#include "common/numbertext.h"
#include "common/randomsource.h"

#include <limits>
#include <utility>

namespace memory {

void MemoryGame::Start()
{
    fields.Playing = 0;
}

void MemoryGame::Deal()
{
    ++dealNumber;
    for (int p = 0; p < CardCount; ++p) {
        fields.CardValue[p] = static_cast<qint16>(p);
        fields.CardOpen[p] = 0;
        view.showFace(p, false);
    }
    random.reseedFromClock();
    for (int t = 0; t < Transpositions; ++t) {
        const int x = random.below(CardCount);
        const int y = random.below(CardCount);
        std::swap(fields.CardValue[x], fields.CardValue[y]);
    }
    for (int p = 0; p < CardCount; ++p)
        view.setFacePicture(p, faceOf(fields.CardValue[p]));
    fields.Playing = 1;
    fields.FirstPick = NoPick;
    fields.SecondPick = NoPick;
    fields.TryCount = 0;
    view.showTries(common::plainNumber(fields.TryCount));
    view.showCaption(QStringLiteral("遊戲進行中"));
}

ClickResult MemoryGame::CellClicked(int Index)
{
    if (Index < 0 || Index >= CardCount)
        return ClickResult::Ignored;
    if (fields.CardOpen[Index] == 1 || fields.Playing == 0)
        return ClickResult::Ignored;

    const auto p = static_cast<qint16>(Index);
    if (fields.FirstPick == NoPick) {
        fields.FirstPick = p;
        fields.CardOpen[p] = 1;
        view.showFace(p, true);
        return ClickResult::FirstCard;
    }
    fields.SecondPick = p;
    fields.CardOpen[p] = 1;
    view.showFace(p, true);

    if (faceOf(fields.CardValue[fields.FirstPick]) == faceOf(fields.CardValue[fields.SecondPick])) {
        fields.FirstPick = NoPick;
        countTry();
        fields.SecondPick = NoPick;
        for (int q = 0; q < CardCount; ++q) {
            if (fields.CardOpen[q] == 0)
                return ClickResult::Matched;
        }
        view.openGameOver();
        return ClickResult::Won;
    }

    fields.Playing = 0;
    const quint64 pausedDeal = dealNumber;
    if (!view.pause(MismatchPauseSeconds))
        return ClickResult::Interrupted; // this object may be gone with its window
    if (dealNumber != pausedDeal)
        return ClickResult::Abandoned; // the new deal owns the board and the counter now
    fields.Playing = 1;
    fields.CardOpen[fields.FirstPick] = 0;
    view.showFace(fields.FirstPick, false);
    fields.FirstPick = NoPick;
    fields.CardOpen[fields.SecondPick] = 0;
    view.showFace(fields.SecondPick, false);
    fields.SecondPick = NoPick;
    countTry();
    return ClickResult::Mismatched;
}

// The counter stops at the largest 16-bit number rather than wrap to a negative score.
void MemoryGame::countTry()
{
    if (fields.TryCount < std::numeric_limits<qint16>::max())
        ++fields.TryCount;
    view.showTries(common::plainNumber(fields.TryCount));
}

} // namespace memory
