// The game alone, on Qt Core without any window or GUI: the deal and its 21 transpositions,
// matching on value mod 10, the clicks that are ignored, the mismatch pause on its timer with clicks,
// a new deal or the window's end inside it, the win and its score, and a tries counter that never
// wraps, each as the game reports it to its view.
#include "memory/memorygame.h"
#include "memory/tests/deals.h"
#include "memory/tests/recordingview.h"

#include "common/testing/faketimer.h"
#include "common/testing/scriptedrandom.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace memory;
using namespace memory::testing;
using common::testing::FakeTimer;
using common::testing::ScriptedRandom;
using Swaps = QList<std::pair<int, int>>;

namespace {

// A dealt game with its collaborators. The game comes last because members are built in the order
// they are declared and destroyed in reverse: view, random numbers and timer exist before the game
// that uses them and outlive it.
struct Game {
    RecordingView view;
    ScriptedRandom random;
    FakeTimer timer;
    MemoryGame game{view, random, timer};

    explicit Game(const QList<double> &draws = unshuffledDraws()) : random(draws)
    {
        // The view gets its game before the deal, as dealing already reports to the view.
        view.game = &game;
        game.deal();
    }
    const State &state() const { return game.state(); }
    // A try, and the pause after a mismatch runs out.
    ClickResult pick(int first, int second)
    {
        game.clickCell(first);
        // The result is taken before the pause runs out. After a match no wait is pending, and
        // fireAll() has nothing to do.
        const ClickResult result = game.clickCell(second);
        timer.fireAll();
        return result;
    }
    // Counts what the view was told to show, not what the game's state says, so the two can be
    // checked against each other.
    int faceUpCount() const
    {
        return static_cast<int>(std::count(view.faceUp.begin(), view.faceUp.end(), true));
    }
};

} // namespace

class TestMemoryGame : public QObject {
    Q_OBJECT

private slots:
    void dealLaysTheTranspositions_data();
    void dealLaysTheTranspositions();
    void clicksBeforeTheFirstDealAreIgnored();
    void pairsMatchOnValueModTen_data();
    void pairsMatchOnValueModTen();
    void clicksThatDoNotFitAreIgnored_data();
    void clicksThatDoNotFitAreIgnored();
    void mismatchIsShownThenTurnedBackAndCounted();
    void newDealInsideThePauseDropsTheWaitingTry();
    void endedGameIsLeftAlone_data();
    void endedGameIsLeftAlone();
    void destroyedGameDropsThePause();
    void tenthMatchWinsWithEveryTryCounted();
    void triesStopAtTheLargestSixteenBitNumber();
};

// Each row gives the random draws and the value expected at each position; two draws make one
// exchange.
void TestMemoryGame::dealLaysTheTranspositions_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("values");
    // Without an exchange, position p holds value p.
    QList<int> identity;
    for (int p = 0; p < CardCount; ++p)
        identity << p;

    QTest::newRow("no exchange") << unshuffledDraws() << identity;
    QTest::newRow("x equals y changes nothing") << drawsFor({{3, 3}, {7, 7}, {19, 19}}) << identity;
    // Order matters: exchanging 0 and 19 puts 19 at position 0, and exchanging 0 and 5 then moves
    // it on to position 5. The other way round, position 0 would end with 19 and position 5 with
    // 0.
    QList<int> twoSwaps = identity;
    twoSwaps[0] = 5;
    twoSwaps[5] = 19;
    twoSwaps[19] = 0;
    QTest::newRow("x then y, in order") << drawsFor({{0, 19}, {0, 5}}) << twoSwaps;
    QList<double> onlyTheLast = unshuffledDraws();
    // Draws 40 and 41 are the last of the 42, the pair for exchange 21; a loop that ran one short
    // would leave the board unshuffled.
    onlyTheLast[40] = drawFor(1);
    onlyTheLast[41] = drawFor(2);
    QList<int> lastSwapped = identity;
    std::swap(lastSwapped[1], lastSwapped[2]);
    QTest::newRow("the 21st transposition counts") << onlyTheLast << lastSwapped;
    QList<double> highest = unshuffledDraws();
    // 0.999999 * 20 is 19.99998, cut down to 19. Rounding would give 20, a position past the
    // board.
    highest[0] = 0.999999;
    highest[1] = 0.0;
    QList<int> edges = identity;
    std::swap(edges[19], edges[0]);
    QTest::newRow("a draw just below 1 is position 19") << highest << edges;
}

