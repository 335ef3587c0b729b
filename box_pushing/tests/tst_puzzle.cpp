// The rules on small boards, against a view that records what it is told: how a level is read from the
// lines of the level file (header forms, comments, short and missing rows, goal counts, missing levels),
// moves and pushes with their history records, pushing a box by its cell, taking moves back, the order
// of the reports, commands before any level, a broken enclosure that runs into the grid's edge, and
// levels far longer than the first 2001 moves.
#include "box_pushing/levelfile.h"
#include "box_pushing/puzzle.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kellisto;

// Loads small boards from lists of text lines, plays scripted commands on them and compares the
// resulting state, tiles and reports with values written out by hand. Each _data function fills a
// table whose rows its test fetches one at a time, which is why the two result enums are declared
// as meta types here. Levels pass as text through loadLevel, play runs commands on the puzzle, and
// RecordingView collects what the puzzle reports. A test clears the recorded reports just before
// the commands it wants to compare, while the recorded board keeps building up from the first
// load.
Q_DECLARE_METATYPE(kellisto::LoadResult)
Q_DECLARE_METATYPE(kellisto::MoveKind)

namespace {

// What a tile looks like in the dumps: "." hidden, "?" shown blank, "udlr" the cart, "f" floor, "g" goal,
// "b" box, "B" box on goal, "w" wall.
QChar letter(Tile tile)
{
    // The numeric value of the tile is the index into this string, so the letters must stand in
    // the order of the enumerators. A tile added or moved in the enum needs the same change here,
    // or every dump after it shifts.
    return QStringLiteral(".?udlrfgbBw")[int(tile)];
}

// Keeps the board as the reports draw it, and every report in order.
class RecordingView final : public PuzzleView {
public:
    // Starts with every tile at value 0, which letter shows as ".". It changes only through
    // reports, so a cell the puzzle forgets to report shows up as a difference from its state.
    std::array<Tile, CellCount> board{};
    // Grows until a test clears it. Clearing it leaves the board alone, so earlier setup can be
    // dropped from the comparison without losing the picture.
    QStringList reports;

    // Records a report twice: as the current tile of the cell and as a line of text such as "2,1
    // r". The cell must be on the board, since the index is not checked and (14, 0) would land on
    // (0, 1).
    void tileChanged(QPoint cell, Tile tile) override
    {
        board[cell.y() * Columns + cell.x()] = tile;
        reports << QStringLiteral("%1,%2 %3").arg(cell.x()).arg(cell.y()).arg(letter(tile));
    }
    // Covered goals come first and the total second, so "goals 1/3" means one of three is covered.
    void goalsCounted(qint16 covered, qint16 goals) override
    {
        reports << QStringLiteral("goals %1/%2").arg(covered).arg(goals);
    }
    void stepsCounted(qint16 steps) override { reports << QStringLiteral("steps %1").arg(steps); }
};

// A level in the file's own form: header, free line, rows, end line.
QStringList level(int number, const QStringList &rows, const QString &header = {})
{
    // Without a header of its own the level gets "[number]". The line after it is skipped by the
    // reader, so leaving it out would cost the level its first row.
    QStringList lines{header.isEmpty() ? QStringLiteral("[%1]").arg(number) : header,
                      QStringLiteral("free text")};
    lines += rows;
    // The empty line ends the rows. Without it, a level appended behind this one would be read as
    // more rows of the same board.
    lines += QString();
    return lines;
}

// The first rows of the board as code digits, each row padded to 14 with "0".
QStringList codes(const Puzzle &puzzle, int rows)
{
    // Dumps the stored codes, which differ from the digits of the file: the cart is not kept in
    // the cells, so a 4 in the file becomes floor (1), and a box on a goal, 6 in the file, is
    // stored as 4. "5136215" therefore dumps as "5134215".
    QStringList dump;
    for (int row = 0; row < rows; ++row) {
        QString line;
        // The cells are Stride apart from row to row but only Columns of them are on the board.
        // The spare column is left out here and checked on its own by the tests.
        for (int column = 0; column < Columns; ++column)
            line += QChar(u'0' + puzzle.state().cells[row * Stride + column]);
        dump << line;
    }
    return dump;
}

// What the first rows show, as the view drew them from the reports.
QStringList tiles(const RecordingView &view, int rows)
{
    QStringList dump;
    for (int row = 0; row < rows; ++row) {
        QString line;
        // The view has no spare column, so its rows are Columns apart, not Stride as in the cells
        // of the state.
        for (int column = 0; column < Columns; ++column)
            line += letter(view.board[row * Columns + column]);
        dump << line;
    }
    return dump;
}

// Lets a table give only the left part of a row. The filler is what an untouched cell holds: "0"
// for codes, "?" for tiles after a load. A row already 14 wide stays as it is.
QStringList padded(QStringList rows, QChar filler)
{
    for (QString &row : rows)
        row = row.leftJustified(Columns, filler);
    return rows;
}

// One row between two rows of wall, the cart moving along it.
QStringList corridor(const QString &row)
{
    // The walls get the width of the row, so the cart can leave the corridor neither up nor down.
    // The row itself becomes y = 1: in "5415" the cart starts at (1, 1).
    const QString walls(row.size(), u'5');
    return {walls, row, walls};
}

// U D L R move, B takes one back, C clears the covered count as a congratulation does.
Outcome play(Puzzle &puzzle, const QString &script)
{
    // Ends up as the outcome of the last move or undo, so a test sees how the script finished and
    // not what happened on the way. An empty script returns it as constructed.
    Outcome outcome;
    for (const QChar step : script) {
        switch (step.unicode()) {
        case u'U':
            outcome = puzzle.move(Up);
            break;
        case u'D':
            outcome = puzzle.move(Down);
            break;
        case u'L':
            outcome = puzzle.move(Left);
            break;
        case u'R':
            outcome = puzzle.move(Right);
            break;
        // Sets the count of covered goals but not the outcome, which stays that of the command
        // before. No report follows it.
        case u'C':
            puzzle.clearCoveredCount();
            break;
        // Every character without a case of its own takes a move back, not just B, so a mistyped
        // letter in a script would silently undo.
        default:
            outcome = puzzle.undoLastMove();
            break;
        }
    }
    return outcome;
}

// Only the entries below stepCount count as history, since an undo lowers the count and a later
// move reuses the place. The number gives the direction, 1 up, 2 down, 3 left, 4 right, and the
// sign the kind: positive for a push, negative for a plain step. "LRL" with one push at the start
// gives 3, -4, -3.
QList<int> validRecords(const State &state)
{
    QList<int> records;
    for (int position = 0; position < state.stepCount; ++position)
        records << state.history[std::size_t(position)];
    return records;
}

// Cart at (2, 1), goals at (3, 1), (3, 2) and (4, 2), boxes at (4, 1), (2, 2) and (3, 2). One box
// already stands on a goal, so a load must count 1 of 3.
const QStringList Base{"5555555", "5142315", "5136215", "5555555"};

} // namespace

