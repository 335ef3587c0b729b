// The race alone, without a window or an application object: the odds draw and the table it shows,
// bets against the bankroll, a race scripted to its winner with the payout and the reset, the finish
// test, the go-on question, stop and the verdict for every bankroll, commands that reach the game in a
// race or under the quit question, and a window that goes away in a wait or under a box.
#include "cat_betting/catrace.h"
#include "cat_betting/tests/racescript.h"
#include "cat_betting/tests/recordingtable.h"

#include "common/testing/faketimer.h"
#include "common/testing/scriptedrandom.h"

#include <QTest>

#include <functional>

using namespace mirabow;
using namespace mirabow::testing;
using common::testing::FakeTimer;
using common::testing::ScriptedRandom;

namespace {

using Bets = std::array<qint64, CatCount>;

// Drives one CatRace to completion without real time passing: the view records what is shown, the
// draws come from a script and the waits end when the loop in settle() fires them. A test usually
// places bets, hooks into a wait or a box, calls raceWonBy() or settle(), and then compares the
// view with the state.
struct Game {
    // The race is built from references to the view, the random source and the timer, so these
    // three are declared before it: members are constructed in declaration order and destroyed in
    // reverse, and the race must not outlive what it refers to.
    RecordingTable view;
    ScriptedRandom random;
    FakeTimer timer;
    CatRace race;
    QList<bool> answers; // to the questions, in order: true is OK, as is an answer missing
    // Runs while a box is up and before it is answered, so a test can look at the table, send
    // commands or take the window away at that moment.
    std::function<void(const QString &box)> whileBoxShown;

