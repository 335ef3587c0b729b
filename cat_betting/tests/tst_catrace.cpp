// The race alone, without a window: the odds draw and the table it shows, bets against the bankroll,
// a race scripted to its winner with the payout and the reset, the finish test, stop and the quit
// verdict, clicks that reach the game inside a race, a window that goes away inside a wait or a box,
// and the texts the captions show.
#include "cat_betting/catrace.h"
#include "cat_betting/tests/racescript.h"
#include "cat_betting/tests/recordingtable.h"

#include "common/testing/scriptedrandom.h"

#include <QTest>

using namespace mirabow;
using namespace mirabow::testing;
using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;
using common::testing::ScriptedRandom;

namespace {

using Bets = std::array<double, CatCount>;

struct Game {
    RecordingTable view;
    ScriptedRandom random;
    CatRace race;

    explicit Game(const QList<double> &draws = oddsDraws({3, 3, 3, 3}), const State &table = {})
        : random(draws, 7), race(view, random, table)
    {
        race.load();
    }
    const State &state() const { return race.state(); }
    // Cat `cat` wins after 53 steps of 79 twips, with the reset's odds after it.
    void raceWonBy(int cat, const QList<int> &nextOdds = {2, 2, 2, 2})
    {
        random.append(stepDraws(cat, StepsToWin, 79) + oddsDraws(nextOdds));
        race.runRace();
    }
    // What the captions show agrees with the table the game keeps.
    void verifyShown() const
    {
        QCOMPARE(view.bankroll, captionNumber(state().bankroll));
        for (int cat = 0; cat < CatCount; ++cat) {
            QCOMPARE(view.bets[cat], captionNumber(state().bets[cat]));
            QCOMPARE(view.odds[cat], captionNumber(state().odds[cat]));
            QCOMPARE(view.lefts[cat], state().catLefts[cat]);
            QCOMPARE(view.poses[cat], std::optional<Pose>(state().poses[cat]));
        }
    }
    void verifyAtTheStart() const
    {
        for (int cat = 0; cat < CatCount; ++cat) {
            QCOMPARE(state().catLefts[cat], StartX);
            QCOMPARE(view.lefts[cat], StartX);
            QCOMPARE(view.poses[cat], std::optional<Pose>(Pose::Leap));
        }
    }
};

State withBankroll(double bankroll, const Bets &bets = {})
{
    State table;
    table.bankroll = bankroll;
    table.bets = bets;
    return table;
}

} // namespace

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
    void verdictComparesTheBankrollWithTheStart_data();
    void verdictComparesTheBankrollWithTheStart();
    void cancelledQuitChangesNothing();
    void stopDuringARace_data();
    void stopDuringARace();
    void nothingStartsInsideARace();
    void goneWindowIsNotTouched_data();
    void goneWindowIsNotTouched();
    void captionsHoldShortestPlainNumbers_data();
    void captionsHoldShortestPlainNumbers();
};

void TestCatRace::loadDrawsOddsAndShowsTheTable_data()
{
    addOddsDrawRows();
}

void TestCatRace::loadDrawsOddsAndShowsTheTable()
{
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, odds);
    Game game(draws);
    QCOMPARE(QStringList(game.view.odds.begin(), game.view.odds.end()), odds);
    QCOMPARE(game.random.drawCount(), draws.size());
    QCOMPARE(game.random.reseedCount(), 1);
    QCOMPARE(game.view.bankroll, QString("2000"));
    QCOMPARE(QStringList(game.view.bets.begin(), game.view.bets.end()), QStringList({"0", "0", "0", "0"}));
    for (int cat = 0; cat < CatCount; ++cat)
        QCOMPARE(game.state().nextPoses[cat], Pose::Leap);
    game.verifyAtTheStart();
    game.verifyShown();
    QVERIFY(game.view.messages.isEmpty());
    QVERIFY(game.view.pauses.isEmpty());
}

void TestCatRace::betsStayWithinTheBankroll_data()
{
    QTest::addColumn<double>("bankroll");
    QTest::addColumn<QList<int>>("cats"); // the bets, in order
    QTest::addColumn<QString>("left");
    QTest::addColumn<QStringList>("bets");
    QTest::addColumn<int>("refusals");
    QTest::newRow("four from the start")
        << 2000.0 << QList<int>{0, 0, 2, 3} << "1600" << QStringList{"200", "0", "100", "100"} << 0;
    QTest::newRow("100 takes one bet")
        << 100.0 << QList<int>{0, 1, 2, 3} << "0" << QStringList{"100", "0", "0", "0"} << 3;
    QTest::newRow("0 takes none") << 0.0 << QList<int>{0, 1, 2, 3} << "0" << QStringList{"0", "0", "0", "0"}
                                  << 4;
    QTest::newRow("250 takes two") << 250.0 << QList<int>{0, 1, 2, 3} << "50"
                                   << QStringList{"100", "100", "0", "0"} << 2;
    QTest::newRow("a fraction stays")
        << 150.5 << QList<int>{3, 3} << "50.5" << QStringList{"0", "0", "0", "100"} << 1;
    QTest::newRow("no such cat") << 2000.0 << QList<int>{-1, 4, CatCount + 10} << "2000"
                                 << QStringList{"0", "0", "0", "0"} << 0;
}

