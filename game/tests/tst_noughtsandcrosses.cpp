// The rules on their own, with no application object: sequences of moves with their result, outcome and
// reports, taken cells, a ninth move that wins, two lines at once, moves after the end and off the board,
// and "O" first after every new game. The recording view keeps the board as a window would show it, so
// a report that is missing, doubled or early shows as a board that differs from the rules' own.
#include "game/noughtsandcrosses.h"

#include <QTest>

using namespace noughts;

Q_DECLARE_METATYPE(noughts::MoveResult)
Q_DECLARE_METATYPE(noughts::Outcome)

namespace {

QChar markLetter(Mark mark)
{
    return mark == Mark::Nought ? u'O' : mark == Mark::Cross ? u'X' : u'.';
}

class RecordingView final : public BoardView {
public:
    void markPlaced(int cell, Mark mark) override
    {
        shown[cell] = markLetter(mark);
        reports << QStringLiteral("%1 at %2").arg(markLetter(mark)).arg(cell);
    }
    void gameOver(Outcome outcome) override
    {
        switch (outcome) {
        case Outcome::NoughtWon:
            reports << QStringLiteral("O won");
            return;
        case Outcome::CrossWon:
            reports << QStringLiteral("X won");
            return;
        case Outcome::Drawn:
            reports << QStringLiteral("drawn");
            return;
        case Outcome::InPlay:
            break;
        }
        reports << QStringLiteral("over but in play");
    }
    // Redrawn from the rules' state, as the window redraws a new game.
    void boardCleared() override
    {
        for (int cell = 0; cell < NoughtsAndCrosses::CellCount; ++cell)
            shown[cell] = markLetter(game->mark(cell));
        reports << QStringLiteral("cleared");
    }

    const NoughtsAndCrosses *game = nullptr;
    QString shown = QString(NoughtsAndCrosses::CellCount, u'.');
    QStringList reports;
};

struct Game {
    RecordingView view;
    NoughtsAndCrosses rules{view};

    Game() { view.game = &rules; }
    // The board row by row from the top left, "." for an empty cell.
    QString board() const
    {
        QString text;
        for (int cell = 0; cell < NoughtsAndCrosses::CellCount; ++cell)
            text += markLetter(rules.mark(cell));
        return text;
    }
    // Plays the moves, each of which must take its cell.
    void play(const QList<int> &cells)
    {
        for (int cell : cells) {
            const MoveResult result = rules.move(cell);
            QVERIFY2(result == MoveResult::Placed || result == MoveResult::Won || result == MoveResult::Drawn,
                     qPrintable(QStringLiteral("cell %1 was not taken").arg(cell)));
        }
    }
};

const QList<int> DrawnGame{0, 1, 2, 4, 3, 5, 7, 6, 8};

} // namespace

class TestNoughtsAndCrosses : public QObject {
    Q_OBJECT

private slots:
    void lastMoveEndsAsExpected_data();
    void lastMoveEndsAsExpected();
    void takenCellIsIgnoredAndTheTurnStays();
    void noughtMovesFirstAfterANewGame();
};

