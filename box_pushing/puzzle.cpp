// Loading a level, the move and push rules, the move history and taking moves back.
#include "puzzle.h"

#include "common/numbertext.h"

#include <cmath>
#include <cstdlib>

namespace kellisto {

namespace {

struct Offset {
    qint16 dx;
    qint16 dy;
};

constexpr Offset offsetOf(qint16 movedir)
{
    switch (movedir) {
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
    if (column < 0 || column > fields.LastColumn || row < 0 || row > fields.LastRow)
        return Wall;
    return fields.Board[row * Stride + column];
}

void Puzzle::setCell(int column, int row, qint16 code)
{
    Q_ASSERT(column >= 0 && column < Columns && row >= 0 && row < Rows);
    fields.Board[row * Stride + column] = code;
}

void Puzzle::draw(int column, int row, Picture picture, Outcome &outcome)
{
    Q_ASSERT(column >= 0 && column < Columns && row >= 0 && row < Rows);
    const int index = row * Columns + column;
    // An image that gets a picture is shown; an Outside cell the cart leaves goes back to nothing.
    fields.Image1[index] = {picture, picture != NoPicture};
    outcome.changedCells.append(index);
}

LoadResult Puzzle::LoadLevel(qint16 level, LineSource &lines)
{
    // One line is held at a time, and reading stops as soon as the level's rows have ended.
    QString line;
    bool found = false;
    while (!found && lines.readLine(line))
        found = isHeaderOf(line, level);
    // A header with nothing after it is no level at all; the line after the header is free text.
    if (!found || !lines.readLine(line)) {
        if (!levelOnBoard)
            fields.Level = level;
        return LoadResult::Missing;
    }

    fields.GoalCount = 0;
    fields.CoveredCount = 0;
    fields.StepCount = 0;
    for (int row = 0; row < Rows && lines.readLine(line) && line.size() >= 2; ++row)
        readRow(row, line);
    // There is no eleventh row of cells: further row lines are left unread.
    fields.Level = level;
    levelOnBoard = true;
    return LoadResult::Loaded;
}

LoadResult Puzzle::LoadLevel(qint16 level, const QStringList &lines)
{
    ListLines source(lines);
    return LoadLevel(level, source);
}

void Puzzle::readRow(int row, QStringView line)
{
    for (int column = 0; column < Columns; ++column) {
        CellImage &image = fields.Image1[row * Columns + column];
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
            ++fields.GoalCount;
            break;
        case u'3':
            setCell(column, row, Box);
            image.picture = BoxTile;
            break;
        case u'4':
            setCell(column, row, Floor);
            image.picture = CartUp;
            fields.CartX = qint16(column);
            fields.CartY = qint16(row);
            break;
        case u'5':
            setCell(column, row, Wall);
            image.picture = WallTile;
            break;
        case u'6':
            setCell(column, row, BoxOnGoal);
            image.picture = BoxOnGoalTile;
            ++fields.GoalCount;
            ++fields.CoveredCount;
            break;
        default: // any other character, or none, keeps the cell as it was
            break;
        }
    }
}

Outcome Puzzle::move(Direction movedir)
{
    const Offset step = offsetOf(movedir);
    // Cells past the grid's edge read as walls, which also gives the cell two steps away its edge rule.
    fields.NextCell = cell(fields.CartX + step.dx, fields.CartY + step.dy);
    fields.BeyondCell = cell(fields.CartX + 2 * step.dx, fields.CartY + 2 * step.dy);
    return motion(step.dx, step.dy, movedir);
}

Outcome Puzzle::motion(qint16 dx, qint16 dy, qint16 movedir)
{
    Outcome outcome;
    if (fields.NextCell == Wall)
        return outcome;
    if (isBox(fields.NextCell) && (isBox(fields.BeyondCell) || fields.BeyondCell == Wall))
        return outcome;
    if (fields.StepCount == MostSteps) // one more move could be neither counted nor taken back
        return outcome;

    const int x = fields.CartX;
    const int y = fields.CartY;
    draw(x, y, ownPicture(cell(x, y)), outcome);
    draw(x + dx, y + dy, Picture(movedir), outcome);
    qint16 push = -1;
    if (isBox(fields.NextCell)) {
        const int boxX = x + 2 * dx;
        const int boxY = y + 2 * dy;
        if (fields.BeyondCell == Goal) {
            draw(boxX, boxY, BoxOnGoalTile, outcome);
            setCell(boxX, boxY, BoxOnGoal);
            ++fields.CoveredCount;
            outcome.goalLabelSet = true;
        } else {
            draw(boxX, boxY, BoxTile, outcome);
            setCell(boxX, boxY, Box);
        }
        if (fields.NextCell == BoxOnGoal) {
            setCell(x + dx, y + dy, Goal);
            --fields.CoveredCount;
            outcome.goalLabelSet = true;
        } else {
            setCell(x + dx, y + dy, Floor);
        }
        push = 1;
    }
    fields.CartX = qint16(x + dx);
    fields.CartY = qint16(y + dy);
    record(qint16(push * (movedir + 1)), push > 0 && fields.BeyondCell == Outside);
    outcome.kind = push > 0 ? MoveKind::Pushed : MoveKind::Stepped;
    return outcome;
}

void Puzzle::record(qint16 entry, bool ontoOutside)
{
    const auto position = std::size_t(fields.StepCount);
    if (position == fields.History.size())
        fields.History.push_back(entry);
    else
        fields.History[position] = entry;
    if (position >= pushedOntoOutside.size())
        pushedOntoOutside.resize(fields.History.size());
    pushedOntoOutside[position] = ontoOutside;
    ++fields.StepCount;
}

Outcome Puzzle::UndoLastMove()
{
    if (fields.StepCount == 0)
        return {};
    --fields.StepCount;
    fields.UndoEntry = fields.History[std::size_t(fields.StepCount)];
    const auto movedir = qint16(std::abs(fields.UndoEntry) - 1);
    Q_ASSERT(movedir >= Up && movedir <= Right); // every record comes from motion()
    const Offset step = offsetOf(movedir);
    return back_track(step.dx, step.dy, movedir);
}

Outcome Puzzle::back_track(qint16 dx, qint16 dy, qint16 movedir)
{
    Outcome outcome;
    outcome.kind = MoveKind::Stepped;
    const int x = fields.CartX;
    const int y = fields.CartY;
    const bool onGoal = cell(x, y) == Goal;
    draw(x, y, ownPicture(cell(x, y)), outcome);
    draw(x - dx, y - dy, Picture(movedir), outcome);
    fields.NextCell = cell(x + dx, y + dy);
    if (fields.UndoEntry > 0 && isBox(fields.NextCell)) {
        if (onGoal) {
            draw(x, y, BoxOnGoalTile, outcome);
            setCell(x, y, BoxOnGoal);
            ++fields.CoveredCount;
        } else {
            draw(x, y, BoxTile, outcome);
            setCell(x, y, Box);
        }
        if (fields.NextCell == Box && pushedOntoOutside[std::size_t(fields.StepCount)]) {
            draw(x + dx, y + dy, NoPicture, outcome); // a level open to the outside gets its gap back
            setCell(x + dx, y + dy, Outside);
        } else if (fields.NextCell == Box) {
            draw(x + dx, y + dy, FloorTile, outcome);
            setCell(x + dx, y + dy, Floor);
        } else {
            draw(x + dx, y + dy, GoalTile, outcome);
            setCell(x + dx, y + dy, Goal);
            --fields.CoveredCount;
        }
        outcome.goalLabelSet = onGoal || fields.NextCell == BoxOnGoal;
        outcome.kind = MoveKind::Pushed;
    }
    fields.CartX = qint16(x - dx);
    fields.CartY = qint16(y - dy);
    return outcome;
}

} // namespace kellisto
