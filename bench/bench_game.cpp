// Benchmarks of noughts and crosses: a whole drawn game on the rules alone, and the same game clicked
// through the real window, which re-captions a button and the outcome line at every move.
#include "bench/benchsupport.h"

#include "game/form1.h"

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

} // namespace

class BenchGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }

    void drawnGameOnTheRules()
    {
        NoughtsAndCrosses rules;
        MoveResult last = MoveResult::Ignored;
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
        Form1 form(ending);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QPushButton *newGame = form.findChild<QPushButton *>(QStringLiteral("cmdNewGame"));
        QVERIFY(newGame);
        QList<QPushButton *> cells;
        for (int cell : DrawnGame)
            cells << form.findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(cell));
        QVERIFY(!cells.contains(nullptr));
        QBENCHMARK
        {
            QTest::mouseClick(newGame, Qt::LeftButton);
            for (QPushButton *cell : cells)
                QTest::mouseClick(cell, Qt::LeftButton);
        }
        QCOMPARE(form.game().state().winner, 0);
        QVERIFY(!form.findChild<QLabel *>(QStringLiteral("Label1"))->text().isEmpty());
    }
};

QTEST_MAIN(BenchGame)
#include "bench_game.moc"
