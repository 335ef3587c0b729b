// The game alone: the deal and its 21 transpositions, matching on value mod 10, the clicks that are
// ignored, the mismatch pause with a new deal or a closed window inside it, the win, and a tries
// counter that never wraps.
#include "memory/memorygame.h"
#include "memory/tests/deals.h"
#include "memory/tests/recordingboard.h"

#include "common/testing/scriptedrandom.h"

#include <QTest>

#include <limits>

using namespace memory;
using namespace memory::testing;
using common::testing::ScriptedRandom;
using Swaps = QList<std::pair<int, int>>;

namespace {

struct Game {
    RecordingBoard board;
    ScriptedRandom random;
    MemoryGame game{board, random};

    explicit Game(const QList<double> &draws = unshuffledDraws()) : random(draws)
    {
        game.start();
        game.deal();
    }
    const State &state() const { return game.state(); }
    ClickResult pick(int first, int second)
    {
        game.clickCell(first);
        return game.clickCell(second);
    }
    int faceUpCount() const
    {
        return static_cast<int>(std::count(board.visible.begin(), board.visible.end(), true));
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
    void closedWindowInsideThePauseIsLeftAlone();
    void tenthMatchWinsWithEveryTryCounted();
    void triesStopAtTheLargestSixteenBitNumber();
};

void TestMemoryGame::dealLaysTheTranspositions_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("values");
    QList<int> identity;
    for (int p = 0; p < CardCount; ++p)
        identity << p;

    QTest::newRow("no exchange") << unshuffledDraws() << identity;
    QTest::newRow("x equals y changes nothing") << drawsFor({{3, 3}, {7, 7}, {19, 19}}) << identity;
    QList<int> twoSwaps = identity;
    twoSwaps[0] = 5;
    twoSwaps[5] = 19;
    twoSwaps[19] = 0;
    QTest::newRow("x then y, in order") << drawsFor({{0, 19}, {0, 5}}) << twoSwaps;
    QList<double> onlyTheLast = unshuffledDraws();
    onlyTheLast[40] = drawFor(1);
    onlyTheLast[41] = drawFor(2);
    QList<int> lastSwapped = identity;
    std::swap(lastSwapped[1], lastSwapped[2]);
    QTest::newRow("the 21st transposition counts") << onlyTheLast << lastSwapped;
    QList<double> highest = unshuffledDraws();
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

    QCOMPARE(g.random.drawCount(), 2 * Transpositions);
    QCOMPARE(g.random.reseedCount(), 1);
    for (int p = 0; p < CardCount; ++p) {
        QCOMPARE(g.state().cardValues[p], values[p]);
        QCOMPARE(g.board.picture[p], values[p] % 10);
        QCOMPARE(g.state().cardOpen[p], 0);
    }
    QCOMPARE(g.faceUpCount(), 0);
    QCOMPARE(g.state().playing, 1);
    QCOMPARE(g.state().firstPick, NoPick);
    QCOMPARE(g.state().secondPick, NoPick);
    QCOMPARE(g.board.tries, QString("0"));
    QCOMPARE(g.board.caption, QString("遊戲進行中"));
}

void TestMemoryGame::clicksBeforeTheFirstDealAreIgnored()
{
    RecordingBoard board;
    ScriptedRandom random;
    MemoryGame game(board, random);
    game.start();
    for (int p = 0; p < CardCount; ++p)
        QCOMPARE(game.clickCell(p), ClickResult::Ignored);
    QCOMPARE(game.state().playing, 0);
    QCOMPARE(board.picture[0], -1);
    QCOMPARE(board.tries, QString("0"));
    QCOMPARE(board.caption, QString("Zembrik"));
    QCOMPARE(board.pauses, 0);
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
    QTest::newRow("v and v + 9") << Swaps{} << 1 << 10 << false;
    QTest::newRow("v and v + 11") << Swaps{} << 1 << 12 << false;
    // After exchanging positions 1 and 10, values 10 and 0 lie at 1 and 0: a pair side by side.
    QTest::newRow("shuffled pair") << Swaps{{1, 10}} << 0 << 1 << true;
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
    QVERIFY(g.board.visible[first]);
    QCOMPARE(g.game.clickCell(second), match ? ClickResult::Matched : ClickResult::Mismatched);
    QCOMPARE(g.board.pauses, match ? 0 : 1);
    QCOMPARE(g.board.visible[first], match);
    QCOMPARE(g.board.visible[second], match);
    QCOMPARE(g.state().cardOpen[first], qint16(match));
    QCOMPARE(g.board.tries, QString("1"));
    QCOMPARE(g.state().firstPick, NoPick);
    QCOMPARE(g.state().secondPick, NoPick);
}

void TestMemoryGame::clicksThatDoNotFitAreIgnored_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("tries");
    QTest::newRow("first card again") << QList<int>{4} << 4 << "0";
    QTest::newRow("matched card") << QList<int>{4, 14} << 14 << "1";
    QTest::newRow("matched card as a second card") << QList<int>{4, 14, 2} << 4 << "1";
    QTest::newRow("below the board") << QList<int>{} << -1 << "0";
    QTest::newRow("past the board") << QList<int>{} << 20 << "0";
    QTest::newRow("the no-pick value") << QList<int>{3} << int(NoPick) << "0";
}