    // The draws given here are the ones the load uses up; draws for a race are appended later.
    // With the default odds that is four draws, which is why later totals start from 4.
    explicit Game(const QList<double> &draws = oddsDraws({3, 3, 3, 3}), const State &table = {})
        : random(draws, 7), race(view, random, timer, table)
    {
        race.load();
    }
    const State &state() const { return race.state(); }
    // The window goes away, and the race with it, as the window's close ends it.
    void goAway()
    {
        // The view is marked as gone before the race is told, so whatever the race does while
        // ending already meets a window that is no longer there.
        view.gone = true;
        race.end();
    }
    // The box up is answered, after its hook has run, as the window's box answers.
    void answerBox()
    {
        // A copy, because the hook may change the open box and it is cleared below, while the name
        // is still needed to pick the handler.
        const QString box = *view.openBox;
        if (whileBoxShown)
            whileBoxShown(box);
        // Without this return, a hook that called goAway() would still have its box answered, and
        // the race would receive an answer that no window could have given.
        if (view.openBox != box || view.gone) // answered meanwhile, or gone with its window
            return;
        // Cleared before the race hears the answer, because the handler may open the next box at
        // once: closing the winner box leads to the go-on question, and clearing afterwards would
        // wipe that one out.
        view.openBox.reset();
        if (box.startsWith("winner")) {
            race.winnerAnnounced();
        } else if (box.startsWith("verdict")) {
            race.verdictShown();
        } else {
            // The winner box and the verdict take nothing from the list; just the two questions
            // do. The empty test comes first, so takeFirst() is not called on an empty list.
            const bool ok = answers.isEmpty() || answers.takeFirst();
            if (box == "go on?")
                race.goOnAnswered(ok);
            else
                race.quitAnswered(ok);
        }
    }
    // Every box is answered and every wait ends, until the game waits for nothing; then where it stands.
    Phase settle()
    {
        // An open box is dealt with before a wait is ended. The loop stops when there is no box to
        // answer and no wait to fire; the upper bound keeps a race that goes on waiting from
        // hanging the test run.
        for (int ended = 0; ended < 100000; ++ended) {
            if (view.openBox && !view.gone)
                answerBox();
            else if (!timer.fire())
                break;
        }
        // Checked here so that every test that settles also proves that boxes came one after
        // another, without having to ask for it.
        if (view.boxesOverAnother != 0)
            QTest::qFail("a box opened over another", __FILE__, __LINE__);
        return race.phase();
    }
    // Cat `cat` wins after 53 steps of 79 twips, with the reset's odds after it.
    Phase raceWonBy(int cat, const QList<int> &nextOdds = {2, 2, 2, 2})
    {
        // The script has to be in place before the race starts, as a step is drawn before its wait
        // begins. Each step takes two draws, so 53 steps use 106, and the draws for the next odds
        // must follow them in exactly that order. From 480 the winner gets to 480 + 53 * 79 =
        // 4667, its right edge at 5282 and so past the line at 5280; after 52 steps it is at 5203.
        random.append(stepDraws(cat, StepsToWin, 79) + oddsDraws(nextOdds));
        if (race.runRace() != RaceResult::Started)
            QTest::qFail("the race did not start", __FILE__, __LINE__);
        return settle();
    }
    // Both lists are read from the view rather than from the state, so they tell what the player
    // would see.
    QList<int> oddsShown() const { return QList<int>(view.odds.begin(), view.odds.end()); }
    QList<qint64> betsShown() const { return QList<qint64>(view.bets.begin(), view.bets.end()); }
    // What the view shows agrees with the table the game keeps.
    void verifyShown() const
    {
        // A failing QCOMPARE returns from this function alone, so the calling test carries on with
        // its next line although it is already marked as failed.
        QCOMPARE(view.bankroll, state().bankroll);
        for (int cat = 0; cat < CatCount; ++cat) {
            QCOMPARE(view.bets[cat], state().bets[cat]);
            QCOMPARE(view.odds[cat], state().odds[cat]);
            QCOMPARE(view.lefts[cat], state().catLefts[cat]);
            // The view holds an optional pose, so a cat whose pose was not shown compares unequal
            // instead of passing as some default pose.
            QCOMPARE(view.poses[cat], std::optional<Pose>(state().poses[cat]));
        }
    }
    void verifyAtTheStart() const
    {
        // State and view are checked separately, because a reset that moved the cats in the table
        // without showing it would otherwise go unnoticed.
        for (int cat = 0; cat < CatCount; ++cat) {
            QCOMPARE(state().catLefts[cat], StartX);
            QCOMPARE(view.lefts[cat], StartX);
            QCOMPARE(view.poses[cat], std::optional<Pose>(Pose::Leap));
        }
    }
};

// The bankroll is taken as what is left after the bets: nothing is subtracted here, so a table
// with 100 staked from 2000 is passed as 1900 and {100, 0, 0, 0}. Bets left out are zeros, and the
// other fields keep the defaults of State.
State withBankroll(qint64 bankroll, const Bets &bets = {})
{
    State table;
    table.bankroll = bankroll;
    table.bets = bets;
    return table;
}

} // namespace

// Each test builds its own Game, so no table, script or answer carries over from one row to the
// next. A slot ending in _data fills the rows for the slot of the same name, which Qt Test then
// runs once per row.
class TestCatRace : public QObject {
    Q_OBJECT

private slots:
    void loadDrawsOddsAndShowsTheTable_data();
    void loadDrawsOddsAndShowsTheTable();
    void betsStayWithinTheBankroll_data();
    void betsStayWithinTheBankroll();
    void raceWithoutABetIsRefused_data();
    void raceWithoutABetIsRefused();
    void scriptedRacePaysItsWinner_data();
    void scriptedRacePaysItsWinner();
    void onlyTheMovedCatIsTestedAndOnlyPastTheLine();
    void cancelAtTheGoOnQuestionAsksToQuit_data();
    void cancelAtTheGoOnQuestionAsksToQuit();
    void verdictComparesTheBankrollWithTheStart_data();
    void verdictComparesTheBankrollWithTheStart();
    void cancelledQuitChangesNothing();
    void stopDuringARace_data();
    void stopDuringARace();
    void nothingStartsInsideARaceOrTheQuitQuestion();
    void goneWindowIsNotTouched_data();
    void goneWindowIsNotTouched();
};

void TestCatRace::loadDrawsOddsAndShowsTheTable_data()
{
    addOddsDrawRows();
}