void TestMemoryGame::dealLaysTheTranspositions()
{
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, values);
    Game g(draws);

    // Two draws for each exchange, also where x equals y: no draw is skipped or repeated.
    QCOMPARE(g.random.drawCount(), 2 * Transpositions);
    QCOMPARE(g.random.reseedCount(), 1);
    QCOMPARE(g.view.deals, 1);
    for (int p = 0; p < CardCount; ++p) {
        QCOMPARE(g.state().cardValues[p], values[p]);
        // Values 0 to 19 share ten faces: 3 and 13 both show face 3.
        QCOMPARE(MemoryGame::faceOf(g.state().cardValues[p]), values[p] % 10);
        QVERIFY(!g.state().cardOpen[p]);
    }
    QCOMPARE(g.faceUpCount(), 0);
    QVERIFY(g.state().dealt);
    QVERIFY(g.state().playing);
    QCOMPARE(g.state().firstPick, NoPick);
    QCOMPARE(g.state().secondPick, NoPick);
    QCOMPARE(g.view.tries, 0);
}

void TestMemoryGame::clicksBeforeTheFirstDealAreIgnored()
{
    // Built by hand because the Game helper deals in its constructor, and this test needs a board
    // before any deal.
    RecordingView view;
    ScriptedRandom random;
    FakeTimer timer;
    MemoryGame game(view, random, timer);
    view.game = &game;
    for (int p = 0; p < CardCount; ++p)
        QCOMPARE(game.clickCell(p), ClickResult::Ignored);
    QVERIFY(!game.state().dealt);
    QVERIFY(!game.state().playing);
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    QCOMPARE(game.state().cardOpen, (std::array<bool, CardCount>{}));
    QCOMPARE(random.drawCount(), 0);
    QCOMPARE(view.deals, 0);
    // Still the recording view's starting value: a deal would have reported 0.
    QCOMPARE(view.tries, -1);
    QVERIFY(timer.waits.isEmpty());
}

void TestMemoryGame::pairsMatchOnValueModTen_data()
{
    QTest::addColumn<Swaps>("swaps");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("match");
    QTest::newRow("v and v + 10") << Swaps{} << 3 << 13 << true;
    QTest::newRow("v + 10 first") << Swaps{} << 19 << 9 << true;
    QTest::newRow("neighbours") << Swaps{} << 0 << 1 << false;
    // Distances of 9 and 11 lie on either side of the right one: values 1 and 10 show faces 1 and
    // 0, values 1 and 12 faces 1 and 2.
    QTest::newRow("v and v + 9") << Swaps{} << 1 << 10 << false;
    QTest::newRow("v and v + 11") << Swaps{} << 1 << 12 << false;
    // After exchanging positions 1 and 10, values 10 and 0 lie at 1 and 0: a pair side by side.
    QTest::newRow("shuffled pair") << Swaps{{1, 10}} << 0 << 1 << true;
    // The same exchange seen from the other side: positions 0 and 10 now hold 0 and 1, so the
    // usual distance of ten no longer makes a pair.
    QTest::newRow("shuffled away") << Swaps{{1, 10}} << 0 << 10 << false;
}

void TestMemoryGame::pairsMatchOnValueModTen()
{
    QFETCH(Swaps, swaps);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, match);
    Game g(drawsFor(swaps));

    QCOMPARE(g.game.clickCell(first), ClickResult::FirstCard);
    QVERIFY(g.view.faceUp[first]);
    QCOMPARE(g.game.clickCell(second), match ? ClickResult::Matched : ClickResult::Mismatched);
    // fireAll() returns how many waits it ended. A match starts none, a mismatch one, and after it
    // both cards must be face down again.
    QCOMPARE(g.timer.fireAll(), match ? 0 : 1);
    QCOMPARE(g.view.faceUp[first], match);
    QCOMPARE(g.view.faceUp[second], match);
    QCOMPARE(g.state().cardOpen[first], match);
    // A try counts whether it matched or not; for a mismatch the count comes with the end of the
    // pause.
    QCOMPARE(g.state().tryCount, 1);
    QCOMPARE(g.view.tries, 1);
    QCOMPARE(g.state().firstPick, NoPick);
    QCOMPARE(g.state().secondPick, NoPick);
}

void TestMemoryGame::clicksThatDoNotFitAreIgnored_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("click");
    QTest::addColumn<int>("tries");
    QTest::newRow("first card again") << QList<int>{4} << 4 << 0;
    QTest::newRow("matched card") << QList<int>{4, 14} << 14 << 1;
    // Card 2 waits as the first pick; a click on the open card 4 must neither complete that try
    // nor count it.
    QTest::newRow("matched card as a second card") << QList<int>{4, 14, 2} << 4 << 1;
    // The board runs from 0 to 19, so -1 and 20 are the nearest positions outside it.
    QTest::newRow("below the board") << QList<int>{} << -1 << 0;
    QTest::newRow("past the board") << QList<int>{} << 20 << 0;
    // With card 3 waiting, the second pick is empty; the value that marks it empty must not pass
    // for a card.
    QTest::newRow("the no-pick value") << QList<int>{3} << NoPick << 0;
}

