// The betting table, the race and the settlement, in the order the game plays them.
#include "cat_betting/catrace.h"

#include "common/randomsource.h"
#include "common/timer.h"

#include <utility>

namespace mirabow {

Verdict verdictFor(qint64 bankroll)
{
    if (bankroll > StartingBankroll)
        return Verdict::Won;
    return bankroll < StartingBankroll ? Verdict::Lost : Verdict::Even;
}

CatRace::~CatRace()
{
    timer.stop();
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
    // The buttons are disabled during a race and a box holds every click; one that reaches us anyway
    // changes nothing.
    if (!tableOpen() || cat < 0 || cat >= CatCount)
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
    if (!tableOpen())
        return RaceResult::Ignored;
    if (!anyBet())
        return RaceResult::NoBet;
    stage = Phase::Racing;
    view.setBettingEnabled(false);
    drawStep();
    return RaceResult::Started;
}

// The cat that moves next and how far, then the wait before it moves.
void CatRace::drawStep()
{
    movingCat = random.below(CatCount);
    stepLength = random.below(StepSpread) + ShortestStep;
    timer.start(StepWait, [this] { waitOver(); });
}

void CatRace::waitOver()
{
    if (askingToQuit) {
        waitHeld = true;
        return;
    }
    if (stage == Phase::Racing) {
        step();
    } else if (stage == Phase::Finishing) {
        stage = Phase::AnnouncingWinner;
        view.announceWinner(movingCat);
    }
}

void CatRace::step()
{
    changePose(movingCat);
    moveCat(movingCat, table.catLefts[movingCat] + stepLength);
    if (!passedFinish(movingCat)) {
        drawStep();
        return;
    }
    // Only the cat that has just moved is tested: the first past the line wins, the others stay put.
    stage = Phase::Finishing;
    payout = table.bets[movingCat] * (table.odds[movingCat] + 1);
    timer.start(ResultWait, [this] { waitOver(); });
}

void CatRace::winnerAnnounced()
{
    if (stage != Phase::AnnouncingWinner)
        return;
    setBankroll(table.bankroll + payout);
    stage = Phase::AskingToGoOn;
    view.askToGoOn();
}

void CatRace::goOnAnswered(bool goOn)
{
    if (stage != Phase::AskingToGoOn || askingToQuit)
        return;
    if (goOn) {
        closeRace();
        return;
    }
    askingToQuit = true;
    view.askToQuit();
}

// The reset: the cats back on the line, the bets cleared, fresh odds, and the table open again.
void CatRace::closeRace()
{
    for (int cat = 0; cat < CatCount; ++cat) {
        moveCat(cat, StartX);
        setBet(cat, 0);
        drawOdds(cat);
        showPose(cat, Pose::Leap);
    }
    stage = Phase::Betting;
    view.setBettingEnabled(true);
}

QuitResult CatRace::stop()
{
    // During a race the question comes on top of it; any box of the race's own holds the button.
    if (askingToQuit || (stage != Phase::Betting && stage != Phase::Racing && stage != Phase::Finishing))
        return QuitResult::Ignored;
    askingToQuit = true;
    view.askToQuit();
    return QuitResult::Asked;
}

void CatRace::quitAnswered(bool sure)
{
    if (!askingToQuit || stage == Phase::Ended)
        return;
    askingToQuit = false;
    if (sure) {
        // Bets still on the table are not given back: only the bankroll counts.
        timer.stop();
        waitHeld = false;
        stage = Phase::ShowingVerdict;
        view.showVerdict(verdictFor(table.bankroll));
        return;
    }
    if (stage == Phase::AskingToGoOn)
        closeRace(); // as after OK to going on
    else if (std::exchange(waitHeld, false))
        waitOver(); // the race goes on from the wait it held
}

void CatRace::verdictShown()
{
    if (stage != Phase::ShowingVerdict)
        return;
    stage = Phase::Ended;
    view.endProgram();
}

void CatRace::end()
{
    timer.stop();
    stage = Phase::Ended;
    askingToQuit = false;
    waitHeld = false;
}

} // namespace mirabow