void TestCatRace::loadDrawsOddsAndShowsTheTable()
{
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, odds);
    Game game(draws);
    QCOMPARE(game.oddsShown(), odds);
    // Equality means that the load used the whole script and asked for nothing beyond it,
    // including any draws that had to be repeated.
    QCOMPARE(game.random.drawCount(), draws.size());
    QCOMPARE(game.random.reseedCount(), 1);
    QCOMPARE(game.view.bankroll, 2000);
    QCOMPARE(game.betsShown(), QList<qint64>({0, 0, 0, 0}));
    for (int cat = 0; cat < CatCount; ++cat)
        QCOMPARE(game.state().nextPoses[cat], Pose::Leap);
    game.verifyAtTheStart();
    game.verifyShown();
    // Loading just sets the table: it neither opens a box nor starts a wait.
    QVERIFY(game.view.boxes.isEmpty());
    QVERIFY(game.timer.waits.isEmpty());
}

void TestCatRace::betsStayWithinTheBankroll_data()
{
    QTest::addColumn<qint64>("bankroll");
    QTest::addColumn<QList<int>>("cats"); // the bets, in order
    QTest::addColumn<QList<BetResult>>("results");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<QList<qint64>>("bets");
    using enum BetResult;
    // Two bets on cat 0 add up to 200, and four stakes of 100 take 2000 down to 1600.
    QTest::newRow("four from the start")
        << qint64(2000) << QList<int>{0, 0, 2, 3} << QList<BetResult>{Placed, Placed, Placed, Placed}
        << qint64(1600) << QList<qint64>{200, 0, 100, 100};
    QTest::newRow("100 takes one bet")
        << qint64(100) << QList<int>{0, 1, 2} << QList<BetResult>{Placed, Refused, Refused} << qint64(0)
        << QList<qint64>{100, 0, 0, 0};
    // One below the stake: the bet is refused whole and the 99 stay, rather than being staked as a
    // smaller bet.
    QTest::newRow("99 takes none") << qint64(99) << QList<int>{3} << QList<BetResult>{Refused} << qint64(99)
                                   << QList<qint64>{0, 0, 0, 0};
    QTest::newRow("0 takes none") << qint64(0) << QList<int>{0, 1} << QList<BetResult>{Refused, Refused}
                                  << qint64(0) << QList<qint64>{0, 0, 0, 0};
    // After two bets 50 are left, less than a stake, so the third is refused and the remainder
    // stays in the bankroll.
    QTest::newRow("250 takes two") << qint64(250) << QList<int>{0, 1, 2}
                                   << QList<BetResult>{Placed, Placed, Refused} << qint64(50)
                                   << QList<qint64>{100, 100, 0, 0};
    // Valid cats are 0 to 3, so these lie just outside on both sides and far above. They are
    // ignored, not refused: money is not the reason, and there is enough of it.
    QTest::newRow("no such cat") << qint64(2000) << QList<int>{-1, 4, CatCount + 10}
                                 << QList<BetResult>{Ignored, Ignored, Ignored} << qint64(2000)
                                 << QList<qint64>{0, 0, 0, 0};
}

void TestCatRace::betsStayWithinTheBankroll()
{
    QFETCH(qint64, bankroll);
    QFETCH(QList<int>, cats);
    QFETCH(QList<BetResult>, results);
    QFETCH(qint64, left);
    QFETCH(QList<qint64>, bets);
    Game game(oddsDraws({3, 3, 3, 3}), withBankroll(bankroll));
    QList<BetResult> placed;
    // The bets go on after a refusal, which shows that a refused bet does not disturb the ones
    // around it.
    for (const int cat : cats)
        placed << game.race.placeBet(cat);
    QCOMPARE(placed, results);
    QCOMPARE(game.view.bankroll, left);
    QCOMPARE(game.betsShown(), bets);
    game.verifyShown();
    QVERIFY(game.view.boxes.isEmpty());   // a refusal is the window's to tell
    QCOMPARE(game.random.drawCount(), 4); // odds are never drawn during the betting
    QVERIFY(game.view.bettingEnabled);
}