// Qt Test finds the private slots by name and runs a test once for each row of the slot with the
// same name and _data. Every test makes its own Puzzle, so no row depends on the one before.
class TestPuzzle : public QObject {
    Q_OBJECT

private slots:
    void loadLevelReadsTheFile_data();
    void loadLevelReadsTheFile();
    void levelFileIsReadFromTheFirstPlaceThatOpens();
    void movesPushesAndUndos_data();
    void movesPushesAndUndos();
    void reportsFollowTheBoardsChanges_data();
    void reportsFollowTheBoardsChanges();
    void aBoxIsPushedByItsCellOnlyBesideTheCart_data();
    void aBoxIsPushedByItsCellOnlyBesideTheCart();
    void commandsBeforeAnyLevelAreIgnored();
    void aLevelOpenToTheGridsEdgeStaysInsideTheBoard_data();
    void aLevelOpenToTheGridsEdgeStaysInsideTheBoard();
    void everyMoveOfALongLevelCanBeTakenBack();
    void stepCountStopsAtItsLargestValue();
};

void TestPuzzle::loadLevelReadsTheFile_data()
{
    // The same lines serve both loads of a row: the level in "before" sets up a board, then
    // "wanted" is loaded over it. Whatever the second level does not write must still be there
    // from the first.
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<int>("before"); // a level loaded first, 0 for none
    QTest::addColumn<int>("wanted");
    QTest::addColumn<LoadResult>("result");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QList<int>>("counts"); // Level, CartX, CartY, GoalCount, CoveredCount

    // Base as it is stored: the cart's 4 has become floor and the 6 has become 4, a box on a goal.
    // The cart shows only in the tiles, as "u", because a load draws it facing up.
    const QStringList baseCodes{"5555555", "5112315", "5134215", "5555555"};
    const QStringList basePictures{"wwwwwww", "wfugbfw", "wfbBgfw", "wwwwwww"};
    const QList<int> baseCounts{3, 2, 1, 3, 1};

    QTest::newRow("plain header") << level(3, Base) << 0 << 3 << LoadResult::Loaded << baseCodes
                                  << basePictures << baseCounts;
    // With no level on the board yet, the number asked for is noted even though the level is not
    // found, so Level is 3 while the rest stays 0.
    QTest::newRow("no bracket, no header") << level(3, Base, " 3]") << 0 << 3 << LoadResult::Missing
                                           << QStringList{} << QStringList{} << QList<int>{3, 0, 0, 0, 0};
    QTest::newRow("bracket, blank, digit")
        << level(3, Base, "[ 3]") << 0 << 3 << LoadResult::Loaded << baseCodes << basePictures << baseCounts;
    QTest::newRow("text after the bracket") << level(3, Base, "[3] the third, with a goal") << 0 << 3
                                            << LoadResult::Loaded << baseCodes << basePictures << baseCounts;
    // The number must match as a whole. If its first digit were enough, "[30]" would be taken for
    // level 3 and its two rows would be loaded.
    QTest::newRow("thirty is never three") << level(30, {"5555", "5445"}) + level(3, Base) << 0 << 3
                                           << LoadResult::Loaded << baseCodes << basePictures << baseCounts;
    // Text outside a level may contain empty lines and needs no comment sign. The reader passes
    // over all of it, and over the rows of level 1, until it meets the header it wants.
    QTest::newRow("comments before and between")
        << QStringList{"; the levels", "", "made by hand"} + level(1, {"54"}) + QStringList{"between", "x"} +
               level(3, Base)
        << 0 << 3 << LoadResult::Loaded << baseCodes << basePictures << baseCounts;
    // The free line here looks exactly like a row of floor. Reading it as one would push the board
    // down by a row and fail the comparison.
    QTest::newRow("line after the header is never a row")
        << QStringList{"[3]", "1111111"} + Base + QStringList{""} << 0 << 3 << LoadResult::Loaded << baseCodes
        << basePictures << baseCounts;
    QTest::newRow("first matching header wins")
        << level(3, Base) + level(3, {"55", "55"}) << 0 << 3 << LoadResult::Loaded << baseCodes
        << basePictures << baseCounts;
    // The end of the lines closes a level just as an empty line does, so the last level needs no
    // line after it.
    QTest::newRow("level ends at the end of the file")
        << QStringList{"[3]", "free"} + Base << 0 << 3 << LoadResult::Loaded << baseCodes << basePictures
        << baseCounts;
    // Once a level is loaded, a failed load leaves its number in place as well: Level stays 1 and
    // does not become 4.
    QTest::newRow("missing level leaves the board")
        << level(1, Base) + level(2, {"55"}) << 1 << 4 << LoadResult::Missing << baseCodes << basePictures
        << QList<int>{1, 2, 1, 3, 1};
    // A header with nothing behind it has not even the free line, so it counts as missing and the
    // board of level 1 stays.
    QTest::newRow("header at the very end is no level")
        << level(1, Base) + QStringList{"[4]"} << 1 << 4 << LoadResult::Missing << baseCodes << basePictures
        << QList<int>{1, 2, 1, 3, 1};
    // A box on a goal is also a goal: two open goals and one 6 give a goal count of 3 with 1
    // covered.
    QTest::newRow("goals and boxes on goals")
        << level(2, {"5225", "5645"}) << 0 << 2 << LoadResult::Loaded << QStringList{"5225", "5415"}
        << QStringList{"wggw", "wBuw"} << QList<int>{2, 2, 1, 3, 1};
    QTest::newRow("no goals") << level(2, {"5415"}) << 0 << 2 << LoadResult::Loaded << QStringList{"5115"}
                              << QStringList{"wufw"} << QList<int>{2, 1, 0, 0, 0};
    // "51" writes columns 0 and 1 of its row and leaves "12315" from level 1 behind it. The counts
    // start from 0 and take in only what is read, so the goals left standing give 0 of 0, and the
    // cart keeps its old place.
    QTest::newRow("short row keeps the rest of the row")
        << level(1, Base) + level(2, {"5555555555", "51"}) << 1 << 2 << LoadResult::Loaded
        << QStringList{"5555555555", "5112315", "5134215"} << QStringList{"wwwwwwwwww", "wfugbfw", "wfbBgfw"}
        << QList<int>{2, 2, 1, 0, 0};
    QTest::newRow("fewer rows keep the rows below")
        << level(1, Base) + level(2, {"1111111"}) << 1 << 2 << LoadResult::Loaded
        << QStringList{"1111111", "5112315", "5134215", "5555555"}
        << QStringList{"fffffff", "wfugbfw", "wfbBgfw", "wwwwwww"} << QList<int>{2, 2, 1, 0, 0};
    // Only the two fives at the ends are written. The five characters between them match no code,
    // so columns 1 to 5 keep 1, 3, 4, 2, 1 from level 1.
    QTest::newRow("unknown characters keep their cells")
        << level(1, Base) + level(2, {"5555555", "5x 7#-5"}) << 1 << 2 << LoadResult::Loaded << baseCodes
        << basePictures << QList<int>{2, 2, 1, 0, 0};
    // A 0 is a real code that clears its cell and hides its tile, unlike a missing or unknown
    // character, which leaves both alone.
    QTest::newRow("Outside hides the image")
        << level(1, Base) + level(2, {"0000000", "5410005"}) << 1 << 2 << LoadResult::Loaded
        << QStringList{"0000000", "5110005"} << QStringList{".......", "wuf...w"}
        << QList<int>{2, 1, 1, 0, 0};
    // Each 4 draws a cart, but the position is overwritten by the last one, here column 5. The two
    // earlier pictures stay on the board although nothing stands there.
    QTest::newRow("later cart holds the cart")
        << level(1, {"5414145"}) << 0 << 1 << LoadResult::Loaded << QStringList{"5111115"}
        << QStringList{"wufufuw"} << QList<int>{1, 5, 0, 0, 0};
    // A level without a 4 leaves CartX and CartY at (2, 1) from level 1, but its floor is drawn
    // over the cart's picture, so no cart shows.
    QTest::newRow("no cart keeps its place")
        << level(1, Base) + level(2, {"5555555", "5111115"}) << 1 << 2 << LoadResult::Loaded
        << QStringList{"5555555", "5111115"} << QStringList{"wwwwwww", "wfffffw"}
        << QList<int>{2, 2, 1, 0, 0};

    // Row n of the first ten is "5n", which tries every digit from 0 to 9. The digits 7 to 9 are
    // no codes and leave their cells at 0 with a blank tile, while 0 hides its tile. The two rows
    // of "22" would raise the goal count from 2 to 6 if they were read.
    QStringList tall;
    for (int row = 0; row < 12; ++row)
        tall << (row < 10 ? QStringLiteral("5%1").arg(row) : QStringLiteral("22"));
    QTest::newRow("rows past the tenth are ignored")
        << level(1, tall) + level(2, {"54"}) << 0 << 1 << LoadResult::Loaded
        << QStringList{"5000", "5100", "5200", "5300", "5100", "5500", "5400", "5000", "5000", "5000"}
        << QStringList{"w.", "wf", "wg", "wb", "wu", "ww", "wB", "w", "w", "w"} << QList<int>{1, 1, 4, 2, 1};
}