void TestMemoryGame::clicksThatDoNotFitAreIgnored()
{
    QFETCH(QList<int>, before);
    QFETCH(int, click);
    QFETCH(int, tries);
    Game g;
    for (const int p : before)
        g.game.clickCell(p);
    // Copies, not references: the comparison needs the state as it was before the click.
    const State was = g.state();
    const auto shown = g.view.faceUp;

    QCOMPARE(g.game.clickCell(click), ClickResult::Ignored);
    QCOMPARE(g.state().cardOpen, was.cardOpen);
    QCOMPARE(g.state().firstPick, was.firstPick);
    QCOMPARE(g.state().tryCount, was.tryCount);
    QCOMPARE(g.view.faceUp, shown);
    QCOMPARE(g.view.tries, tries);
}

void TestMemoryGame::mismatchIsShownThenTurnedBackAndCounted()
{
    Game g;
    // This first try is finished and counted, so a second one counted too early would show as 2
    // instead of 1.
    QCOMPARE(g.pick(2, 3), ClickResult::Mismatched);
    g.game.clickCell(5);
    QCOMPARE(g.game.clickCell(6), ClickResult::Mismatched);

    // The pair is on show with the try not yet counted, and the board takes no click.
    QCOMPARE(g.timer.waits, QList<double>(2, MismatchPauseSeconds));
    QCOMPARE(MismatchPauseSeconds, 0.5); // the timer ends a wait once more than this has passed
    QVERIFY(g.timer.isActive());
    QVERIFY(g.view.faceUp[5] && g.view.faceUp[6]);
    QCOMPARE(g.view.tries, 1);
    // In the pause playing is false, and that tells it apart from the time between tries.
    QVERIFY(!g.state().playing);
    // 7 and 17 would make a pair, and 5 and 6 are the cards on show: neither kind may be taken.
    for (const int p : {7, 17, 5, 6})
        QCOMPARE(g.game.clickCell(p), ClickResult::Ignored);
    QVERIFY(!g.view.faceUp[7]);
    QCOMPARE(g.timer.waits.size(), 2); // no click started the pause again

    QVERIFY(g.timer.fire());
    QVERIFY(!g.view.faceUp[5]);
    QVERIFY(!g.view.faceUp[6]);
    QVERIFY(!g.state().cardOpen[5] && !g.state().cardOpen[6] && !g.state().cardOpen[7]);
    QCOMPARE(g.state().firstPick, NoPick);
    QCOMPARE(g.state().secondPick, NoPick);
    QCOMPARE(g.view.tries, 2);
    QVERIFY(g.state().playing);
    QVERIFY(!g.timer.isActive());
    // Card 7 counts as a first card now, so the click on it during the pause left nothing behind.
    QCOMPARE(g.game.clickCell(7), ClickResult::FirstCard);
}

void TestMemoryGame::newDealInsideThePauseDropsTheWaitingTry()
{
    Game g;
    // With one try on the counter, the 0 after the new deal shows that it was set back.
    g.pick(0, 10); // one matched pair, counted
    // The draws for the second deal, which exchange positions 0 and 1 so that the boards can be
    // told apart.
    g.random.append(drawsFor({{0, 1}}));
    g.game.clickCell(5);
    QCOMPARE(g.game.clickCell(6), ClickResult::Mismatched);
    QCOMPARE(g.game.clickCell(8), ClickResult::Ignored);
    // Dealing inside the pause has to stop the timer, or the old pair's end would reach into the
    // new board.
    g.game.deal();
    QVERIFY(!g.timer.isActive()); // the pair's turn-back never comes
    QCOMPARE(g.game.clickCell(2), ClickResult::FirstCard);
    QVERIFY(!g.timer.fire());

    // The new deal as it was left: its one card up, nothing of the old try.
    QCOMPARE(g.state().cardValues[0], 1);
    QCOMPARE(g.state().cardValues[1], 0);
    QCOMPARE(g.state().firstPick, 2);
    QVERIFY(g.state().playing);
    QCOMPARE(g.state().tryCount, 0);
    QCOMPARE(g.view.deals, 2);
    QCOMPARE(g.view.tries, 0);
    QCOMPARE(g.faceUpCount(), 1);
    QVERIFY(g.view.faceUp[2]);
    // 2 and 12 match as in a fresh game: the old try left no pick and no count.
    QCOMPARE(g.game.clickCell(12), ClickResult::Matched);
    QCOMPARE(g.view.tries, 1);
}

