// Loading a level, the move and push rules, the move history and taking moves back, each change of
// what the board shows and of its counts told to the view as it is made.
#include "box_pushing/puzzle.h"

#include "common/numbertext.h"

#include <cmath>
#include <cstdlib>

namespace kellisto {

namespace {

struct Offset {
    int dx;
    int dy;
};

constexpr Offset offsetOf(Direction direction)
{
    switch (direction) {
    case Up:
        return {0, -1};
    case Down:
        return {0, 1};
    case Left:
        return {-1, 0};
    case Right:
        break;
    }
    return {1, 0};
}

bool isBox(Cell code)
{
    return code == Box || code == BoxOnGoal;
}

bool isHeaderOf(const QString &line, qint16 level)
{
    return line.startsWith(QLatin1Char('[')) && common::leadingNumber(QStringView(line).mid(1, 2)) == level;
}

} // namespace

int levelFromAnswer(const QString &answer)
{
    const double rounded = std::nearbyint(common::leadingNumber(answer));
    return rounded >= FirstLevel && rounded <= LastLevel ? int(rounded) : 0;
}

Tile ownTile(Cell code)
{
    switch (code) {
    case Floor:
        return Tile::Floor;
    case Goal:
        return Tile::Goal;
    case Box:
        return Tile::Box;
    case BoxOnGoal:
        return Tile::BoxOnGoal;
    case Wall:
        return Tile::Wall;
    case Outside:
        break;
    }
    return Tile::Hidden;
}

Tile cartTile(Direction direction)
{
    switch (direction) {
    case Up:
        return Tile::CartUp;
    case Down:
        return Tile::CartDown;
    case Left:
        return Tile::CartLeft;
    case Right:
        break;
    }
    return Tile::CartRight;
}

Cell Puzzle::cell(int column, int row) const
{
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return Wall;
    return current.cells[row * Stride + column];
}

void Puzzle::setCell(int column, int row, Cell code)
{
    Q_ASSERT(column >= 0 && column < Columns && row >= 0 && row < Rows);
    current.cells[row * Stride + column] = code;
}

void Puzzle::show(int column, int row, Tile tile)
{
    Q_ASSERT(column >= 0 && column < Columns && row >= 0 && row < Rows);
    current.tiles[row * Columns + column] = tile;
    if (view)
        view->tileChanged(QPoint(column, row), tile);
}

void Puzzle::reportGoalCount()
{
    if (view)
        view->goalsCounted(current.coveredCount, current.goalCount);
}

void Puzzle::reportStepCount()
{
    if (view)
        view->stepsCounted(current.stepCount);
}

LoadResult Puzzle::loadLevel(qint16 level, LineSource &lines)
{
    // One line is held at a time, and reading stops as soon as the level's rows have ended.
    QString line;
    bool found = false;
    while (!found && lines.readLine(line))
        found = isHeaderOf(line, level);
    // A header with nothing after it is no level at all; the line after the header is free text.
    if (!found || !lines.readLine(line)) {
        if (!levelOnBoard)
            current.level = level;
        return LoadResult::Missing;
    }

    current.goalCount = 0;
    current.coveredCount = 0;
    current.stepCount = 0;
    for (int row = 0; row < Rows && lines.readLine(line) && line.size() >= 2; ++row)
        readRow(row, line);
    // There is no eleventh row of cells: further row lines are left unread.
    current.level = level;
    levelOnBoard = true;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            show(column, row, current.tiles[row * Columns + column]);
    reportGoalCount();
    reportStepCount();
    return LoadResult::Loaded;
}

LoadResult Puzzle::loadLevel(qint16 level, const QStringList &lines)
{
    ListLines source(lines);
    return loadLevel(level, source);
}

void Puzzle::readRow(int row, QStringView line)
{
    for (int column = 0; column < Columns; ++column) {
        Tile &tile = current.tiles[row * Columns + column];
        const QChar character = column < line.size() ? line[column] : QChar();
        switch (character.unicode()) {
        case u'0':
            setCell(column, row, Outside);
            tile = Tile::Hidden;
            break;
        case u'1':
            setCell(column, row, Floor);
            tile = Tile::Floor;
            break;
        case u'2':
            setCell(column, row, Goal);
            tile = Tile::Goal;
            ++current.goalCount;
            break;
        case u'3':
            setCell(column, row, Box);
            tile = Tile::Box;
            break;
        case u'4':
            setCell(column, row, Floor);
            tile = Tile::CartUp;
            current.cartX = qint16(column);
            current.cartY = qint16(row);
            break;
        case u'5':
            setCell(column, row, Wall);
            tile = Tile::Wall;
            break;
        case u'6':
            setCell(column, row, BoxOnGoal);
            tile = Tile::BoxOnGoal;
            ++current.goalCount;
            ++current.coveredCount;
            break;
        default: // any other character, or none, keeps the cell as it was, but shows it
            if (tile == Tile::Hidden)
                tile = Tile::Blank;
            break;
        }
    }
}

Outcome Puzzle::move(Direction direction)
{
    if (!levelOnBoard) // map.dat could not be read: there is nothing to move yet
        return {};
    const Offset step = offsetOf(direction);
    Outcome outcome = moveBy(step.dx, step.dy, direction);
    outcome.levelDone = allGoalsCovered();
    return outcome;
}

Outcome Puzzle::pushBoxAt(QPoint at)
{
    if (!isBox(cell(at.x(), at.y())))
        return {};
    const QPoint cart(current.cartX, current.cartY);
    for (const Direction direction : {Up, Down, Left, Right}) {
        const Offset step = offsetOf(direction);
        if (at == cart + QPoint(step.dx, step.dy))
            return move(direction);
    }
    return {};
}

Outcome Puzzle::moveBy(int dx, int dy, Direction direction)
{
    const int x = current.cartX;
    const int y = current.cartY;
    // Cells past the grid's edge read as walls, which also gives the cell two steps away its edge rule.
    const Cell next = cell(x + dx, y + dy);
    const Cell beyond = cell(x + 2 * dx, y + 2 * dy);
    if (next == Wall || (isBox(next) && (isBox(beyond) || beyond == Wall)))
        return {MoveKind::Blocked};
    if (current.stepCount == MostSteps) // one more move could be neither counted nor taken back
        return {MoveKind::Blocked};

    showCell(x, y);
    show(x + dx, y + dy, cartTile(direction));
    const bool push = isBox(next);
    if (push) {
        const int boxX = x + 2 * dx;
        const int boxY = y + 2 * dy;
        setCell(boxX, boxY, beyond == Goal ? BoxOnGoal : Box);
        current.coveredCount += beyond == Goal;
        showCell(boxX, boxY);
        setCell(x + dx, y + dy, next == BoxOnGoal ? Goal : Floor);
        current.coveredCount -= next == BoxOnGoal;
        if (beyond == Goal || next == BoxOnGoal)
            reportGoalCount();
    }
    current.cartX = qint16(x + dx);
    current.cartY = qint16(y + dy);
    const auto entry = qint16(direction + 1);
    record(push ? entry : qint16(-entry), push && beyond == Outside);
    reportStepCount();
    return {push ? MoveKind::Pushed : MoveKind::Stepped};
}

void Puzzle::record(qint16 entry, bool ontoOutside)
{
    const auto position = std::size_t(current.stepCount);
    if (position == current.history.size())
        current.history.push_back(entry);
    else
        current.history[position] = entry;
    if (position >= pushedOntoOutside.size())
        pushedOntoOutside.resize(current.history.size());
    pushedOntoOutside[position] = ontoOutside;
    ++current.stepCount;
}

Outcome Puzzle::undoLastMove()
{
    if (current.stepCount == 0)
        return {};
    --current.stepCount;
    const qint16 entry = current.history[std::size_t(current.stepCount)];
    const auto direction = Direction(std::abs(entry) - 1);
    Q_ASSERT(direction >= Up && direction <= Right); // every record comes from moveBy()
    const Offset step = offsetOf(direction);
    return takeBack(step.dx, step.dy, direction, entry > 0);
}

Outcome Puzzle::takeBack(int dx, int dy, Direction direction, bool pushed)
{
    const int x = current.cartX;
    const int y = current.cartY;
    const Cell under = cell(x, y);               // floor or goal: where a pulled box comes back to
    const Cell pushedBox = cell(x + dx, y + dy); // where the box the move pushed now stands
    const bool pull = pushed && isBox(pushedBox);
    if (pull) {
        setCell(x, y, under == Goal ? BoxOnGoal : Box);
        current.coveredCount += under == Goal;
    }
    showCell(x, y);
    show(x - dx, y - dy, cartTile(direction));
    if (pull) {
        // A level open to the outside gets its gap back.
        const bool ontoOutside = pushedOntoOutside[std::size_t(current.stepCount)];
        setCell(x + dx, y + dy, pushedBox == BoxOnGoal ? Goal : ontoOutside ? Outside : Floor);
        current.coveredCount -= pushedBox == BoxOnGoal;
        showCell(x + dx, y + dy);
        if (under == Goal || pushedBox == BoxOnGoal)
            reportGoalCount();
    }
    current.cartX = qint16(x - dx);
    current.cartY = qint16(y - dy);
    reportStepCount();
    return {pull ? MoveKind::Pushed : MoveKind::Stepped};
}

} // namespace kellisto