void TestPuzzle::loadLevelReadsTheFile()
{
    QFETCH(QStringList, file);
    QFETCH(int, before);
    QFETCH(int, wanted);
    QFETCH(LoadResult, result);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, tiles);
    QFETCH(QList<int>, counts);

    RecordingView view;
    Puzzle puzzle(&view);
    if (before)
        QCOMPARE(puzzle.loadLevel(qint16(before), file), LoadResult::Loaded);
    // Drops the reports of the first load, so that the counts below concern the wanted level
    // alone. The picture is kept, since a missing level must leave it as it was.
    view.reports.clear();
    QCOMPARE(puzzle.loadLevel(qint16(wanted), file), result);

    const State &state = puzzle.state();
    // The fetched column has the same name as the dump function and hides it in this scope, hence
    // the leading colons.
    QCOMPARE(::codes(puzzle, int(codes.size())), padded(codes, u'0'));
    QCOMPARE(::tiles(view, int(tiles.size())), padded(tiles, u'?'));
    QVERIFY(view.board == state.tiles); // what was reported is what a redraw from the rules shows
    // A load tells the whole board, then the counts; a missing level tells nothing.
    QCOMPARE(view.reports.size(), result == LoadResult::Loaded ? CellCount + 2 : 0);
    if (result == LoadResult::Loaded)
        QCOMPARE(view.reports.mid(CellCount),
                 (QStringList{QStringLiteral("goals %1/%2").arg(counts[4]).arg(counts[3]), "steps 0"}));
    // A row without expected codes stands for a board nothing was ever loaded on, so all rows are
    // checked to be Outside and not just the first few.
    if (codes.isEmpty())
        QCOMPARE(::codes(puzzle, Rows), QStringList(Rows, QString(Columns, u'0')));
    QCOMPARE((QList<int>{state.level, state.cartX, state.cartY, state.goalCount, state.coveredCount}),
             counts);
    QCOMPARE(state.stepCount, qint16(0));
    for (int column = 0; column < Stride; ++column) // the spare row and column stay Outside
        QCOMPARE(state.cells[Rows * Stride + column], Outside);
    for (int row = 0; row < Rows; ++row)
        QCOMPARE(state.cells[row * Stride + Columns], Outside);
}