void TestCatRace::betsStayWithinTheBankroll()
{
    QFETCH(double, bankroll);
    QFETCH(QList<int>, cats);
    QFETCH(QString, left);
    QFETCH(QStringList, bets);
    QFETCH(int, refusals);
    Game game(oddsDraws({3, 3, 3, 3}), withBankroll(bankroll));
    for (const int cat : cats)
        game.race.placeBet(cat);
    QCOMPARE(game.view.bankroll, left);
    QCOMPARE(QStringList(game.view.bets.begin(), game.view.bets.end()), bets);
    game.verifyShown();
    QCOMPARE(game.view.messages.size(), refusals);
    for (const AskedMessage &asked : game.view.messages) {
        QCOMPARE(asked.text, RefusalText);
        QCOMPARE(asked.title, QString("你是土匪啊!"));
        QCOMPARE(asked.icon, MessageIcon::Exclamation);
        QCOMPARE(asked.buttons, MessageButtons::Ok);
    }
    QCOMPARE(game.random.drawCount(), 4); // odds are never drawn during the betting
    QVERIFY(game.view.bettingEnabled);
}

void TestCatRace::raceWithoutABetIsRefused_data()
{
    QTest::addColumn<double>("bankroll");
    QTest::newRow("with the whole bankroll") << 2000.0;
    QTest::newRow("with nothing left") << 0.0;
}

void TestCatRace::raceWithoutABetIsRefused()
{
    QFETCH(double, bankroll);
    Game game(oddsDraws({3, 3, 3, 3}), withBankroll(bankroll));
    game.race.runRace();
    QCOMPARE(game.view.messageTexts(), QStringList({NoBetText}));
    QCOMPARE(game.view.messages[0].title, QString("下注啦!"));
    QCOMPARE(game.view.messages[0].icon, MessageIcon::Question);
    QCOMPARE(game.view.messages[0].buttons, MessageButtons::Ok);
    QVERIFY(game.view.pauses.isEmpty());
    QCOMPARE(game.random.drawCount(), 4);
    QVERIFY(game.view.bettingEnabled);
    QCOMPARE(game.state().bankroll, bankroll);
    game.verifyAtTheStart();
    QCOMPARE(game.view.endCount, 0);
}

void TestCatRace::scriptedRacePaysItsWinner_data()
{
    addWinnerRows();
}

