// Loading a level, the move and push rules, the move history and taking moves back.
#include "box_pushing/puzzle.h"

#include "common/numbertext.h"

#include <cmath>
#include <cstdlib>

namespace kellisto {

namespace {

struct Offset {
    qint16 dx;
    qint16 dy;
};

constexpr Offset offsetOf(qint16 direction)
{
    switch (direction) {
    case Up:
        return {0, -1};
    case Down:
        return {0, 1};
    case Left:
        return {-1, 0};
    default:
        return {1, 0};
    }
}

bool isBox(qint16 code)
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

Picture ownPicture(qint16 code)
{
    return code >= Floor && code <= Wall ? Picture(code + 3) : NoPicture;
}

qint16 Puzzle::cell(int column, int row) const
{
    if (column < 0 || column > current.lastColumn || row < 0 || row > current.lastRow)
        return Wall;
    return current.cells[row * Stride + column];
}

void Puzzle::setCell(int column, int row, qint16 code)
{
    Q_ASSERT(column >= 0 && column < Columns && row >= 0 && row < Rows);
    current.cells[row * Stride + column] = code;
}

void Puzzle::draw(int column, int row, Picture picture, Outcome &outcome)
{
    Q_ASSERT(column >= 0 && column < Columns && row >= 0 && row < Rows);
    const int index = row * Columns + column;
    // An image that gets a picture is shown; an Outside cell the cart leaves goes back to nothing.
    current.cellPictures[index] = {picture, picture != NoPicture};
    outcome.changedCells.append(index);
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
        CellImage &image = current.cellPictures[row * Columns + column];
        image.shown = true;
        const QChar character = column < line.size() ? line[column] : QChar();
        switch (character.unicode()) {
        case u'0':
            setCell(column, row, Outside);
            image = {NoPicture, false};
            break;
        case u'1':
            setCell(column, row, Floor);
            image.picture = FloorTile;
            break;
        case u'2':
            setCell(column, row, Goal);
            image.picture = GoalTile;
            ++current.goalCount;
            break;
        case u'3':
            setCell(column, row, Box);
            image.picture = BoxTile;
            break;
        case u'4':
            setCell(column, row, Floor);
            image.picture = CartUp;
            current.cartX = qint16(column);
            current.cartY = qint16(row);
            break;
        case u'5':
            setCell(column, row, Wall);
            image.picture = WallTile;
            break;
        case u'6':
            setCell(column, row, BoxOnGoal);
            image.picture = BoxOnGoalTile;
            ++current.goalCount;
            ++current.coveredCount;
            break;
        default: // any other character, or none, keeps the cell as it was
            break;
        }
    }
}

Outcome Puzzle::move(Direction direction)
{
    const Offset step = offsetOf(direction);
    // Cells past the grid's edge read as walls, which also gives the cell two steps away its edge rule.
    current.nextCell = cell(current.cartX + step.dx, current.cartY + step.dy);
    current.beyondCell = cell(current.cartX + 2 * step.dx, current.cartY + 2 * step.dy);
    return moveBy(step.dx, step.dy, direction);
}

Outcome Puzzle::moveBy(qint16 dx, qint16 dy, qint16 direction)
{
    Outcome outcome;
    if (current.nextCell == Wall)
        return outcome;
    if (isBox(current.nextCell) && (isBox(current.beyondCell) || current.beyondCell == Wall))
        return outcome;
    if (current.stepCount == MostSteps) // one more move could be neither counted nor taken back
        return outcome;

    const int x = current.cartX;
    const int y = current.cartY;
    draw(x, y, ownPicture(cell(x, y)), outcome);
    draw(x + dx, y + dy, Picture(direction), outcome);
    qint16 push = -1;
    if (isBox(current.nextCell)) {
        const int boxX = x + 2 * dx;
        const int boxY = y + 2 * dy;
        if (current.beyondCell == Goal) {
            draw(boxX, boxY, BoxOnGoalTile, outcome);
            setCell(boxX, boxY, BoxOnGoal);
            ++current.coveredCount;
            outcome.goalLabelSet = true;
        } else {
            draw(boxX, boxY, BoxTile, outcome);
            setCell(boxX, boxY, Box);
        }
        if (current.nextCell == BoxOnGoal) {
            setCell(x + dx, y + dy, Goal);
            --current.coveredCount;
            outcome.goalLabelSet = true;
        } else {
            setCell(x + dx, y + dy, Floor);
        }
        push = 1;
    }
    current.cartX = qint16(x + dx);
    current.cartY = qint16(y + dy);
    record(qint16(push * (direction + 1)), push > 0 && current.beyondCell == Outside);
    outcome.kind = push > 0 ? MoveKind::Pushed : MoveKind::Stepped;
    return outcome;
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
    current.undoEntry = current.history[std::size_t(current.stepCount)];
    const auto direction = qint16(std::abs(current.undoEntry) - 1);
    Q_ASSERT(direction >= Up && direction <= Right); // every record comes from moveBy()
    const Offset step = offsetOf(direction);
    return takeBack(step.dx, step.dy, direction);
}

Outcome Puzzle::takeBack(qint16 dx, qint16 dy, qint16 direction)
{
    Outcome outcome;
    outcome.kind = MoveKind::Stepped;
    const int x = current.cartX;
    const int y = current.cartY;
    const bool onGoal = cell(x, y) == Goal;
    draw(x, y, ownPicture(cell(x, y)), outcome);
    draw(x - dx, y - dy, Picture(direction), outcome);
    current.nextCell = cell(x + dx, y + dy);
    if (current.undoEntry > 0 && isBox(current.nextCell)) {
        if (onGoal) {
            draw(x, y, BoxOnGoalTile, outcome);
            setCell(x, y, BoxOnGoal);
            ++current.coveredCount;
        } else {
            draw(x, y, BoxTile, outcome);
            setCell(x, y, Box);
        }
        if (current.nextCell == Box && pushedOntoOutside[std::size_t(current.stepCount)]) {
            draw(x + dx, y + dy, NoPicture, outcome); // a level open to the outside gets its gap back
            setCell(x + dx, y + dy, Outside);
        } else if (current.nextCell == Box) {
            draw(x + dx, y + dy, FloorTile, outcome);
            setCell(x + dx, y + dy, Floor);
        } else {
            draw(x + dx, y + dy, GoalTile, outcome);
            setCell(x + dx, y + dy, Goal);
            --current.coveredCount;
        }
        outcome.goalLabelSet = onGoal || current.nextCell == BoxOnGoal;
        outcome.kind = MoveKind::Pushed;
    }
    current.cartX = qint16(x - dx);
    current.cartY = qint16(y - dy);
    return outcome;
}

} // namespace kellisto
