// What the tests of the race and of its window share: the random draws that give known odds and a
// known winner, and the rows of the tables both run.
#pragma once

#include "cat_betting/catrace.h"

#include <QList>
#include <QTest>

namespace mirabow::testing {

// The draw that makes the odds draw write `odds` (0 to 5).
inline double oddsDraw(int odds)
{
    return (odds + 0.5) / 6;
}

inline QList<double> oddsDraws(const QList<int> &odds)
{
    QList<double> draws;
    for (const int value : odds)
        draws << oddsDraw(value);
    return draws;
}

// The draws of `count` race steps of `cat`, each `length` twips long.
inline QList<double> stepDraws(int cat, int count, int length)
{
    QList<double> draws;
    for (int step = 0; step < count; ++step)
        draws << (cat + 0.5) / 4 << (length - 30 + 0.5) / 50;
    return draws;
}

// Columns "draws" (the odds draws of the load) and "odds" (the four odds they give), with a row for
// every value, one for the edges of each value's range, and one of draws of 0 that are drawn again.
inline void addOddsDrawRows()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("odds");
    QTest::newRow("each value once") << QList<double>{oddsDraw(1), oddsDraw(2), oddsDraw(4), oddsDraw(5)}
                                     << QList<int>{1, 2, 4, 5};
    QTest::newRow("edges of the range")
        << QList<double>{1.0 / 6, 0.999999, 0.5, 2.0 / 6} << QList<int>{1, 5, 3, 2};
    QTest::newRow("0 is drawn again")
        << QList<double>{0.0, 0.1, oddsDraw(3), oddsDraw(0), oddsDraw(5), oddsDraw(1), 0.16, oddsDraw(2)}
        << QList<int>{3, 5, 1, 2};
}

// Columns "winner" (the cat that wins), "odds" (its odds) and "bankroll" (after the payout) of a race
// with 100 on every cat.
inline void addWinnerRows()
{
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("odds");
    QTest::addColumn<qint64>("bankroll");
    // Four bets of 100 leave 1600; the winner's 100 comes back with 100 times its odds.
    QTest::newRow("cat 0 at odds 5") << 0 << 5 << qint64(2200);
    QTest::newRow("cat 1 at odds 1") << 1 << 1 << qint64(1800);
    QTest::newRow("cat 2 at odds 3") << 2 << 3 << qint64(2000);
    QTest::newRow("cat 3 at odds 5") << 3 << 5 << qint64(2200);
}

// Column "sure": the answer to the quit question of a stop pressed in mid-race.
inline void addStopAnswerRows()
{
    QTest::addColumn<bool>("sure");
    QTest::newRow("confirmed: the program ends there") << true;
    QTest::newRow("cancelled: the race goes on") << false;
}

// A cat that takes 79-twip steps from the start line passes the finish on its 53rd step.
constexpr int StepsToWin = 53;
constexpr int WinnerLeft = 480 + StepsToWin * 79;

} // namespace mirabow::testing