// The window's close ends the game wherever it stands, the pause included: nothing it shows changes
// any more.
void TestMemoryGame::endedGameIsLeftAlone_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("tries");
    // Cards 5 and 6 do not match and their pause has not run out, so their try is not in the
    // counter: 0.
    QTest::newRow("in the pause") << QList<int>{5, 6} << 0;
    QTest::newRow("after the first card") << QList<int>{0, 10, 4} << 1;
    QTest::newRow("between tries") << QList<int>{0, 10} << 1;
}

void TestMemoryGame::endedGameIsLeftAlone()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, tries);
    Game g;
    for (const int p : clicks)
        g.game.clickCell(p);
    const auto shown = g.view.faceUp;
    const int draws = g.random.drawCount();
    // Draws and waits are noted so that the deal after the end can be shown to have used neither.
    const qsizetype waits = g.timer.waits.size();

    // From here on the view counts whatever it is asked to show, and that count must stay 0.
    g.view.gone = true;
    g.game.end();
    QVERIFY(!g.timer.isActive());
    QVERIFY(!g.timer.fire());
    for (const int p : {5, 6, 7, 17})
        QCOMPARE(g.game.clickCell(p), ClickResult::Ignored);
    // The end is final: this deal draws no numbers, reports nothing and does not bring the game
    // back to life.
    g.game.deal();

    QCOMPARE(g.view.shownAfterGone, 0);
    QCOMPARE(g.view.faceUp, shown);
    QCOMPARE(g.view.tries, tries);
    QCOMPARE(g.view.deals, 1);
    QCOMPARE(g.random.drawCount(), draws);
    QVERIFY(!g.state().playing);
    QCOMPARE(g.timer.waits.size(), waits);
}

void TestMemoryGame::destroyedGameDropsThePause()
{
    RecordingView view;
    ScriptedRandom random(unshuffledDraws());
    FakeTimer timer;
    // Held by pointer so that the game can be destroyed while the view and the timer live on, as
    // the test needs to ask the timer afterwards.
    auto game = std::make_unique<MemoryGame>(view, random, timer);
    view.game = game.get();
    game->deal();
    game->clickCell(0);
    QCOMPARE(game->clickCell(1), ClickResult::Mismatched);
    QVERIFY(timer.isActive());
    // The destructor must cancel the wait; a callback left in the timer would run into a destroyed
    // game.
    game.reset();
    QVERIFY(!timer.isActive());
    QVERIFY(!timer.fire());
}

void TestMemoryGame::tenthMatchWinsWithEveryTryCounted()
{
    // The exchange {2, 2} moves nothing; the other four scatter the pairs, which pairsOf() then
    // collects by face.
    Swaps swaps{{0, 7}, {3, 18}, {11, 4}, {2, 2}, {19, 6}};
    Game g(drawsFor(swaps));
    const auto pairs = pairsOf(g.state());
    // Two cards of different faces, here and in the next line: two failed tries before the ten
    // matches, so the win must report 12.
    QCOMPARE(g.pick(pairs[0].first, pairs[1].first), ClickResult::Mismatched);
    QCOMPARE(g.pick(pairs[2].second, pairs[9].second), ClickResult::Mismatched);
    // Nine pairs leave one open, and the win must not be reported before that last one.
    for (int face = 0; face < FaceCount - 1; ++face)
        QCOMPARE(g.pick(pairs[face].first, pairs[face].second), ClickResult::Matched);
    QVERIFY(g.view.wins.isEmpty());
    QCOMPARE(g.pick(pairs[9].first, pairs[9].second), ClickResult::Won);

    QCOMPARE(g.view.wins, QList<int>{12});
    QCOMPARE(g.view.tries, 12);
    QCOMPARE(g.faceUpCount(), CardCount);
    // The won game still counts as playing; the clicks below are ignored because all cards are
    // open.
    QVERIFY(g.state().playing);
    for (int p = 0; p < CardCount; ++p)
        QCOMPARE(g.game.clickCell(p), ClickResult::Ignored);
    // Clicking on after the win must not report it a second time.
    QCOMPARE(g.view.wins, QList<int>{12});
}

void TestMemoryGame::triesStopAtTheLargestSixteenBitNumber()
{
    Game g;
    // 32770 failed tries, three more than the counter can show. Each one turns its cards back, so
    // the same two can be used again.
    for (int t = 0; t < 32767 + 3; ++t)
        QCOMPARE(g.pick(0, 1), ClickResult::Mismatched);
    QCOMPARE(g.state().tryCount, 32767);
    QCOMPARE(g.view.tries, 32767);
    // A match takes the other way to the counter, without the pause, and has to stop at the same
    // limit.
    QCOMPARE(g.pick(0, 10), ClickResult::Matched);
    QCOMPARE(g.view.tries, 32767);
}

QTEST_GUILESS_MAIN(TestMemoryGame)
#include "tst_memorygame.moc"