void TestMemoryGame::clicksThatDoNotFitAreIgnored()
{
    QFETCH(QList<int>, before);
    QFETCH(int, click);
    QFETCH(QString, tries);
    Game g;
    for (const int p : before)
        g.game.clickCell(p);
    const State was = g.state();
    const auto shown = g.board.visible;

    QCOMPARE(g.game.clickCell(click), ClickResult::Ignored);
    QCOMPARE(g.state().cardOpen, was.cardOpen);
    QCOMPARE(g.state().firstPick, was.firstPick);
    QCOMPARE(g.state().tryCount, was.tryCount);
    QCOMPARE(g.board.visible, shown);
    QCOMPARE(g.board.tries, tries);
}

void TestMemoryGame::mismatchIsShownThenTurnedBackAndCounted()
{
    Game g;
    g.pick(2, 3);
    bool shownTogether = false;
    QList<ClickResult> clicksInside;
    g.board.duringPause = [&] {
        shownTogether = g.board.visible[5] && g.board.visible[6] && g.board.tries == "1";
        QCOMPARE(g.state().playing, 0);
        for (const int p : {7, 17, 5, 6})
            clicksInside << g.game.clickCell(p);
    };
    QCOMPARE(g.pick(5, 6), ClickResult::Mismatched);

    QVERIFY(shownTogether);
    QCOMPARE(clicksInside, QList<ClickResult>(4, ClickResult::Ignored));
    QCOMPARE(g.board.pausedFor, 0.5);
    QVERIFY(!g.board.visible[5]);
    QVERIFY(!g.board.visible[6]);
    QVERIFY(!g.board.visible[7]);
    QCOMPARE(g.state().cardOpen[5] + g.state().cardOpen[6] + g.state().cardOpen[7], 0);
    QCOMPARE(g.board.tries, QString("2"));
    QCOMPARE(g.state().playing, 1);
    QCOMPARE(g.game.clickCell(7), ClickResult::FirstCard);
}

void TestMemoryGame::newDealInsideThePauseDropsTheWaitingTry()
{
    Game g;
    g.pick(0, 10); // one matched pair, counted
    g.random.append(drawsFor({{0, 1}}));
    ClickResult ignored = ClickResult::FirstCard;
    ClickResult firstOfNewDeal = ClickResult::Ignored;
    g.board.duringPause = [&] {
        ignored = g.game.clickCell(8);
        g.game.deal();
        firstOfNewDeal = g.game.clickCell(2);
    };
    QCOMPARE(g.pick(5, 6), ClickResult::Abandoned);

    QCOMPARE(ignored, ClickResult::Ignored);
    QCOMPARE(firstOfNewDeal, ClickResult::FirstCard);
    // The new deal as it was left inside the pause: its one card up, nothing of the old try.
    QCOMPARE(g.state().cardValues[0], 1);
    QCOMPARE(g.state().cardValues[1], 0);
    QCOMPARE(g.state().firstPick, 2);
    QCOMPARE(g.state().playing, 1);
    QCOMPARE(g.state().tryCount, 0);
    QCOMPARE(g.board.tries, QString("0"));
    QCOMPARE(g.faceUpCount(), 1);
    QVERIFY(g.board.visible[2]);
    QCOMPARE(g.game.clickCell(12), ClickResult::Matched);
    QCOMPARE(g.board.tries, QString("1"));
}

void TestMemoryGame::closedWindowInsideThePauseIsLeftAlone()
{
    Game g;
    g.board.pauseGoesOn = false;
    QCOMPARE(g.pick(5, 6), ClickResult::Interrupted);
    QVERIFY(g.board.visible[5]);
    QVERIFY(g.board.visible[6]);
    QCOMPARE(g.board.tries, QString("0"));
    QCOMPARE(g.state().playing, 0);
}

void TestMemoryGame::tenthMatchWinsWithEveryTryCounted()
{
    Swaps swaps{{0, 7}, {3, 18}, {11, 4}, {2, 2}, {19, 6}};
    Game g(drawsFor(swaps));
    const auto pairs = pairsOf(g.state());
    QCOMPARE(g.pick(pairs[0].first, pairs[1].first), ClickResult::Mismatched);
    QCOMPARE(g.pick(pairs[2].second, pairs[9].second), ClickResult::Mismatched);
    for (int face = 0; face < FaceCount - 1; ++face)
        QCOMPARE(g.pick(pairs[face].first, pairs[face].second), ClickResult::Matched);
    QCOMPARE(g.board.gameOvers, 0);
    QCOMPARE(g.pick(pairs[9].first, pairs[9].second), ClickResult::Won);

    QCOMPARE(g.board.gameOvers, 1);
    QCOMPARE(g.board.tries, QString("12"));
    QCOMPARE(g.faceUpCount(), CardCount);
    QCOMPARE(g.state().playing, 1);
    for (int p = 0; p < CardCount; ++p)
        QCOMPARE(g.game.clickCell(p), ClickResult::Ignored);
    QCOMPARE(g.board.gameOvers, 1);
}

void TestMemoryGame::triesStopAtTheLargestSixteenBitNumber()
{
    Game g;
    const int tries = std::numeric_limits<qint16>::max() + 3;
    for (int t = 0; t < tries; ++t)
        QCOMPARE(g.pick(0, 1), ClickResult::Mismatched);
    QCOMPARE(g.state().tryCount, std::numeric_limits<qint16>::max());
    QCOMPARE(g.board.tries, QString("32767"));
    QCOMPARE(g.pick(0, 10), ClickResult::Matched);
    QCOMPARE(g.board.tries, QString("32767"));
}

QTEST_GUILESS_MAIN(TestMemoryGame)
#include "tst_memorygame.moc"