void TestPuzzle::levelFileIsReadFromTheFirstPlaceThatOpens()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("map.dat"));
    {
        // The inner block closes the file before anything reads it, which also writes out what is
        // still buffered. It is opened without text mode, so the \r\n endings reach the disk as
        // written and the reader has to cope with them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("; levels\r\n[1]\r\nfirst\r\n5555\r\n5425\r\n\r\n[2]\r\nsecond\r\n5245\r\n");
    }
    const LevelFile missing({folder.filePath(QStringLiteral("none.dat"))});
    QVERIFY(!missing.open());

    // The first candidate does not exist, so opening has to go on to the second. A list with no
    // file that opens gives an empty result, as checked above, and must not be dereferenced.
    const LevelFile found({folder.filePath(QStringLiteral("none.dat")), path});
    Puzzle puzzle;
    QCOMPARE(puzzle.loadLevel(1, *found.open()), LoadResult::Loaded);
    QCOMPARE(codes(puzzle, 2), padded({"5555", "5125"}, u'0'));
    QCOMPARE(puzzle.loadLevel(2, *found.open()), LoadResult::Loaded);
    // Level 2 has a single row, so row 1 still shows "5125" from level 1. Its goal is on the board
    // but not counted: the goal count of 1 comes from the 2 in "5245".
    QCOMPARE(codes(puzzle, 2), padded({"5215", "5125"}, u'0'));
    QCOMPARE(puzzle.state().goalCount, qint16(1));

    const LevelFile standard = LevelFile::standard();
    // The order matters, as the first place that opens wins: the bare name, looked up in the
    // current directory, comes before the directory of the program.
    QCOMPARE(standard.candidates().first(), QString("map.dat"));
    QCOMPARE(standard.candidates().at(1), QCoreApplication::applicationDirPath() + "/map.dat");
}

