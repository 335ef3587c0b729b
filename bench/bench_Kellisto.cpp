// Benchmarks of the box-pushing puzzle's rules: reading each shipped level as a level change does
// (the file read afresh, then the board built), a move with its undo, and a long level of 2,500 moves
// taken back one by one, which runs the history past its first 2001 records.
#include "bench/benchsupport.h"

#include "box_pushing/levelfile.h"
#include "box_pushing/puzzle.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace kellisto;

namespace {

LevelFile shippedLevels()
{
    return LevelFile({QStringLiteral(GAMES_PROGRAMS_DIR "/map.dat")});
}

Direction opposite(Direction direction)
{
    switch (direction) {
    case Up:
        return Down;
    case Down:
        return Up;
    case Left:
        return Right;
    case Right:
        break;
    }
    return Left;
}

// The first direction in which the cart of a fresh level steps (pushing nothing) and steps back.
std::optional<Direction> freeStep(const Puzzle &fresh)
{
    for (Direction direction : {Up, Down, Left, Right}) {
        Puzzle trial = fresh;
        if (trial.move(direction).kind == MoveKind::Stepped &&
            trial.move(opposite(direction)).kind == MoveKind::Stepped)
            return direction;
    }
    return std::nullopt;
}

} // namespace

class BenchKellisto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const std::unique_ptr<LineSource> lines = shippedLevels().open();
        QVERIFY2(lines, "map.dat is not beside the programs");
        QCOMPARE(level.loadLevel(FirstLevel, *lines), LoadResult::Loaded);
        const std::optional<Direction> step = freeStep(level);
        QVERIFY2(step, "the cart of level 1 has no free step");
        there = *step;
    }

    void loadLevel_data()
    {
        QTest::addColumn<int>("number");
        for (int number = FirstLevel; number <= LastLevel; ++number)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(number))) << number;
    }
    void loadLevel()
    {
        QFETCH(int, number);
        const LevelFile file = shippedLevels();
        Puzzle puzzle;
        LoadResult result = LoadResult::Missing;
        QBENCHMARK
        {
            const std::unique_ptr<LineSource> lines = file.open();
            QVERIFY(lines);
            result = puzzle.loadLevel(qint16(number), *lines);
        }
        QCOMPARE(result, LoadResult::Loaded);
        QCOMPARE(puzzle.state().level, number);
    }

    void moveAndUndo()
    {
        Puzzle puzzle = level;
        QBENCHMARK
        {
            puzzle.move(there);
            puzzle.undoLastMove();
        }
        QCOMPARE(puzzle.state().stepCount, 0);
    }

    void longLevelTakenBack()
    {
        constexpr int Moves = 2500;
        Puzzle puzzle = level;
        QBENCHMARK
        {
            for (int move = 0; move < Moves; ++move)
                puzzle.move(move % 2 ? opposite(there) : there);
            for (int undo = 0; undo < Moves; ++undo)
                puzzle.undoLastMove();
        }
        QCOMPARE(puzzle.state().stepCount, 0);
        QCOMPARE(puzzle.state().cartX, level.state().cartX);
        QCOMPARE(puzzle.state().cartY, level.state().cartY);
    }

private:
    Puzzle level; // level 1 as loaded
    Direction there = Up;
};

QTEST_GUILESS_MAIN(BenchKellisto)
#include "bench_Kellisto.moc"