void TestCatRace::raceWithoutABetIsRefused_data()
{
    QTest::addColumn<qint64>("bankroll");
    QTest::newRow("with the whole bankroll") << qint64(2000);
    QTest::newRow("with nothing left") << qint64(0);
}

void TestCatRace::raceWithoutABetIsRefused()
{
    QFETCH(qint64, bankroll);
    Game game(oddsDraws({3, 3, 3, 3}), withBankroll(bankroll));
    // An empty bankroll gives the same result as a full one: what counts is that no bet lies on
    // the table.
    QCOMPARE(game.race.runRace(), RaceResult::NoBet);
    QVERIFY(game.view.boxes.isEmpty());
    QVERIFY(game.timer.waits.isEmpty());
    QCOMPARE(game.random.drawCount(), 4);
    QVERIFY(game.view.bettingEnabled);
    QCOMPARE(game.state().bankroll, bankroll);
    game.verifyAtTheStart();
    QCOMPARE(game.view.endCount, 0);
    // The refused race leaves the betting open, so the next bet is judged by the bankroll alone:
    // placed with 2000, refused with 0.
    QCOMPARE(game.race.placeBet(0), bankroll >= Stake ? BetResult::Placed : BetResult::Refused);
}

void TestCatRace::scriptedRacePaysItsWinner_data()
{
    addWinnerRows();
}

void TestCatRace::scriptedRacePaysItsWinner()
{
    QFETCH(int, winner);
    QFETCH(int, odds);
    QFETCH(qint64, bankroll);
    QList<int> table{2, 4, 3, 1};
    // The row sets the odds of the winner and the other cats keep theirs. With 100 on each cat,
    // 1600 are left; odds of 3 would then pay the stake and three times it, 400, for a bankroll of
    // 2000.
    table[winner] = odds;
    Game game(oddsDraws(table));
    for (int cat = 0; cat < CatCount; ++cat)
        game.race.placeBet(cat);

    // Starts as true so that the check below fails if the hook never runs.
    bool bettingDuringTheRace = true;
    game.timer.atWait = [&](int wait) {
        if (wait == 2)
            bettingDuringTheRace = game.view.bettingEnabled;
    };
    qint64 bankrollInTheWinnerBox = 0;
    int winnerLeftInTheBoxes = 0;
    game.whileBoxShown = [&](const QString &box) {
        if (box.startsWith("winner"))
            bankrollInTheWinnerBox = game.view.bankroll;
        // Recorded in each box, so the value kept is the one from the last box, the go-on
        // question. The winner is therefore still at the line after the payout, and the reset
        // comes later.
        winnerLeftInTheBoxes = game.view.lefts[winner];
    };
    QCOMPARE(game.raceWonBy(winner, {5, 0, 4, 1, 3}), Phase::Betting);

    QVERIFY(!bettingDuringTheRace);
    // Parentheses matter here: they make a list of 53 equal step waits, whereas braces would make
    // a list of two numbers. The wait for the result follows as the 54th.
    QList<double> waits(StepsToWin, StepWait);
    waits << ResultWait;
    QCOMPARE(game.timer.waits, waits);
    QCOMPARE(game.view.boxes, QStringList({QStringLiteral("winner %1").arg(winner), "go on?"}));
    QCOMPARE(bankrollInTheWinnerBox, 1600);     // paid only once the box is closed
    QCOMPARE(winnerLeftInTheBoxes, WinnerLeft); // the cats wait at the line meanwhile
    QCOMPARE(game.view.bankroll, bankroll);
    // The scripted 0 is not accepted as odds and is drawn again, so 5, 0, 4, 1, 3 become 5, 4, 1,
    // 3 at the cost of a fifth draw.
    QCOMPARE(game.oddsShown(), QList<int>({5, 4, 1, 3}));
    QCOMPARE(game.state().bets, Bets{});
    // 4 draws for the load, 106 for the steps and 5 for the new odds: 115 in all.
    QCOMPARE(game.random.drawCount(), 4 + 2 * StepsToWin + 5);
    game.verifyAtTheStart();
    game.verifyShown();
    QVERIFY(game.view.bettingEnabled);
    QCOMPARE(game.view.endCount, 0);
}

