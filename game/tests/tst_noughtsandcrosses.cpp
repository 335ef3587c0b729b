// The rules: sequences of moves with their outcome, taken cells, a ninth move that wins, two lines at
// once, moves after the end, and "O" first after every new game.
#include "game/noughtsandcrosses.h"

#include <QTest>

using namespace noughts;

Q_DECLARE_METATYPE(noughts::MoveResult)

class TestNoughtsAndCrosses : public QObject {
    Q_OBJECT

private slots:
    void movesEndAsExpected_data();
    void movesEndAsExpected();
    void takenCellIsIgnoredAndTheTurnStays();
    void noughtMovesFirstAfterANewGame();
};

void TestNoughtsAndCrosses::movesEndAsExpected_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<MoveResult>("last");
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("marks");

    QTest::newRow("O takes the top row") << QList<int>{0, 3, 1, 4, 2} << MoveResult::Won << 1 << 5;
    QTest::newRow("X takes the middle column") << QList<int>{0, 1, 3, 4, 8, 7} << MoveResult::Won << 2 << 6;
    QTest::newRow("O takes a diagonal") << QList<int>{0, 1, 4, 2, 8} << MoveResult::Won << 1 << 5;
    QTest::newRow("X takes the other diagonal") << QList<int>{0, 2, 1, 4, 3, 6} << MoveResult::Won << 2 << 6;
    QTest::newRow("full board without a line")
        << QList<int>{0, 1, 2, 4, 3, 5, 7, 6, 8} << MoveResult::Drawn << 0 << 9;
    QTest::newRow("ninth move completes a line")
        << QList<int>{0, 1, 2, 4, 3, 5, 7, 8, 6} << MoveResult::Won << 1 << 9;
    QTest::newRow("one move makes two lines")
        << QList<int>{0, 1, 2, 3, 6, 5, 8, 7, 4} << MoveResult::Won << 1 << 9;
    QTest::newRow("game goes on") << QList<int>{4, 0} << MoveResult::Placed << 0 << 2;
    QTest::newRow("move after a win") << QList<int>{0, 3, 1, 4, 2, 5} << MoveResult::Ignored << 1 << 5;
    QTest::newRow("index before the board") << QList<int>{-1} << MoveResult::Ignored << 0 << 0;
    QTest::newRow("index past the board") << QList<int>{9} << MoveResult::Ignored << 0 << 0;
}

void TestNoughtsAndCrosses::movesEndAsExpected()
{
    QFETCH(QList<int>, moves);
    QFETCH(MoveResult, last);
    QFETCH(int, winner);
    QFETCH(int, marks);

    NoughtsAndCrosses game;
    for (qsizetype i = 0; i + 1 < moves.size(); ++i)
        QVERIFY(game.move(moves[i]) != MoveResult::Ignored); // every earlier move takes its cell
    QCOMPARE(game.move(moves.last()), last);
    QCOMPARE(int(game.state().winner), winner);

    int noughtCount = 0, crossCount = 0;
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index) {
        noughtCount += game.mark(index) == Nought;
        crossCount += game.mark(index) == Cross;
    }
    QCOMPARE(noughtCount + crossCount, marks);
    QCOMPARE(noughtCount - crossCount,
             int(game.state().turn)); // "O" is one ahead exactly while "X" is to move
}

void TestNoughtsAndCrosses::takenCellIsIgnoredAndTheTurnStays()
{
    NoughtsAndCrosses game;
    QCOMPARE(game.move(4), MoveResult::Placed);
    QCOMPARE(game.move(4), MoveResult::Ignored);
    QCOMPARE(game.mark(4), Nought);
    QCOMPARE(int(game.state().turn), 1);
    QCOMPARE(game.move(0), MoveResult::Placed);
    QCOMPARE(game.mark(0), Cross);
}

void TestNoughtsAndCrosses::noughtMovesFirstAfterANewGame()
{
    NoughtsAndCrosses game;
    for (int index : {0, 1, 3, 4, 8, 7}) // X makes the last move and wins
        game.move(index);
    QCOMPARE(int(game.state().winner), 2);
    game.newGame();
    QCOMPARE(int(game.state().winner), 0);
    QCOMPARE(int(game.state().turn), 0);
    QCOMPARE(game.move(7), MoveResult::Placed);
    QCOMPARE(game.mark(7), Nought);
}

QTEST_GUILESS_MAIN(TestNoughtsAndCrosses)
#include "tst_noughtsandcrosses.moc"
