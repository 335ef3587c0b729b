// A scripted player for the cat race. The input is a stream of commands: bets on any cat (also on no
// such cat), starts, stops, and the answers to every box; the random source plays back values taken
// from the input, and now and then a command runs from inside a wait or a box, as a queued click would.
// Checked at every command and every wait: the bankroll plus the bets on the table stays what it was
// until the winner's message is answered, the winner is the one cat past the line and only its bet
// pays, the odds read 1 to 5, every money caption reads back as a whole non-negative multiple of 100,
// and nothing is touched once the program has ended.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "cat_betting/catrace.h"

#include "common/numbertext.h"

#include <array>
#include <cmath>
#include <functional>

using namespace mirabow;
using common::MessageAnswer;

namespace {

// The table as captions and cats' places, answering the waits and boxes from the input.
class ScriptedTable final : public TableView {
public:
    explicit ScriptedTable(fuzz::Input &input) : input(input)
    {
        captions[Bankroll][0] = QStringLiteral("2000");
        for (int cat = 0; cat < CatCount; ++cat)
            captions[Bet][cat] = QStringLiteral("0");
        lefts.fill(StartX);
    }

    bool ended = false;
    std::function<void()> whileWaiting; // one more command, from inside a wait or a box

    const CatRace *race = nullptr; // the game whose table the captions must show

    void showBankroll(const QString &text) override { show(Bankroll, 0, text); }
    void showBet(int cat, const QString &text) override { show(Bet, cat, text); }
    void showOdds(int cat, const QString &text) override { show(Odds, cat, text); }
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
                FUZZ_CHECK(captions[Bet][cat] == QLatin1String("0") && lefts[cat] == StartX);
            settled = false;
            expectedTotal = bankroll();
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

    std::optional<MessageAnswer> message(const QString &text, const QString &, common::MessageIcon,
                                         common::MessageButtons) override
    {
        FUZZ_CHECK(!ended);
        check();
        const int winner = QStringList{QStringLiteral("冠軍貓是一號貓"), QStringLiteral("冠軍貓是二號貓"),
                                       QStringLiteral("冠軍貓是三號貓"), QStringLiteral("冠軍貓是四號貓")}
                               .indexOf(text);
        if (winner >= 0)
            checkWinner(winner);
        const bool asksToGoOn = text == QLatin1String("想再玩就按確定吧!");
        if (asksToGoOn) // the winner's bet has been paid, and the bets are lost to the table
            settle();
        const int choice = choose();
        if (choice == 1)
            ended = true;
        if (ended)
            return std::nullopt;
        if (winner >= 0)
            paying = true;
        return choice == 3 ? MessageAnswer::Cancel : MessageAnswer::Ok;
    }
    void endProgram() override
    {
        FUZZ_CHECK(!ended);
        ended = true;
    }

    // Every caption well formed and showing the game's table, and the money where it belongs.
    void check() const
    {
        const State &table = race->state();
        for (int cat = 0; cat < CatCount; ++cat) {
            const double odds = common::leadingNumber(captions[Odds][cat]);
            FUZZ_CHECK(odds >= 1 && odds <= 5 && captions[Odds][cat] == captionNumber(odds));
            checkMoney(captions[Bet][cat]);
            FUZZ_CHECK(captions[Odds][cat] == captionNumber(table.odds[cat]));
            FUZZ_CHECK(captions[Bet][cat] == captionNumber(table.bets[cat]));
            FUZZ_CHECK(lefts[cat] == table.catLefts[cat]);
        }
        checkMoney(captions[Bankroll][0]);
        FUZZ_CHECK(captions[Bankroll][0] == captionNumber(table.bankroll));
        if (!settled && !paying)
            FUZZ_CHECK(bankroll() + bets() == expectedTotal);
    }

private:
    enum Row { Bankroll, Bet, Odds };

    void show(Row row, int cat, const QString &text)
    {
        FUZZ_CHECK(!ended);
        FUZZ_CHECK(cat >= 0 && cat < CatCount);
        captions[row][cat] = text;
    }
    static void checkMoney(const QString &text)
    {
        const double value = common::leadingNumber(text);
        FUZZ_CHECK(value >= 0 && std::fmod(value, 100) == 0 && text == captionNumber(value));
    }
    double bankroll() const { return common::leadingNumber(captions[Bankroll][0]); }
    double bets() const
    {
        double sum = 0;
        for (int cat = 0; cat < CatCount; ++cat)
            sum += common::leadingNumber(captions[Bet][cat]);
        return sum;
    }
    double odds(int cat) const { return common::leadingNumber(captions[Odds][cat]); }

    void checkWinner(int winner)
    {
        for (int cat = 0; cat < CatCount; ++cat) {
            const bool past = lefts[cat] + CatWidth > FinishX;
            FUZZ_CHECK(past == (cat == winner));
        }
        bankrollBeforePayout = bankroll();
        payout = common::leadingNumber(captions[Bet][winner]) * (odds(winner) + 1);
    }
    void settle()
    {
        FUZZ_CHECK(paying);
        FUZZ_CHECK(bankroll() == bankrollBeforePayout + payout);
        paying = false;
        settled = true;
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
    std::array<std::array<QString, CatCount>, 3> captions; // indexed by Row, then by cat
    std::array<int, CatCount> lefts{};
    double expectedTotal = StartingBankroll;
    double bankrollBeforePayout = 0;
    double payout = 0;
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
            race.runRace();
            break;
        case 1:
            race.stop();
            break;
        default:
            race.placeBet(input.below(CatCount + 2) - 1); // -1 and 4 are no cat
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
