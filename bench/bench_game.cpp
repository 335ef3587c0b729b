// Benchmarks of noughts and crosses: a whole drawn game on the rules alone, and the same game clicked
// through the real window, which re-captions a button and the outcome line at every move.
#include "bench/benchsupport.h"

#include "game/mainwindow.h"

#include "common/fonts.h"
#include "common/testing/testending.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace noughts;
using common::testing::TestEnding;

namespace {

// "O" and "X" in turn; the ninth mark fills the board without a line.
constexpr int DrawnGame[NoughtsAndCrosses::CellCount] = {0, 1, 2, 4, 3, 5, 7, 6, 8};

// The rules with nothing to draw what they report.
class UnseenBoard final : public BoardView {
    void markPlaced(int, Mark) override {}
    void gameOver(Outcome) override {}
    void boardCleared() override {}
};

} // namespace

class BenchGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }

    void drawnGameOnTheRules()
    {
        UnseenBoard board;
        NoughtsAndCrosses rules(board);
        MoveResult last = MoveResult::Placed;
        QBENCHMARK
        {
            rules.newGame();
            for (int cell : DrawnGame)
                last = rules.move(cell);
        }
        QCOMPARE(last, MoveResult::Drawn);
    }

    void drawnGameClickedInTheWindow()
    {
        TestEnding ending;
        MainWindow window(ending);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton *newGameButton = window.findChild<QPushButton *>(QStringLiteral("cmdNewGame"));
        QVERIFY(newGameButton);
        QList<QPushButton *> cells;
        for (int cell : DrawnGame)
            cells << window.findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(cell));
        QVERIFY(!cells.contains(nullptr));
        QBENCHMARK
        {
            QTest::mouseClick(newGameButton, Qt::LeftButton);
            for (QPushButton *cell : cells)
                QTest::mouseClick(cell, Qt::LeftButton);
        }
        QCOMPARE(window.game().state().outcome, Outcome::Drawn);
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("Label1"))->text().isEmpty());
    }
};

QTEST_MAIN(BenchGame)
#include "bench_game.moc"