void TestPuzzle::movesPushesAndUndos_data()
{
    // The board gives file digits and the expected codes the stored ones, so a 4 means the cart in
    // the first and a box on a goal in the second. Since the cart is not in the codes, a plain
    // step leaves them unchanged.
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script"); // U D L R moves, B takes one back
    QTest::addColumn<MoveKind>("last");
    QTest::addColumn<bool>("done"); // the last command found every goal covered
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QList<int>>("counts"); // CartX, CartY, CoveredCount, StepCount
    QTest::addColumn<QList<int>>("records");

    // A level without goals has 0 of 0 covered, which counts as done, and a blocked move reports
    // this just as a successful one does.
    QTest::newRow("wall stops the cart")
        << corridor("5415") << "L" << MoveKind::Blocked << true << corridor("5115") << QStringList{"wufw"}
        << QList<int>{1, 1, 0, 0} << QList<int>{};
    QTest::newRow("two boxes in a row")
        << corridor("543315") << "R" << MoveKind::Blocked << true << corridor("513315")
        << QStringList{"wubbfw"} << QList<int>{1, 1, 0, 0} << QList<int>{};
    // The cart pushes the box at column 2, and the box on the goal at column 3 holds it. The only
    // goal stays covered, so the refused move still reports the level as done.
    QTest::newRow("box against a wall")
        << corridor("54365") << "R" << MoveKind::Blocked << true << corridor("51345") << QStringList{"wubBw"}
        << QList<int>{1, 1, 1, 0} << QList<int>{};
    QTest::newRow("box from floor to floor")
        << corridor("543125") << "R" << MoveKind::Pushed << false << corridor("511325")
        << QStringList{"wfrbgw"} << QList<int>{2, 1, 0, 1} << QList<int>{4};
    QTest::newRow("box onto the goal")
        << corridor("54325") << "R" << MoveKind::Pushed << true << corridor("51145") << QStringList{"wfrBw"}
        << QList<int>{2, 1, 1, 1} << QList<int>{4};
    // Leaving one goal and reaching another cancel out: covered stays 1 of 3. The goal at column 2
    // is stored again as 2 under the cart.
    QTest::newRow("box from goal to goal")
        << corridor("546225") << "R" << MoveKind::Pushed << false << corridor("512425")
        << QStringList{"wfrBgw"} << QList<int>{2, 1, 1, 1} << QList<int>{4};
    QTest::newRow("box from goal to floor")
        << corridor("54615") << "R" << MoveKind::Pushed << false << corridor("51235") << QStringList{"wfrbw"}
        << QList<int>{2, 1, 0, 1} << QList<int>{4};
    // The cart hides a goal only in the picture. The cell keeps its code 2 all along, and this is
    // how the goal is drawn again once the cart has moved on.
    QTest::newRow("walking over a goal leaves it")
        << corridor("542115") << "RR" << MoveKind::Stepped << false << corridor("512115")
        << QStringList{"wfgrfw"} << QList<int>{3, 1, 0, 2} << QList<int>{-4, -4};
    QTest::newRow("pushing left, records")
        << corridor("5234115") << "LRL" << MoveKind::Stepped << true << corridor("5411115")
        << QStringList{"wBlfffw"} << QList<int>{2, 1, 1, 3} << QList<int>{3, -4, -3};
    // An Outside cell stops neither box nor cart. The box goes from column 2 over the gap at 3 to
    // 4, and after both undos the gap must be Outside and hidden again, not floor.
    QTest::newRow("box through a gap in the walls and back")
        << corridor("543015") << "RRBB" << MoveKind::Pushed << false << corridor("513015")
        << QStringList{"wrb.fw"} << QList<int>{1, 1, 0, 0} << QList<int>{};
    QTest::newRow("ten moves") << corridor("541115") << "RRRLLLRRRL" << MoveKind::Stepped << true
                               << corridor("511115") << QStringList{"wfflfw"} << QList<int>{3, 1, 0, 10}
                               << QList<int>{-4, -4, -4, -3, -3, -3, -4, -4, -4, -3};
    QTest::newRow("push onto a goal taken back")
        << corridor("54325") << "RB" << MoveKind::Pushed << false << corridor("51325") << QStringList{"wrbgw"}
        << QList<int>{1, 1, 0, 0} << QList<int>{};
    // Undoing brings the covered count back to 1 of 1, yet the outcome does not say done: only a
    // move may finish a level, not taking one back.
    QTest::newRow("push off a goal taken back")
        << corridor("54615") << "RB" << MoveKind::Pushed << false << corridor("51415") << QStringList{"wrBfw"}
        << QList<int>{1, 1, 1, 0} << QList<int>{};
    QTest::newRow("push from goal to goal taken back")
        << corridor("546225") << "RB" << MoveKind::Pushed << false << corridor("514225")
        << QStringList{"wrBggw"} << QList<int>{1, 1, 1, 0} << QList<int>{};
    // A negative record tells the undo that no box was moved. Without that sign it could not know
    // whether the box near the cart belongs to the step and would have to be pulled back.
    QTest::newRow("plain step beside a box taken back")
        << corridor("541315") << "RB" << MoveKind::Stepped << false << corridor("511315")
        << QStringList{"wrfbfw"} << QList<int>{1, 1, 0, 0} << QList<int>{};
    // The first five undos empty the history and the sixth finds nothing, so it is ignored and the
    // step count does not fall below 0.
    QTest::newRow("five moves, six undos")
        << corridor("5411115") << "RRRLRBBBBBB" << MoveKind::Ignored << false << corridor("5111115")
        << QStringList{"wrffffw"} << QList<int>{1, 1, 0, 0} << QList<int>{};
    // The record of U, -1, is dropped by the undo and its place taken by D, which leaves -4, -2.
    // The cart goes (2, 2), (3, 2), (3, 1), back to (3, 2), then (3, 3).
    QTest::newRow("undo, then a different move")
        << QStringList{"55555", "51115", "51415", "51115", "55555"} << "RUBD" << MoveKind::Stepped << true
        << QStringList{"55555", "51115", "51115", "51115", "55555"}
        << QStringList{"wwwww", "wfffw", "wfffw", "wffdw", "wwwww"} << QList<int>{3, 3, 0, 2}
        << QList<int>{-4, -2};
    // After an undo the cart faces the way of the move just taken back. The last one undone is R,
    // so it shows "r" and not the "u" it had after loading.
    QTest::newRow("undo, then a different move, all taken back")
        << QStringList{"55555", "51115", "51415", "51115", "55555"} << "RUBDBB" << MoveKind::Stepped << false
        << QStringList{"55555", "51115", "51115", "51115", "55555"}
        << QStringList{"wwwww", "wfffw", "wfrfw", "wfffw", "wwwww"} << QList<int>{2, 2, 0, 0} << QList<int>{};
    // The cart starts at (1, 3), pushes the lower box from row 5 onto the goal in row 6, walks
    // back up and pushes the upper box from row 2 to row 1. The codes of the boxes change place
    // while the steps between leave no trace.
    QTest::newRow("up and down pushes")
        << QStringList{"555", "515", "535", "545", "515", "535", "525", "555"} << "DDUUU" << MoveKind::Pushed
        << true << QStringList{"555", "535", "515", "515", "515", "515", "545", "555"}
        << QStringList{"www", "wbw", "wuw", "wfw", "wfw", "wfw", "wBw", "www"} << QList<int>{1, 2, 1, 5}
        << QList<int>{-2, 2, -1, -1, 1};
}