void TestCatRace::onlyTheMovedCatIsTestedAndOnlyPastTheLine()
{
    State table = withBankroll(1900, {100, 0, 0, 0});
    table.catLefts[0] = 5000; // cat 0 stands past the line already, but does not move
    Game game(oddsDraws({3, 3, 3, 3}), table);
    // Cat 1 stops with its right edge exactly on the line (480 + 52 * 79 + 77 + 615 = 5280): not past it.
    // Its next step of 30 takes it over.
    int leftOnTheLine = 0;
    // A step is made when its wait ends, so at the 54th wait 53 steps are done and the cat stands
    // where the step of 77 left it.
    game.timer.atWait = [&](int wait) {
        if (wait == 54)
            leftOnTheLine = game.view.lefts[1];
    };
    // The step of 77 leads to 4665 and the one of 30 to 4695, whose right edge of 5310 is over the
    // line. Testing with "at or past" instead of "past" would end the race one step early and
    // shift every draw after it.
    game.random.append(stepDraws(1, 52, 79) + stepDraws(1, 1, 77) + stepDraws(1, 1, 30) +
                       oddsDraws({1, 1, 1, 1}));
    QCOMPARE(game.race.runRace(), RaceResult::Started);
    QCOMPARE(game.settle(), Phase::Betting);
    QCOMPARE(leftOnTheLine, 4665);
    // 54 steps and the wait for the result, one step more than in a race of even steps of 79.
    QCOMPARE(game.timer.waits.size(), 54 + 1);
    QCOMPARE(game.view.boxes, QStringList({"winner 1", "go on?"}));
    QCOMPARE(game.view.bankroll, 1900); // the bet on cat 0 is lost
    // The reset also brings back cat 0, which began at 5000 and did not move.
    game.verifyAtTheStart();
}

void TestCatRace::cancelAtTheGoOnQuestionAsksToQuit_data()
{
    QTest::addColumn<bool>("sure"); // the answer to the quit question
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<Phase>("result");
    QTest::newRow("not sure: the reset, as after OK")
        << false << QStringList{"winner 2", "go on?", "quit?"} << Phase::Betting;
    QTest::newRow("sure: the verdict and the end")
        << true << QStringList{"winner 2", "go on?", "quit?", "verdict won"} << Phase::Ended;
}

void TestCatRace::cancelAtTheGoOnQuestionAsksToQuit()
{
    QFETCH(bool, sure);
    QFETCH(QStringList, boxes);
    QFETCH(Phase, result);
    Game game(oddsDraws({2, 2, 2, 2}));
    game.race.placeBet(2);
    // The first answer goes to the go-on question and the second to the quit question; the boxes
    // between and after them take none.
    game.answers = {false, sure};
    QCOMPARE(game.raceWonBy(2, {4, 4, 4, 4}), result);
    QCOMPARE(game.view.boxes, boxes);
    QCOMPARE(game.view.bankroll, 2200); // 1900 after the bet, and the bet back with twice it on top
    QCOMPARE(game.view.endCount, sure ? 1 : 0);
    QCOMPARE(game.view.shownAfterEnding, 0);
    if (sure) { // the program ends with the table as the race left it
        QCOMPARE(game.view.lefts[2], WinnerLeft);
        // The bet is still on the table although it has been paid: it is the reset that clears the
        // bets, and leaving skips the reset.
        QCOMPARE(game.view.bets[2], 100);
        QVERIFY(!game.view.bettingEnabled);
        return;
    }
    game.verifyAtTheStart();
    QCOMPARE(game.betsShown(), QList<qint64>({0, 0, 0, 0}));
    QCOMPARE(game.oddsShown(), QList<int>({4, 4, 4, 4}));
    QVERIFY(game.view.bettingEnabled);
}

