// The betting table, the race and the settlement, in the order the game plays them.
#include "cat_betting/catrace.h"

#include "common/randomsource.h"

namespace mirabow {

Verdict verdictFor(qint64 bankroll)
{
    if (bankroll > StartingBankroll)
        return Verdict::Won;
    return bankroll < StartingBankroll ? Verdict::Lost : Verdict::Even;
}

void CatRace::setBankroll(qint64 value)
{
    table.bankroll = value;
    view.showBankroll(value);
}

void CatRace::setBet(int cat, qint64 value)
{
    table.bets[cat] = value;
    view.showBet(cat, value);
}

void CatRace::moveCat(int cat, int left)
{
    table.catLefts[cat] = left;
    view.moveCat(cat, left);
}

void CatRace::load()
{
    random.reseedFromClock();
    view.showBankroll(table.bankroll);
    for (int cat = 0; cat < CatCount; ++cat) {
        drawOdds(cat);
        view.showBet(cat, table.bets[cat]);
        view.moveCat(cat, table.catLefts[cat]);
        showPose(cat, Pose::Leap);
        table.nextPoses[cat] = Pose::Leap;
    }
}

void CatRace::drawOdds(int cat)
{
    // A draw of 0 is drawn again: odds are 1 to 5.
    do {
        table.odds[cat] = random.below(6);
    } while (!(table.odds[cat] > 0));
    view.showOdds(cat, table.odds[cat]);
}

BetResult CatRace::placeBet(int cat)
{
    // The buttons are disabled during a race; a click that reaches us anyway changes nothing.
    if (racing || quitting || cat < 0 || cat >= CatCount)
        return BetResult::Ignored;
    if (table.bankroll - Stake < 0)
        return BetResult::Refused;
    setBankroll(table.bankroll - Stake);
    setBet(cat, table.bets[cat] + Stake);
    return BetResult::Placed;
}

bool CatRace::anyBet() const
{
    for (const qint64 bet : table.bets) {
        if (bet != 0)
            return true;
    }
    return false;
}

void CatRace::showPose(int cat, Pose pose)
{
    table.poses[cat] = pose;
    view.showPose(cat, pose);
}

void CatRace::changePose(int cat)
{
    const Pose pose = table.nextPoses[cat];
    showPose(cat, pose);
    table.nextPoses[cat] = pose == Pose::Leap ? Pose::Landing : Pose::Leap;
}

bool CatRace::passedFinish(int cat) const
{
    return static_cast<float>(table.catLefts[cat] + CatWidth) > static_cast<float>(FinishX);
}

RaceResult CatRace::runRace()
{
    if (racing || quitting)
        return RaceResult::Ignored;
    if (!anyBet())
        return RaceResult::NoBet;
    racing = true;
    view.setBettingEnabled(false);

    // After every wait the window may be gone, and this game with it: it then returns at once.
    int cat = 0;
    do {
        cat = random.below(CatCount);
        const int step = random.below(StepSpread) + ShortestStep;
        if (!view.pause(StepWait))
            return RaceResult::Ended;
        changePose(cat);
        moveCat(cat, table.catLefts[cat] + step);
    } while (!passedFinish(cat));

    const qint64 payout = table.bets[cat] * (table.odds[cat] + 1);
    if (!view.pause(ResultWait) || !view.announceWinner(cat))
        return RaceResult::Ended;
    setBankroll(table.bankroll + payout);

    const std::optional<bool> goOn = view.askToGoOn();
    if (!goOn || (!*goOn && quit() == QuitResult::Ended))
        return RaceResult::Ended;
    resetTable();
    racing = false;
    view.setBettingEnabled(true);
    return RaceResult::Settled;
}

void CatRace::resetTable()
{
    for (int cat = 0; cat < CatCount; ++cat) {
        moveCat(cat, StartX);
        setBet(cat, 0);
        drawOdds(cat);
        showPose(cat, Pose::Leap);
    }
}

QuitResult CatRace::stop()
{
    return quitting ? QuitResult::Ignored : quit();
}

QuitResult CatRace::quit()
{
    quitting = true;
    const std::optional<bool> sure = view.askToQuit();
    if (!sure)
        return QuitResult::Ended;
    if (!*sure) {
        quitting = false;
        return QuitResult::Stayed;
    }
    // Bets still on the table are not given back: only the bankroll counts.
    if (view.showVerdict(verdictFor(table.bankroll)))
        view.endProgram();
    return QuitResult::Ended;
}

} // namespace mirabow