void TestPuzzle::movesPushesAndUndos()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(MoveKind, last);
    QFETCH(bool, done);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, tiles);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, records);

    RecordingView view;
    Puzzle puzzle(&view);
    QCOMPARE(puzzle.loadLevel(1, level(1, board)), LoadResult::Loaded);
    const Outcome outcome = play(puzzle, script);
    QCOMPARE(outcome.kind, last);
    QCOMPARE(outcome.levelDone, done);

    const State &state = puzzle.state();
    QCOMPARE(::codes(puzzle, int(codes.size())), padded(codes, u'0'));
    const int tileRow = tiles.size() == 1 ? 1 : 0; // a corridor's tiles: its middle row
    QCOMPARE(::tiles(view, int(tileRow + tiles.size())).mid(tileRow), padded(tiles, u'?'));
    QVERIFY(view.board == state.tiles);
    QCOMPARE((QList<int>{state.cartX, state.cartY, state.coveredCount, state.stepCount}), counts);
    QCOMPARE(validRecords(state), records);
}

void TestPuzzle::reportsFollowTheBoardsChanges_data()
{
    // The text of the reports is compared line by line, so their order is part of the test.
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("before");  // played first, untold
    QTest::addColumn<QString>("command"); // the commands whose reports are compared
    QTest::addColumn<QStringList>("reports");

    // A move tells the cell the cart left, then the one it entered, then the box, then the goals
    // if they were counted, and the steps last.
    QTest::newRow("a step") << corridor("541115") << ""
                            << "R" << QStringList{"1,1 f", "2,1 r", "steps 1"};
    QTest::newRow("a push along the floor") << corridor("543115") << ""
                                            << "R" << QStringList{"1,1 f", "2,1 r", "3,1 b", "steps 1"};
    QTest::newRow("a push onto a goal")
        << corridor("54325") << ""
        << "R" << QStringList{"1,1 f", "2,1 r", "3,1 B", "goals 1/1", "steps 1"};
    QTest::newRow("a push from goal to goal is counted, the count unchanged")
        << corridor("546225") << ""
        << "R" << QStringList{"1,1 f", "2,1 r", "3,1 B", "goals 1/3", "steps 1"};
    QTest::newRow("a blocked move tells nothing") << corridor("54335") << ""
                                                  << "RL" << QStringList{};
    // The step count told is the one after the undo: two moves less one gives 1.
    QTest::newRow("a step taken back") << corridor("541115") << "RR"
                                       << "B" << QStringList{"3,1 f", "2,1 r", "steps 1"};
    // An undo tells its cells in another order than a move: the box back on the cell the cart
    // stood on, the cart on its earlier cell, and last the cell the box has left.
    QTest::newRow("a push off a goal taken back")
        << corridor("54615") << "R"
        << "B" << QStringList{"2,1 B", "1,1 r", "3,1 f", "goals 1/1", "steps 0"};
    QTest::newRow("a push along the floor taken back")
        << corridor("543115") << "R"
        << "B" << QStringList{"2,1 b", "1,1 r", "3,1 f", "steps 0"};
    QTest::newRow("nothing to take back") << corridor("541115") << "RB"
                                          << "B" << QStringList{};
    // The count a completed level starts again from is not told; the next push off a goal counts from it.
    QTest::newRow("counted from 0 after a completed level")
        << corridor("543215") << "R"
        << "CRL"
        << QStringList{"2,1 f", "3,1 r", "4,1 b", "goals -1/1", "steps 2", "3,1 g", "2,1 l", "steps 3"};
}

void TestPuzzle::reportsFollowTheBoardsChanges()
{
    QFETCH(QStringList, board);
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QStringList, reports);

    RecordingView view;
    Puzzle puzzle(&view);
    QCOMPARE(puzzle.loadLevel(1, level(1, board)), LoadResult::Loaded);
    play(puzzle, before);
    // The moves in "before" only prepare the board. Their reports are dropped, but the tiles they
    // drew stay for the comparison at the end.
    view.reports.clear();
    play(puzzle, command);
    QCOMPARE(view.reports, reports);
    QVERIFY(view.board == puzzle.state().tiles);
}

