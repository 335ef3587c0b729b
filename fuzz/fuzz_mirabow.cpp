// A scripted player for the cat race. The input is a stream of commands: bets on any cat (also on no
// such cat), starts, stops, and the answers to every box; the random source plays back values taken
// from the input, and now and then a command runs from inside a wait or a box, as a queued click would.
// Checked at every command and every wait: the bankroll plus the bets on the table stays what it was
// until the winner's message is answered, the winner is the one cat past the line and only its bet
// pays, the odds are 1 to 5, every amount shown is a whole non-negative multiple of 100 and the game's
// own, the verdict matches the bankroll, and nothing is touched once the program has ended.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "cat_betting/catrace.h"

#include <array>
#include <functional>

using namespace mirabow;

namespace {

// The table as shown, answering the waits and boxes from the input.
class ScriptedTable final : public TableView {
public:
    explicit ScriptedTable(fuzz::Input &input) : input(input) { lefts.fill(StartX); }

    bool ended = false;
    std::function<void()> whileWaiting; // one more command, from inside a wait or a box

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

    bool pause(double) override
    {
        FUZZ_CHECK(!ended);
        check();
        if (choose() == 1)
            ended = true; // the window closed or the program ended during the wait
        return !ended;
    }

    bool announceWinner(int winner) override
    {
        checkWinner(winner);
        if (!answer())
            return false;
        paying = true;
        return true;
    }
    std::optional<bool> askToGoOn() override
    {
        settle(); // the winner's bet has been paid, and the bets are lost to the table
        return answer();
    }
    std::optional<bool> askToQuit() override { return answer(); }
    bool showVerdict(Verdict verdict) override
    {
        FUZZ_CHECK((verdict == Verdict::Won) == (bankroll > StartingBankroll));
        FUZZ_CHECK((verdict == Verdict::Lost) == (bankroll < StartingBankroll));
        return answer().has_value();
    }
    void endProgram() override
    {
        FUZZ_CHECK(!ended);
        ended = true;
    }

    // A refusal's box, which the window shows after the command.
    void refusal() { answer(); }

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
    static void checkMoney(qint64 value) { FUZZ_CHECK(value >= 0 && value % 100 == 0); }
    qint64 betsOnTheTable() const
    {
        qint64 sum = 0;
        for (const qint64 bet : bets)
            sum += bet;
        return sum;
    }

    void checkWinner(int winner)
    {
        FUZZ_CHECK(winner >= 0 && winner < CatCount);
        for (int cat = 0; cat < CatCount; ++cat) {
            const bool past = lefts[cat] + CatWidth > FinishX;
            FUZZ_CHECK(past == (cat == winner));
        }
        bankrollBeforePayout = bankroll;
        payout = bets[winner] * (odds[winner] + 1);
    }
    void settle()
    {
        FUZZ_CHECK(paying);
        FUZZ_CHECK(bankroll == bankrollBeforePayout + payout);
        paying = false;
        settled = true;
    }

    // The player's choice in a box: no answer once the program ended from inside it, else whether
    // it was OK.
    std::optional<bool> answer()
    {
        FUZZ_CHECK(!ended);
        check();
        const int choice = choose();
        if (choice == 1)
            ended = true;
        if (ended)
            return std::nullopt;
        return choice != 3;
    }
    // 0 and the used-up input go on; 1 ends the program; 2 runs a nested command; 3 is Cancel.
    int choose()
    {
        const int choice = input.below(16);
        if (choice == 2 && whileWaiting && !nested) {
            nested = true;
            whileWaiting();
            nested = false;
        }
        return choice;
    }

    fuzz::Input &input;
    qint64 bankroll = StartingBankroll;
    std::array<qint64, CatCount> bets{};
    std::array<int, CatCount> odds{};
    std::array<int, CatCount> lefts{};
    qint64 expectedTotal = StartingBankroll;
    qint64 bankrollBeforePayout = 0;
    qint64 payout = 0;
    bool paying = false;  // the winner's message was answered: the payout is on its way
    bool settled = false; // paid; the bets still on the table are lost until the reset
    bool nested = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    auto random = fuzz::scriptedRandom(input, 128);
    ScriptedTable table(input);
    CatRace race(table, random);
    table.race = &race;
    race.load();
    table.check();

    // One command from the input; `choices` above 2 makes bets the likelier.
    const auto play = [&](int choices) {
        switch (input.below(choices)) {
        case 0:
            if (race.runRace() == RaceResult::NoBet)
                table.refusal();
            break;
        case 1:
            race.stop();
            break;
        default:
            if (race.placeBet(input.below(CatCount + 2) - 1) == BetResult::Refused) // -1 and 4 are no cat
                table.refusal();
            break;
        }
    };
    table.whileWaiting = [&] { play(4); };
    while (!input.empty() && !table.ended) {
        play(8);
        if (!table.ended)
            table.check();
    }
    return 0;
}
