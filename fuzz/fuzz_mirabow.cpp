// A scripted player for the cat race. The input is a stream of events: bets on any cat (also on no such
// cat), starts, stops, the end of the pending wait, the answers to the box that is up, and the window
// closing; the random source plays back values taken from the input. An event can come in any phase,
// also one that no player could send then (a bet under a box). Checked after every event: the bankroll
// plus the bets on the table stays what it was until the winner's message is answered, the winner is
// the one cat past the line and only its bet pays, the odds are 1 to 5, every amount shown is a whole
// non-negative multiple of 100 and the game's own, the verdict matches the bankroll, no box opens over
// another, and nothing is shown once the program has ended or the window closed.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "cat_betting/catrace.h"

#include "common/testing/faketimer.h"

#include <array>
#include <optional>

using namespace mirabow;

namespace {

enum class Box { Winner, GoOn, Quit, Verdict };

// The table as shown, and the box that is up.
class ScriptedTable final : public TableView {
public:
    ScriptedTable() { lefts.fill(StartX); }

    bool ended = false;          // the program ended, or the window closed
    std::optional<Box> openBox;  // the box up now, until it is answered
    const CatRace *race = nullptr; // the game whose table the view must show

    void showBankroll(qint64 value) override
    {
        FUZZ_CHECK(!ended);
        bankroll = value;
    }
    void showBet(int cat, qint64 bet) override
    {
        FUZZ_CHECK(!ended);
        bets.at(cat) = bet;
    }
    void showOdds(int cat, int value) override
    {
        FUZZ_CHECK(!ended);
        odds.at(cat) = value;
    }
    void moveCat(int cat, int left) override
    {
        FUZZ_CHECK(!ended);
        lefts.at(cat) = left;
    }
    void showPose(int cat, Pose) override
    {
        FUZZ_CHECK(!ended);
        FUZZ_CHECK(cat >= 0 && cat < CatCount);
    }
    void setBettingEnabled(bool enabled) override
    {
        FUZZ_CHECK(!ended);
        if (enabled) { // the table was reset after a race
            for (int cat = 0; cat < CatCount; ++cat)
                FUZZ_CHECK(bets[cat] == 0 && lefts[cat] == StartX);
            settled = false;
            expectedTotal = bankroll;
        }
    }

    void announceWinner(int winner) override
    {
        open(Box::Winner);
        FUZZ_CHECK(winner >= 0 && winner < CatCount);
        for (int cat = 0; cat < CatCount; ++cat) {
            const bool past = lefts[cat] + CatWidth > FinishX;
            FUZZ_CHECK(past == (cat == winner));
        }
        bankrollBeforePayout = bankroll;
        payout = bets[winner] * (odds[winner] + 1);
    }
    void askToGoOn() override
    {
        open(Box::GoOn);
        // The winner's bet has been paid, and the other bets are lost to the table.
        FUZZ_CHECK(paying);
        FUZZ_CHECK(bankroll == bankrollBeforePayout + payout);
        paying = false;
        settled = true;
    }
    void askToQuit() override { open(Box::Quit); }
    void showVerdict(Verdict verdict) override
    {
        open(Box::Verdict);
        FUZZ_CHECK((verdict == Verdict::Won) == (bankroll > StartingBankroll));
        FUZZ_CHECK((verdict == Verdict::Lost) == (bankroll < StartingBankroll));
    }
    void endProgram() override
    {
        FUZZ_CHECK(!ended);
        ended = true;
    }

    // The winner's message is being answered: the payout is on its way.
    void payingOut() { paying = true; }

    // Every amount well formed and showing the game's table, and the money where it belongs.
    void check() const
    {
        const State &table = race->state();
        for (int cat = 0; cat < CatCount; ++cat) {
            FUZZ_CHECK(odds[cat] >= 1 && odds[cat] <= 5);
            checkMoney(bets[cat]);
            FUZZ_CHECK(odds[cat] == table.odds[cat]);
            FUZZ_CHECK(bets[cat] == table.bets[cat]);
            FUZZ_CHECK(lefts[cat] == table.catLefts[cat]);
        }
        checkMoney(bankroll);
        FUZZ_CHECK(bankroll == table.bankroll);
        if (!settled && !paying)
            FUZZ_CHECK(bankroll + betsOnTheTable() == expectedTotal);
    }

private:
    void open(Box box)
    {
        FUZZ_CHECK(!ended);
        FUZZ_CHECK(!openBox); // every box is modal: nothing opens another over it
        openBox = box;
    }
    static void checkMoney(qint64 value) { FUZZ_CHECK(value >= 0 && value % 100 == 0); }
    qint64 betsOnTheTable() const
    {
        qint64 sum = 0;
        for (const qint64 bet : bets)
            sum += bet;
        return sum;
    }

    qint64 bankroll = StartingBankroll;
    std::array<qint64, CatCount> bets{};
    std::array<int, CatCount> odds{};
    std::array<int, CatCount> lefts{};
    qint64 expectedTotal = StartingBankroll;
    qint64 bankrollBeforePayout = 0;
    qint64 payout = 0;
    bool paying = false;  // the winner's message was answered: the payout is on its way
    bool settled = false; // paid; the bets still on the table are lost until the reset
};

// The player answers the box that is up: OK, or Cancel to a question.
void answer(CatRace &race, ScriptedTable &table, bool ok)
{
    const Box box = *table.openBox;
    table.openBox.reset();
    switch (box) {
    case Box::Winner:
        table.payingOut();
        race.winnerAnnounced();
        break;
    case Box::GoOn:
        race.goOnAnswered(ok);
        break;
    case Box::Quit:
        race.quitAnswered(ok);
        break;
    case Box::Verdict:
        race.verdictShown();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    auto random = fuzz::scriptedRandom(input, 128);
    common::testing::FakeTimer timer;
    ScriptedTable table;
    CatRace race(table, random, timer);
    table.race = &race;
    race.load();
    table.check();

    while (!input.empty() && !table.ended) {
        // A box up takes the player's answer; the wait under way ends; or a command comes, as from a
        // button, even one no player could press then.
        const int event = input.below(16);
        if (event < 6 && table.openBox) {
            answer(race, table, event != 0);
        } else if (event < 11 && timer.isActive()) {
            timer.fire();
        } else if (event == 11) {
            race.runRace();
        } else if (event == 12) {
            race.stop();
        } else if (event == 13 && input.below(8) == 0) {
            race.end(); // the window closes
            table.ended = true;
            FUZZ_CHECK(!timer.isActive());
        } else {
            race.placeBet(input.below(CatCount + 2) - 1); // -1 and 4 are no cat
        }
        if (!table.ended)
            table.check();
    }
    // Once it is over, nothing that still comes shows anything.
    if (table.ended) {
        timer.fire();
        race.runRace();
        race.stop();
        race.placeBet(0);
        race.winnerAnnounced();
        race.goOnAnswered(true);
        race.quitAnswered(true);
        race.verdictShown();
    }
    return 0;
}