void TestPuzzle::aBoxIsPushedByItsCellOnlyBesideTheCart_data()
{
    QTest::addColumn<QList<QPoint>>("boxes");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<MoveKind>("kind");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QList<int>>("cart");

    // The cart at (3, 3) in a walled room, its one goal at (5, 3).
    const QList<int> stays{3, 3};
    QTest::newRow("box on the right, onto the goal")
        << QList<QPoint>{{4, 3}} << QPoint(4, 3) << MoveKind::Pushed << true << QList<int>{4, 3};
    QTest::newRow("box on the left") << QList<QPoint>{{2, 3}} << QPoint(2, 3) << MoveKind::Pushed << false
                                     << QList<int>{2, 3};
    QTest::newRow("box above") << QList<QPoint>{{3, 2}} << QPoint(3, 2) << MoveKind::Pushed << false
                               << QList<int>{3, 2};
    QTest::newRow("box below") << QList<QPoint>{{3, 4}} << QPoint(3, 4) << MoveKind::Pushed << false
                               << QList<int>{3, 4};
    // Blocked, not Ignored: a box does stand beside the cart, so the push is tried and fails on
    // the second box behind it.
    QTest::newRow("box that cannot move")
        << QList<QPoint>{{3, 2}, {3, 1}} << QPoint(3, 2) << MoveKind::Blocked << false << stays;
    QTest::newRow("box two cells away")
        << QList<QPoint>{{3, 1}} << QPoint(3, 1) << MoveKind::Ignored << false << stays;
    QTest::newRow("box diagonally next")
        << QList<QPoint>{{4, 4}} << QPoint(4, 4) << MoveKind::Ignored << false << stays;
    // The cell must hold a box. Pointing at free floor does not walk the cart there, although a
    // move in that direction would succeed.
    QTest::newRow("floor beside the cart")
        << QList<QPoint>{{2, 3}} << QPoint(4, 3) << MoveKind::Ignored << false << stays;
    QTest::newRow("the cart's own cell")
        << QList<QPoint>{} << QPoint(3, 3) << MoveKind::Ignored << false << stays;
    QTest::newRow("a wall") << QList<QPoint>{} << QPoint(3, 0) << MoveKind::Ignored << false << stays;
    // A point outside the board has to be turned away like any cell without a box, although it is
    // not next to the cart either.
    QTest::newRow("off the board") << QList<QPoint>{} << QPoint(-1, 3) << MoveKind::Ignored << false << stays;
}

void TestPuzzle::aBoxIsPushedByItsCellOnlyBesideTheCart()
{
    QFETCH(QList<QPoint>, boxes);
    QFETCH(QPoint, cell);
    QFETCH(MoveKind, kind);
    QFETCH(bool, done);
    QFETCH(QList<int>, cart);

    QStringList room{"5555555", "5111115", "5111115", "5114125", "5111115", "5111115", "5555555"};
    // The row comes first and the column second, the reverse of the point's order. A box may be
    // placed only on plain floor here, since the code 3 would wipe out a goal or the cart.
    for (const QPoint &box : boxes)
        room[box.y()][box.x()] = u'3';
    // Made without a view, so this also shows that the rules work with nobody listening.
    Puzzle puzzle;
    QCOMPARE(puzzle.loadLevel(1, level(1, room)), LoadResult::Loaded);
    const Outcome outcome = puzzle.pushBoxAt(cell);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.levelDone, done);
    QCOMPARE((QList<int>{puzzle.state().cartX, puzzle.state().cartY}), cart);
}

void TestPuzzle::commandsBeforeAnyLevelAreIgnored()
{
    RecordingView view;
    Puzzle puzzle(&view);
    // The lines hold level 2 only, so asking for level 1 fails and no level becomes active. The
    // commands below depend on this.
    QCOMPARE(puzzle.loadLevel(1, QStringList{"[2]", "", "545"}), LoadResult::Missing);
    QVERIFY(!puzzle.hasLevel());
    QVERIFY(puzzle.allGoalsCovered()); // no goals on an empty board, and still nothing is done
    for (const Direction direction : {Up, Down, Left, Right}) {
        const Outcome outcome = puzzle.move(direction);
        QCOMPARE(outcome.kind, MoveKind::Ignored);
        QVERIFY(!outcome.levelDone);
    }
    QCOMPARE(puzzle.undoLastMove().kind, MoveKind::Ignored);
    // The point lies directly below (0, 0), where the cart's position stands before any load, so
    // being too far away is not what gets it ignored.
    QCOMPARE(puzzle.pushBoxAt(QPoint(0, 1)).kind, MoveKind::Ignored);
    QCOMPARE(view.reports, QStringList());
    QCOMPARE(puzzle.state().level, qint16(1));
}

void TestPuzzle::aLevelOpenToTheGridsEdgeStaysInsideTheBoard_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("cart");
    QTest::addColumn<QStringList>("tiles");

    // Every move of the script runs off the board and is refused. The cart still faces up as
    // loaded, so a refused move does not even turn it.
    QTest::newRow("top left corner") << QStringList{"4111", "1111"} << "ULUL" << QList<int>{0, 0}
                                     << QStringList{"ufff", "ffff"};
    // The cart starts at column 10 with the box at 11. Two pushes bring the box to 13, the last
    // column, and the other two moves are refused with the cart at 12.
    QTest::newRow("box pushed into the right edge")
        << QStringList{"11111111114310"} << "RRRR" << QList<int>{12, 0} << QStringList{"ffffffffffffrb"};
    // From column 12 the cart goes left to 10 over Outside cells, then right to 13, where the
    // fourth R is refused. The cells it crossed are hidden again behind it.
    QTest::newRow("cart over Outside cells")
        << QStringList{"00000000000041"} << "LLRRRR" << QList<int>{13, 0} << QStringList{"............fr"};
    // Both first moves fail because the box is already on the last row. The cart then goes up to
    // row 6, which is Outside, and returns to row 8.
    QTest::newRow("bottom edge") << QStringList{"00", "00", "00", "00", "00", "00", "00", "11", "41", "31"}
                                 << "DDUUDD" << QList<int>{0, 8}
                                 << QStringList{"..", "..", "..", "..", "..", "..", "..", "ff", "df", "bf"};
    // Twelve pushes take the box from column 12 to 0 and the cart from 13 to 1. The last two of
    // the fourteen moves are refused at the left edge.
    QTest::newRow("box on the bottom row pushed sideways")
        << QStringList{"00", "00", "00", "00", "00", "00", "00", "00", "00", "00000000000034"}
        << QString(14, u'L') << QList<int>{1, 9}
        << QStringList{"..", "..", "..", "..", "..", "..", "..", "..", "..", "blffffffffffff"};
}