void TestCatRace::verdictComparesTheBankrollWithTheStart_data()
{
    QTest::addColumn<qint64>("bankroll");
    QTest::addColumn<int>("bets"); // of 100, placed before the stop
    QTest::addColumn<QString>("verdict");
    // The measure is the fixed start of 2000, not the bankroll this game was set up with: a game
    // that begins at 2600 and changes nothing counts as won.
    QTest::newRow("won") << qint64(2600) << 0 << "verdict won";
    QTest::newRow("one past the start") << qint64(2001) << 0 << "verdict won";
    QTest::newRow("even") << qint64(2000) << 0 << "verdict even";
    QTest::newRow("one short of the start") << qint64(1999) << 0 << "verdict lost";
    QTest::newRow("lost") << qint64(1500) << 0 << "verdict lost";
    QTest::newRow("nothing left") << qint64(0) << 0 << "verdict lost";
    // A stake has already left the bankroll and is not counted back in: 2000 - 100 = 1900 is below
    // the start, and in the next row 2100 - 100 = 2000 is even.
    QTest::newRow("a bet on the table is lost") << qint64(2000) << 1 << "verdict lost";
    QTest::newRow("a bet on the table down to the start") << qint64(2100) << 1 << "verdict even";
}

void TestCatRace::verdictComparesTheBankrollWithTheStart()
{
    QFETCH(qint64, bankroll);
    QFETCH(int, bets);
    QFETCH(QString, verdict);
    Game game(oddsDraws({3, 3, 3, 3}), withBankroll(bankroll));
    for (int bet = 0; bet < bets; ++bet)
        game.race.placeBet(1);
    // The call returns as soon as the question is up. The answer arrives later through settle(),
    // where the missing entry in the list counts as OK and leads on to the verdict.
    QCOMPARE(game.race.stop(), QuitResult::Asked);
    QCOMPARE(game.view.openBox, std::optional<QString>("quit?"));
    QCOMPARE(game.settle(), Phase::Ended);
    QCOMPARE(game.view.boxes, QStringList({"quit?", verdict}));
    QCOMPARE(game.view.endCount, 1);
    QCOMPARE(game.view.shownAfterEnding, 0);
}

void TestCatRace::cancelledQuitChangesNothing()
{
    Game game;
    game.race.placeBet(3);
    game.answers << false;
    QCOMPARE(game.race.stop(), QuitResult::Asked);
    // This must leave no trace: the bankroll of 1900 and the single stake on cat 3 are checked
    // once the question is closed.
    QCOMPARE(game.race.placeBet(3), BetResult::Ignored); // while the question is up
    QCOMPARE(game.settle(), Phase::Betting);
    QCOMPARE(game.view.boxes, QStringList({"quit?"}));
    QCOMPARE(game.view.endCount, 0);
    QCOMPARE(game.state().bankroll, 1900);
    QCOMPARE(game.state().bets, Bets({0, 0, 0, 100}));
    QCOMPARE(game.race.placeBet(3), BetResult::Placed); // the table is still open
    QCOMPARE(game.view.bets[3], 200);
    QCOMPARE(game.race.stop(), QuitResult::Asked); // and can be left again
    // The one scripted answer was used up by the first question, so this one is answered with OK.
    // Two stakes are on the table by now, and 1800 against 2000 is lost.
    QCOMPARE(game.settle(), Phase::Ended);
    QCOMPARE(game.view.boxes, QStringList({"quit?", "quit?", "verdict lost"}));
    QCOMPARE(game.view.endCount, 1);
}

void TestCatRace::stopDuringARace_data()
{
    addStopAnswerRows();
}

