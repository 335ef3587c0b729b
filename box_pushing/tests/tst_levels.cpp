// The nine shipped levels of map.dat: each is ten rows of fourteen known characters with one cart, as
// many boxes as goals and walls around everything the cart can reach; each is solved by a
// breadth-first solver, whose moves, played through the rules, cover the last goal with the last move;
// and each level takes the solver a longer search than the one before.
#include "box_pushing/levelfile.h"
#include "box_pushing/puzzle.h"
#include "box_pushing/tests/shippedlevels.h"
#include "box_pushing/tests/solver.h"

#include <QElapsedTimer>
#include <QTest>

using namespace kellisto;

namespace {

// The ten row lines of level `number` as they stand in the file.
QStringList rowsOf(const QStringList &lines, int number)
{
    const QString header = QStringLiteral("[%1]").arg(number);
    const qsizetype at = lines.indexOf(header);
    if (at < 0)
        return {};
    QStringList rows;
    for (qsizetype line = at + 2; line < lines.size() && lines[line].size() >= 2; ++line)
        rows << lines[line];
    return rows;
}

int countOf(const QStringList &rows, const QString &characters)
{
    int count = 0;
    for (const QString &row : rows)
        for (const QChar c : row)
            count += characters.contains(c);
    return count;
}

// Whether every cell the cart can walk to, through boxes and goals alike, is walled in, with every box
// and goal among those cells.
bool enclosed(const QStringList &rows, QString *leak)
{
    const int start = int(rows.join(QString()).indexOf(u'4'));
    QList<int> stack{start};
    QList<bool> seen(CellCount, false);
    seen[start] = true;
    while (!stack.isEmpty()) {
        const int cell = stack.takeLast();
        const int x = cell % Columns;
        const int y = cell / Columns;
        if (rows[y][x] == u'0' || x == 0 || y == 0 || x == Columns - 1 || y == Rows - 1) {
            *leak = QStringLiteral("column %1, row %2").arg(x).arg(y);
            return false;
        }
        for (const auto &[dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            const int next = (y + dy) * Columns + x + dx;
            if (rows[y + dy][x + dx] != u'5' && !seen[next]) {
                seen[next] = true;
                stack << next;
            }
        }
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        if (QStringLiteral("236").contains(rows[cell / Columns][cell % Columns]) && !seen[cell]) {
            *leak = QStringLiteral("unreachable column %1, row %2").arg(cell % Columns).arg(cell / Columns);
            return false;
        }
    }
    return true;
}

} // namespace

class TestLevels : public QObject {
    Q_OBJECT

private slots:
    void shippedLevelIsSoundAndSolvable_data();
    void shippedLevelIsSoundAndSolvable();
    void levelsGetHarder();

private:
    QList<qsizetype> searched = QList<qsizetype>(LastLevel + 1, 0); // positions the solver went through
};

void TestLevels::shippedLevelIsSoundAndSolvable_data()
{
    QTest::addColumn<int>("number");
    for (int number = FirstLevel; number <= LastLevel; ++number)
        QTest::addRow("level %d", number) << number;
}

void TestLevels::shippedLevelIsSoundAndSolvable()
{
    QFETCH(int, number);
    const QStringList lines = testing::shippedLines();
    QVERIFY(!lines.isEmpty());
    const QStringList rows = rowsOf(lines, number);

    QCOMPARE(rows.size(), Rows);
    for (const QString &row : rows) {
        QCOMPARE(row.size(), Columns);
        for (const QChar c : row)
            QVERIFY2(c >= u'0' && c <= u'6', qPrintable(row));
    }
    QCOMPARE(countOf(rows, "4"), 1);
    QCOMPARE(countOf(rows, "36"), countOf(rows, "26"));
    QVERIFY(countOf(rows, "3") > 0);
    QString leak;
    QVERIFY2(enclosed(rows, &leak), qPrintable(leak));

    QElapsedTimer timer;
    timer.start();
    const testing::Solution solution = testing::solve(rows);
    QVERIFY(solution.solved);
    qInfo("level %d: %d pushes, %d moves, %lld positions, %lld ms", number, solution.pushes,
          int(solution.moves.size()), qlonglong(solution.positions), qlonglong(timer.elapsed()));
    searched[number] = solution.positions;

    Puzzle puzzle; // the solver's moves through the rules themselves
    QCOMPARE(puzzle.loadLevel(qint16(number), lines), LoadResult::Loaded);
    int pushes = 0;
    for (qsizetype move = 0; move < solution.moves.size(); ++move) {
        QVERIFY(!puzzle.allGoalsCovered());
        const Outcome outcome = puzzle.move(solution.moves[move]);
        QVERIFY(outcome.kind != MoveKind::Blocked);
        pushes += outcome.kind == MoveKind::Pushed;
    }
    QVERIFY(puzzle.allGoalsCovered());
    QCOMPARE(pushes, solution.pushes);
    QCOMPARE(int(puzzle.state().stepCount), int(solution.moves.size()));
}

void TestLevels::levelsGetHarder()
{
    // The search a level takes to solve is the measure of difficulty: each level asks for more.
    QVERIFY(searched[FirstLevel] > 0);
    for (int number = FirstLevel + 1; number <= LastLevel; ++number)
        QVERIFY2(searched[number] > searched[number - 1], qPrintable(QString::number(number)));
}

QTEST_APPLESS_MAIN(TestLevels)
#include "tst_levels.moc"