void TestPuzzle::aLevelOpenToTheGridsEdgeStaysInsideTheBoard()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QList<int>, cart);
    QFETCH(QStringList, tiles);

    RecordingView view;
    Puzzle puzzle(&view);
    QCOMPARE(puzzle.loadLevel(1, level(1, board)), LoadResult::Loaded);
    // The script is played, undone and played again, so both runs must end alike. There are as
    // many undos as commands, more than the moves that succeeded, and the surplus ones find an
    // empty history.
    play(puzzle, script);
    play(puzzle, QString(script.size(), u'B')); // every move taken back stays inside too
    play(puzzle, script);
    const State &state = puzzle.state();
    QCOMPARE((QList<int>{state.cartX, state.cartY}), cart);
    QCOMPARE(::tiles(view, int(tiles.size())), padded(tiles, u'?'));
    QVERIFY(view.board == state.tiles);
    for (int column = 0; column < Stride; ++column)
        QCOMPARE(state.cells[Rows * Stride + column], Outside);
    for (int row = 0; row < Rows; ++row)
        QCOMPARE(state.cells[row * Stride + Columns], Outside);
    // Off the board a cell reads as a wall, whatever the spare cells hold. They store Outside,
    // which cart and box may cross, so reading them directly would let both leave the board.
    QCOMPARE(puzzle.cell(-1, 0), Wall);
    QCOMPARE(puzzle.cell(Columns, 0), Wall);
    QCOMPARE(puzzle.cell(0, Rows), Wall);
}

void TestPuzzle::everyMoveOfALongLevelCanBeTakenBack()
{
    Puzzle puzzle;
    QCOMPARE(puzzle.loadLevel(1, level(1, corridor("5431125"))), LoadResult::Loaded);
    // Kept as a dump and not as a reference to the state, which changes with every move.
    const QStringList start = codes(puzzle, 3);
    play(puzzle, "R"); // the box onto floor, then 2500 more moves: far past the first 2001 records
    for (int move = 0; move < 1250; ++move)
        play(puzzle, "LR");
    play(puzzle, "RR"); // and the box onto its goal
    // One push, 1250 pairs of steps and two more pushes make 1 + 2500 + 2 = 2503. The box goes
    // from column 2 to 3, then to 4 and 5, where the goal is.
    QCOMPARE(puzzle.state().stepCount, qint16(2503));
    QCOMPARE(puzzle.state().coveredCount, qint16(1));
    QVERIFY(puzzle.allGoalsCovered());

    // One undo for each move. The pushes lie at both ends of the history, so the box returns to
    // column 2 only if the oldest record has survived as well.
    play(puzzle, QString(2503, u'B'));
    QCOMPARE(puzzle.state().stepCount, qint16(0));
    QCOMPARE(codes(puzzle, 3), start);
    QCOMPARE(puzzle.state().coveredCount, qint16(0));
    QCOMPARE((QList<int>{puzzle.state().cartX, puzzle.state().cartY}), (QList<int>{1, 1}));
}

void TestPuzzle::stepCountStopsAtItsLargestValue()
{
    RecordingView view;
    Puzzle puzzle(&view);
    QCOMPARE(puzzle.loadLevel(1, level(1, corridor("54115"))), LoadResult::Loaded);
    // Each pair returns the cart to column 1. The division rounds down, so the single R after the
    // loop reaches the limit exactly when it is odd, which the comparison below confirms.
    for (int move = 0; move < MostSteps / 2; ++move)
        play(puzzle, "RL");
    play(puzzle, "R");
    QCOMPARE(puzzle.state().stepCount, MostSteps);
    view.reports.clear();
    // Column 3 is free floor, so nothing on the board stops this move. It is refused because of
    // the count alone, and like other blocked moves it reports nothing.
    const Outcome refused = puzzle.move(Right);
    QCOMPARE(refused.kind, MoveKind::Blocked);
    QCOMPARE(view.reports, QStringList());
    QCOMPARE(puzzle.state().stepCount, MostSteps);
    QCOMPARE(puzzle.state().cartX, qint16(2));

    QCOMPARE(puzzle.undoLastMove().kind, MoveKind::Stepped); // the latest move is still there to take back
    QCOMPARE(puzzle.state().cartX, qint16(1));
    // The undo has made room for one record, so the same move works again and brings the count
    // back to the limit.
    QCOMPARE(puzzle.move(Right).kind, MoveKind::Stepped);
    QCOMPARE(puzzle.state().stepCount, MostSteps);
}

// Runs with a core application and no GUI, which is enough for the rules and provides the program
// directory asked for above. The moc file is included because the test class is declared in this
// source file.
QTEST_GUILESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