void TestCatRace::stopDuringARace()
{
    QFETCH(bool, sure);
    Game game;
    game.race.placeBet(1);
    game.answers << sure;
    // Empty until the hook has run, so a race that never reached the tenth wait cannot pass for
    // one that was asked.
    std::optional<QuitResult> stopped;
    int leftDuringTheQuestion = 0;
    bool heldDuringTheQuestion = false;
    game.timer.atWait = [&](int wait) {
        if (wait == 10)
            stopped = game.race.stop();
    };
    game.whileBoxShown = [&](const QString &box) {
        if (box != "quit?")
            return;
        // Nine steps are done at the tenth wait, so the cat stands at 480 + 9 * 79 = 1191. The
        // tenth step is drawn but held until the question is answered.
        leftDuringTheQuestion = game.view.lefts[1];
        // The wait was over before the question was answered: the race still holds.
        heldDuringTheQuestion = !game.timer.isActive() && game.timer.waits.size() == 10;
    };
    const Phase result = game.raceWonBy(1);
    QCOMPARE(stopped, std::optional(QuitResult::Asked));
    QCOMPARE(leftDuringTheQuestion, 480 + 9 * 79);
    QVERIFY(heldDuringTheQuestion);

    if (sure) {
        QCOMPARE(result, Phase::Ended);
        QCOMPARE(game.view.boxes, QStringList({"quit?", "verdict lost"}));
        QCOMPARE(game.view.endCount, 1);
        QCOMPARE(game.timer.waits.size(), 10); // no further step
        QCOMPARE(game.state().catLefts[1], 480 + 9 * 79);
        // The 20 draws cover ten steps while the cat has made nine: the step that was held is
        // dropped when the player leaves.
        QCOMPARE(game.random.drawCount(), 4 + 2 * 10);
        QCOMPARE(game.view.shownAfterEnding, 0);
    } else {
        QCOMPARE(result, Phase::Betting);
        QCOMPARE(game.view.boxes, QStringList({"quit?", "winner 1", "go on?"}));
        QCOMPARE(game.view.endCount, 0);
        // The question costs no extra wait: the held step is made on the answer and the race runs
        // on to its 53 steps and the result.
        QCOMPARE(game.timer.waits.size(), StepsToWin + 1);
        // 1900 after the bet, then the stake of 100 back and three times it on top.
        QCOMPARE(game.view.bankroll, 2300);
        game.verifyAtTheStart();
    }
}

void TestCatRace::nothingStartsInsideARaceOrTheQuitQuestion()
{
    Game game;
    game.race.placeBet(0);
    int drawsBefore = 0;
    int drawsAfter = 0;
    // Results are collected here and compared after the race, because a QCOMPARE inside the hook
    // would return from the lambda alone.
    QList<bool> ignoredInTheRace;
    // A list cannot have this size, so the later comparison with 0 fails if the hook did not run.
    qsizetype boxesAfter = -1;
    State tableAfter;
    game.timer.atWait = [&](int wait) {
        if (wait == 5) {
            drawsBefore = game.random.drawCount();
            ignoredInTheRace << (game.race.runRace() == RaceResult::Ignored)
                             << (game.race.placeBet(1) == BetResult::Ignored)
                             << (game.race.placeBet(0) == BetResult::Ignored);
            drawsAfter = game.random.drawCount();
            boxesAfter = game.view.boxes.size();
            tableAfter = game.state();
        }
    };
    game.raceWonBy(0);
    QCOMPARE(ignoredInTheRace, QList<bool>({true, true, true}));
    // The ignored commands must not draw: one extra draw would shift the script and change the
    // steps that follow.
    QCOMPARE(drawsAfter, drawsBefore);
    QCOMPARE(boxesAfter, 0);
    QCOMPARE(tableAfter.bankroll, 1900);
    QCOMPARE(tableAfter.bets, Bets({100, 0, 0, 0}));
    QCOMPARE(game.timer.waits.size(), StepsToWin + 1);
    QCOMPARE(game.view.boxes, QStringList({"winner 0", "go on?"}));
    // The whole race takes 4 + 106 + 4 draws, as it would without the commands sent into it.
    QCOMPARE(game.random.drawCount(), 4 + 2 * StepsToWin + 4);
    QCOMPARE(game.view.bankroll, 2300);

    // While the quit question is up, no second question, bet or race.
    game.timer.atWait = nullptr;
    QList<bool> ignoredInTheQuestion;
    game.whileBoxShown = [&](const QString &) {
        ignoredInTheQuestion << (game.race.stop() == QuitResult::Ignored)
                             << (game.race.placeBet(2) == BetResult::Ignored)
                             << (game.race.runRace() == RaceResult::Ignored);
    };
    game.answers << false;
    QCOMPARE(game.race.stop(), QuitResult::Asked);
    QCOMPARE(game.settle(), Phase::Betting);
    // Three entries, not six: the hook ran for one box, so the second stop opened no further
    // question.
    QCOMPARE(ignoredInTheQuestion, QList<bool>({true, true, true}));
    QCOMPARE(game.view.boxes.mid(2), QStringList({"quit?"}));
    QCOMPARE(game.view.bankroll, 2300);
}