void TestNoughtsAndCrosses::lastMoveEndsAsExpected_data()
{
    QTest::addColumn<QList<int>>("earlier");
    QTest::addColumn<int>("last");
    QTest::addColumn<MoveResult>("result");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("reports");

    QTest::newRow("O takes the top row") << QList<int>{0, 3, 1, 4} << 2 << MoveResult::Won
                                         << Outcome::NoughtWon << QStringList{"O at 2", "O won"};
    QTest::newRow("X takes the middle column") << QList<int>{0, 1, 3, 4, 8} << 7 << MoveResult::Won
                                               << Outcome::CrossWon << QStringList{"X at 7", "X won"};
    QTest::newRow("O takes a diagonal") << QList<int>{0, 1, 4, 2} << 8 << MoveResult::Won
                                        << Outcome::NoughtWon << QStringList{"O at 8", "O won"};
    QTest::newRow("X takes the other diagonal") << QList<int>{0, 2, 1, 4, 3} << 6 << MoveResult::Won
                                                << Outcome::CrossWon << QStringList{"X at 6", "X won"};
    QTest::newRow("full board without a line")
        << DrawnGame.first(8) << 8 << MoveResult::Drawn << Outcome::Drawn << QStringList{"O at 8", "drawn"};
    QTest::newRow("ninth move completes a line") << QList<int>{0, 1, 2, 4, 3, 5, 7, 8} << 6 << MoveResult::Won
                                                 << Outcome::NoughtWon << QStringList{"O at 6", "O won"};
    QTest::newRow("one move makes two lines") << QList<int>{0, 1, 2, 3, 6, 5, 8, 7} << 4 << MoveResult::Won
                                              << Outcome::NoughtWon << QStringList{"O at 4", "O won"};
    QTest::newRow("game goes on") << QList<int>{4} << 0 << MoveResult::Placed << Outcome::InPlay
                                  << QStringList{"X at 0"};
    QTest::newRow("taken cell") << QList<int>{4} << 4 << MoveResult::Taken << Outcome::InPlay
                                << QStringList();
    QTest::newRow("empty cell after a win")
        << QList<int>{0, 3, 1, 4, 2} << 5 << MoveResult::GameOver << Outcome::NoughtWon << QStringList();
    QTest::newRow("full board after a draw")
        << DrawnGame << 0 << MoveResult::GameOver << Outcome::Drawn << QStringList();
    QTest::newRow("index before the board")
        << QList<int>{4} << -1 << MoveResult::OffBoard << Outcome::InPlay << QStringList();
    QTest::newRow("index past the board")
        << QList<int>{4} << 9 << MoveResult::OffBoard << Outcome::InPlay << QStringList();
}

void TestNoughtsAndCrosses::lastMoveEndsAsExpected()
{
    QFETCH(QList<int>, earlier);
    QFETCH(int, last);
    QFETCH(MoveResult, result);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, reports);

    Game game;
    game.play(earlier);
    const State before = game.rules.state();
    game.view.reports.clear();

    QCOMPARE(game.rules.move(last), result);
    QCOMPARE(game.rules.state().outcome, outcome);
    QCOMPARE(game.view.reports, reports);
    QCOMPARE(game.view.shown, game.board());
    if (reports.isEmpty())
        QVERIFY(game.rules.state() == before);

    // "O" is one mark ahead exactly while "X" is to move.
    const QString board = game.board();
    const int noughtsAhead = int(board.count(u'O')) - int(board.count(u'X'));
    QCOMPARE(noughtsAhead, game.rules.state().turn == Player::Cross ? 1 : 0);
}

void TestNoughtsAndCrosses::takenCellIsIgnoredAndTheTurnStays()
{
    Game game;
    QCOMPARE(game.rules.move(4), MoveResult::Placed);
    QCOMPARE(game.rules.move(4), MoveResult::Taken);
    QCOMPARE(game.rules.state().turn, Player::Cross);
    QCOMPARE(game.rules.move(0), MoveResult::Placed);
    QCOMPARE(game.board(), QString("X...O...."));
    QCOMPARE(game.view.reports, QStringList({"O at 4", "X at 0"}));
}

void TestNoughtsAndCrosses::noughtMovesFirstAfterANewGame()
{
    Game game;
    game.play({0, 1, 3, 4, 8, 7}); // X makes the last move and wins
    QCOMPARE(game.rules.state().outcome, Outcome::CrossWon);
    game.view.reports.clear();

    game.rules.newGame();
    QCOMPARE(game.view.reports, QStringList{"cleared"});
    QCOMPARE(game.view.shown, QString("........."));
    QVERIFY(game.rules.state() == State{});
    QCOMPARE(game.rules.move(7), MoveResult::Placed);
    QCOMPARE(game.board(), QString(".......O."));
}

QTEST_APPLESS_MAIN(TestNoughtsAndCrosses)
#include "tst_noughtsandcrosses.moc"