void TestCatRace::scriptedRacePaysItsWinner()
{
    QFETCH(int, winner);
    QFETCH(int, odds);
    QFETCH(QString, bankroll);
    QList<int> table{2, 4, 3, 1};
    table[winner] = odds;
    Game game(oddsDraws(table));
    for (int cat = 0; cat < CatCount; ++cat)
        game.race.placeBet(cat);

    bool bettingDuringTheRace = true;
    game.view.atPause = [&](int pause) {
        if (pause == 2)
            bettingDuringTheRace = game.view.bettingEnabled;
    };
    QString bankrollInTheWinnerBox;
    int winnerLeftInTheBoxes = 0;
    game.view.whileMessageShown = [&](const AskedMessage &asked) {
        if (asked.text == WinnerTexts[winner])
            bankrollInTheWinnerBox = game.view.bankroll;
        winnerLeftInTheBoxes = game.view.lefts[winner];
    };
    game.raceWonBy(winner, {5, 0, 4, 1, 3});

    QVERIFY(!bettingDuringTheRace);
    QList<double> waits(StepsToWin, StepWait);
    waits << ResultWait;
    QCOMPARE(game.view.pauses, waits);
    QCOMPARE(game.view.messageTexts(), QStringList({WinnerTexts[winner], GoOnText}));
    QCOMPARE(game.view.messages[0].title, QString("冠軍貓出現啦！"));
    QCOMPARE(game.view.messages[0].icon, MessageIcon::Exclamation);
    QCOMPARE(game.view.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(game.view.messages[1].title, QString("想再來嗎?"));
    QCOMPARE(game.view.messages[1].icon, MessageIcon::Question);
    QCOMPARE(game.view.messages[1].buttons, MessageButtons::OkCancel);

    QCOMPARE(bankrollInTheWinnerBox, QString("1600")); // paid only once the box is closed
    QCOMPARE(winnerLeftInTheBoxes, WinnerLeft);        // the cats wait at the line meanwhile
    QCOMPARE(game.view.bankroll, bankroll);
    QCOMPARE(QStringList(game.view.odds.begin(), game.view.odds.end()), QStringList({"5", "4", "1", "3"}));
    QCOMPARE(game.state().bets, Bets{});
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
    game.view.atPause = [&](int pause) {
        if (pause == 54)
            leftOnTheLine = game.view.lefts[1];
    };
    game.random.append(stepDraws(1, 52, 79) + stepDraws(1, 1, 77) + stepDraws(1, 1, 30) +
                       oddsDraws({1, 1, 1, 1}));
    game.race.runRace();
    QCOMPARE(leftOnTheLine, 4665);
    QCOMPARE(game.view.pauses.size(), 54 + 1);
    QCOMPARE(game.view.messageTexts(), QStringList({WinnerTexts[1], GoOnText}));
    QCOMPARE(game.view.bankroll, QString("1900")); // the bet on cat 0 is lost
    game.verifyAtTheStart();
}

void TestCatRace::verdictComparesTheBankrollWithTheStart_data()
{
    QTest::addColumn<double>("bankroll");
    QTest::addColumn<int>("bets");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("won") << 2100.0 << 0 << "你今天贏錢了!! *^_^*"
                         << "恭喜!恭喜!";
    QTest::newRow("lost") << 1500.0 << 0 << LostText << "不要傷心";
    QTest::newRow("even") << 2000.0 << 0 << "沒輸沒贏,下回再努力吧!"
                          << "有空再來";
    QTest::newRow("a bet on the table is lost") << 2000.0 << 1 << LostText << "不要傷心";
    QTest::newRow("one past the start") << 2001.0 << 0 << "你今天贏錢了!! *^_^*"
                                        << "恭喜!恭喜!";
}

void TestCatRace::verdictComparesTheBankrollWithTheStart()
{
    QFETCH(double, bankroll);
    QFETCH(int, bets);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Game game(oddsDraws({3, 3, 3, 3}), withBankroll(bankroll));
    for (int bet = 0; bet < bets; ++bet)
        game.race.placeBet(1);
    game.race.stop();

    QCOMPARE(game.view.messageTexts(), QStringList({QuitText, text}));
    const AskedMessage &sure = game.view.messages[0];
    QCOMPARE(sure.title, QString("要離開了嗎?"));
    QCOMPARE(sure.icon, MessageIcon::Question);
    QCOMPARE(sure.buttons, MessageButtons::OkCancel);
    const AskedMessage &verdict = game.view.messages[1];
    QCOMPARE(verdict.title, title);
    QCOMPARE(verdict.icon, MessageIcon::None);
    QCOMPARE(verdict.buttons, MessageButtons::Ok);
    QCOMPARE(game.view.endCount, 1);
    QCOMPARE(game.view.shownAfterEnding, 0);
}

void TestCatRace::cancelledQuitChangesNothing()
{
    Game game;
    game.race.placeBet(3);
    game.view.answers << MessageAnswer::Cancel;
    game.race.stop();
    QCOMPARE(game.view.messageTexts(), QStringList({QuitText}));
    QCOMPARE(game.view.endCount, 0);
    QCOMPARE(game.state().bankroll, 1900.0);
    QCOMPARE(game.state().bets, Bets({0, 0, 0, 100}));
    game.race.placeBet(3); // the table is still open
    QCOMPARE(game.view.bets[3], QString("200"));
    game.race.stop(); // and can be left again
    QCOMPARE(game.view.messageTexts(), QStringList({QuitText, QuitText, LostText}));
    QCOMPARE(game.view.endCount, 1);
}

void TestCatRace::stopDuringARace_data()
{
    addStopAnswerRows();
}

void TestCatRace::stopDuringARace()
{
    QFETCH(MessageAnswer, answer);
    Game game;
    game.race.placeBet(1);
    game.view.answers << answer;
    int leftDuringTheQuestion = 0;
    game.view.atPause = [&](int pause) {
        if (pause == 10)
            game.race.stop();
    };
    game.view.whileMessageShown = [&](const AskedMessage &asked) {
        if (asked.text == QuitText)
            leftDuringTheQuestion = game.view.lefts[1];
    };
    game.raceWonBy(1);
    QCOMPARE(leftDuringTheQuestion, 480 + 9 * 79);

    if (answer == MessageAnswer::Ok) {
        QCOMPARE(game.view.messageTexts(), QStringList({QuitText, LostText}));
        QCOMPARE(game.view.endCount, 1);
        QCOMPARE(game.view.pauses.size(), 10); // no further step
        QCOMPARE(game.state().catLefts[1], 480 + 9 * 79);
        QCOMPARE(game.random.drawCount(), 4 + 2 * 10);
        QCOMPARE(game.view.shownAfterEnding, 0);
    } else {
        QCOMPARE(game.view.messageTexts(), QStringList({QuitText, WinnerTexts[1], GoOnText}));
        QCOMPARE(game.view.endCount, 0);
        QCOMPARE(game.view.pauses.size(), StepsToWin + 1);
        QCOMPARE(game.view.bankroll, QString("2300"));
        game.verifyAtTheStart();
    }
}

void TestCatRace::nothingStartsInsideARace()
{
    Game game;
    game.race.placeBet(0);
    int drawsBefore = 0;
    int drawsAfter = 0;
    qsizetype messagesAfter = -1;
    State tableAfter;
    game.view.atPause = [&](int pause) {
        if (pause == 5) {
            drawsBefore = game.random.drawCount();
            game.race.runRace();
            game.race.placeBet(1);
            game.race.placeBet(0);
            drawsAfter = game.random.drawCount();
            messagesAfter = game.view.messages.size();
            tableAfter = game.state();
        }
    };
    game.raceWonBy(0);
    QCOMPARE(drawsAfter, drawsBefore);
    QCOMPARE(messagesAfter, 0);
    QCOMPARE(tableAfter.bankroll, 1900.0);
    QCOMPARE(tableAfter.bets, Bets({100, 0, 0, 0}));
    QCOMPARE(game.view.pauses.size(), StepsToWin + 1);
    QCOMPARE(game.view.messageTexts(), QStringList({WinnerTexts[0], GoOnText}));
    QCOMPARE(game.random.drawCount(), 4 + 2 * StepsToWin + 4);
    QCOMPARE(game.view.bankroll, QString("2300"));
}

void TestCatRace::goneWindowIsNotTouched_data()
{
    QTest::addColumn<int>("goneAtPause"); // 0: not in a wait
    QTest::addColumn<QString>("goneInBox");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("draws");
    QTest::addColumn<double>("bankroll");
    const int resultWait = StepsToWin + 1;
    QTest::newRow("in a step wait") << 20 << QString() << QStringList() << 4 + 2 * 20 << 1900.0;
    QTest::newRow("in the result wait")
        << resultWait << QString() << QStringList() << 4 + 2 * StepsToWin << 1900.0;
    QTest::newRow("in the winner box")
        << 0 << WinnerTexts[3] << QStringList{WinnerTexts[3]} << 4 + 2 * StepsToWin << 1900.0;
    QTest::newRow("in the go-on question")
        << 0 << GoOnText << QStringList{WinnerTexts[3], GoOnText} << 4 + 2 * StepsToWin << 2200.0;
}

void TestCatRace::goneWindowIsNotTouched()
{
    QFETCH(int, goneAtPause);
    QFETCH(QString, goneInBox);
    QFETCH(QStringList, messages);
    QFETCH(int, draws);
    QFETCH(double, bankroll);
    Game game(oddsDraws({2, 2, 2, 2}));
    game.race.placeBet(3);
    game.view.atPause = [&](int pause) {
        if (pause == goneAtPause)
            game.view.gone = true;
    };
    game.view.whileMessageShown = [&](const AskedMessage &asked) {
        if (asked.text == goneInBox)
            game.view.gone = true;
    };
    game.raceWonBy(3);
    QCOMPARE(game.view.shownAfterEnding, 0);
    QCOMPARE(game.view.messageTexts(), messages);
    QCOMPARE(game.random.drawCount(), draws);
    QCOMPARE(game.state().bankroll, bankroll);
    QCOMPARE(game.view.endCount, 0);
}

void TestCatRace::captionsHoldShortestPlainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("bankroll") << 1900.0 << "1900";
    QTest::newRow("nothing") << 0.0 << "0";
    QTest::newRow("odds") << 3.0 << "3";
    QTest::newRow("no thousands separator") << 1234567.0 << "1234567";
    QTest::newRow("negative") << -100.0 << "-100";
    QTest::newRow("a fraction stays") << 150.5 << "150.5";
}

void TestCatRace::captionsHoldShortestPlainNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(captionNumber(value), text);
}

QTEST_MAIN(TestCatRace)
#include "tst_catrace.moc"