void TestCatRace::goneWindowIsNotTouched_data()
{
    QTest::addColumn<int>("goneAtWait"); // 0: not in a wait
    QTest::addColumn<QString>("goneInBox");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("draws");
    QTest::addColumn<qint64>("bankroll");
    // The result wait comes right after the last step wait, so it is number 54. Waits are counted
    // from 1, and the 0 in the rows below matches none.
    const int resultWait = StepsToWin + 1;
    // Twenty steps are drawn by the twentieth wait, which gives 44 draws. The bankroll stays at
    // 1900, the sum after the bet.
    QTest::newRow("in a step wait") << 20 << QString() << QStringList() << 4 + 2 * 20 << qint64(1900);
    QTest::newRow("in the result wait")
        << resultWait << QString() << QStringList() << 4 + 2 * StepsToWin << qint64(1900);
    // The payout comes with closing the winner box, so a window gone before that leaves 1900. In
    // the next row the box has been closed, and 1900 + 100 + 2 * 100 = 2200 is there.
    QTest::newRow("in the winner box")
        << 0 << "winner 3" << QStringList{"winner 3"} << 4 + 2 * StepsToWin << qint64(1900);
    QTest::newRow("in the go-on question")
        << 0 << "go on?" << QStringList{"winner 3", "go on?"} << 4 + 2 * StepsToWin << qint64(2200);
}

void TestCatRace::goneWindowIsNotTouched()
{
    QFETCH(int, goneAtWait);
    QFETCH(QString, goneInBox);
    QFETCH(QStringList, boxes);
    QFETCH(int, draws);
    QFETCH(qint64, bankroll);
    Game game(oddsDraws({2, 2, 2, 2}));
    game.race.placeBet(3);
    game.timer.atWait = [&](int wait) {
        if (wait == goneAtWait)
            game.goAway();
    };
    game.whileBoxShown = [&](const QString &box) {
        if (box == goneInBox)
            game.goAway();
    };
    // goAway() ends the race from inside the hook. A box still up is then left unanswered, no wait
    // is left to fire, and settle() stops with the phase that end() set.
    QCOMPARE(game.raceWonBy(3), Phase::Ended);
    QVERIFY(!game.timer.isActive());
    QCOMPARE(game.view.shownAfterEnding, 0);
    QCOMPARE(game.view.boxes, boxes);
    // The draws for the next odds are still in the script: no reset was made after the window
    // went.
    QCOMPARE(game.random.drawCount(), draws);
    QCOMPARE(game.state().bankroll, bankroll);
    // Ending because the window went is not reported back to the view, unlike the end after a
    // verdict, which counts 1.
    QCOMPARE(game.view.endCount, 0);

    // Whatever still reaches the game finds it over.
    game.view.gone = false;
    // The box that was up when the window went is cleared as well, so a new one would show in the
    // record rather than count as opened over the old.
    game.view.openBox.reset();
    QCOMPARE(game.race.placeBet(0), BetResult::Ignored);
    QCOMPARE(game.race.runRace(), RaceResult::Ignored);
    QCOMPARE(game.race.stop(), QuitResult::Ignored);
    // Late answers of every kind, given as OK where there is a choice. Acted on, they would pay
    // the winner again, reset the table or open the verdict, which the boxes, bankroll and end
    // count below would show.
    game.race.winnerAnnounced();
    game.race.goOnAnswered(true);
    game.race.quitAnswered(true);
    game.race.verdictShown();
    QCOMPARE(game.view.boxes, boxes);
    QCOMPARE(game.state().bankroll, bankroll);
    QCOMPARE(game.view.endCount, 0);
}

// No application object is created, so there is no event loop to rely on: time moves when the fake
// timer is fired, and boxes are answered by the Game.
QTEST_APPLESS_MAIN(TestCatRace)
#include "tst_catrace.moc"
