// Breadth-first search over pushes. A position is the sorted box cells plus the smallest cell the cart
// can reach, so walks between pushes cost nothing; boxes never go to cells from which no goal can be
// reached by pushing.
#include "box_pushing/tests/solver.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace kellisto::testing {

namespace {

// Opposite directions sit side by side, so direction ^ 1 turns one into the other: 0 and 1 are Up
// and Down, 2 and 3 are Left and Right. solve() relies on this to find the cell behind a box.
constexpr std::array<int, 4> Dx{0, 0, -1, 1}; // in the order of Direction
constexpr std::array<int, 4> Dy{-1, 1, 0, 0};

struct Grid {
    std::array<bool, CellCount> wall{};
    std::array<bool, CellCount> goal{};
    std::array<bool, CellCount> live{}; // a box here can still be pushed onto some goal

    // Gives -1 off the board. The column is checked by itself because cell 13 plus one would
    // otherwise be 14, the start of the next row.
    int step(int cell, int direction) const
    {
        const int x = cell % Columns + Dx[direction];
        const int y = cell / Columns + Dy[direction];
        return x < 0 || x >= Columns || y < 0 || y >= Rows ? -1 : y * Columns + x;
    }
    // Takes the -1 of step() as closed, so callers can test a step's result before indexing with
    // it.
    bool open(int cell) const { return cell >= 0 && !wall[cell]; }
};

using Boxes = std::vector<int>; // sorted

struct Position {
    Boxes boxes;
    int cart; // smallest reachable cell
};

// Up to seven boxes and the cart's region, a byte each.
using Key = quint64;

// Adding 1 keeps each byte between 1 and 140, so no key is 0. The boxes must be sorted, or one
// position would get several keys. Cart region 16 with a box on 17 gives 17 * 256 + 18 = 4370.
Key keyOf(const Boxes &boxes, int cart)
{
    Key key = Key(cart) + 1;
    for (const int box : boxes)
        key = key << 8 | Key(box + 1);
    return key;
}

// Cells the cart can walk to, and the cell it came from for each (for paths).
std::array<int, CellCount> walk(const Grid &grid, const Boxes &boxes, int from)
{
    std::array<int, CellCount> came;
    // -2 marks a cell not reached and -1 the start of the walk.
    came.fill(-2);
    std::array<bool, CellCount> blocked{};
    for (const int box : boxes)
        blocked[box] = true;
    std::array<int, CellCount> queue;
    int head = 0;
    int tail = 0;
    queue[tail++] = from;
    came[from] = -1;
    while (head < tail) {
        const int cell = queue[head++];
        for (int direction = 0; direction < 4; ++direction) {
            const int next = grid.step(cell, direction);
            if (grid.open(next) && !blocked[next] && came[next] == -2) {
                came[next] = cell;
                queue[tail++] = next;
            }
        }
    }
    return came;
}

// Gives every cart cell of one region the same name, so positions that differ only by a walk count
// as one.
int smallestReachable(const std::array<int, CellCount> &came)
{
    for (int cell = 0; cell < CellCount; ++cell)
        if (came[cell] != -2)
            return cell;
    return -1;
}

// Works backwards from the goals and ignores other boxes, so it rules out only cells that are
// hopeless even on an empty board. From a goal on 17, a box on 18 is live if 18 and 19 are open:
// the cart on 19 pushes it left.
void markLiveCells(Grid &grid)
{
    std::deque<int> queue;
    for (int cell = 0; cell < CellCount; ++cell)
        if (grid.goal[cell]) {
            grid.live[cell] = true;
            queue.push_back(cell);
        }
    while (!queue.empty()) { // pull boxes away from the goals
        const int cell = queue.front();
        queue.pop_front();
        for (int direction = 0; direction < 4; ++direction) {
            const int box = grid.step(cell, direction);
            const int cart = box < 0 ? -1 : grid.step(box, direction);
            if (grid.open(box) && grid.open(cart) && !grid.live[box]) {
                grid.live[box] = true;
                queue.push_back(box);
            }
        }
    }
}

// Follows came back from the target, hence the prepending. The target must have been reached by
// that walk; the start itself gives an empty path.
QList<Direction> pathTo(const std::array<int, CellCount> &came, const Grid &grid, int target)
{
    QList<Direction> path;
    for (int cell = target; came[cell] != -1; cell = came[cell])
        for (int direction = 0; direction < 4; ++direction)
            if (grid.step(came[cell], direction) == cell)
                path.prepend(Direction(direction));
    return path;
}

struct Push {
    Key parent = 0;
    int box = -1; // -1: the start, which has no parent
    int direction = -1;
};

} // namespace

Solution solve(const QStringList &rows)
{
    Grid grid;
    Boxes start;
    int cart = -1;
    for (int cell = 0; cell < CellCount; ++cell) {
        const QChar c = rows[cell / Columns][cell % Columns];
        // Outside counts as wall here, so no walk or push leaves through a gap.
        grid.wall[cell] = c == u'5' || c == u'0';
        grid.goal[cell] = c == u'2' || c == u'6';
        if (c == u'3' || c == u'6')
            start.push_back(cell);
        if (c == u'4')
            cart = cell;
    }
    Q_ASSERT(start.size() <= 7); // the key holds seven boxes
    markLiveCells(grid);

    Solution solution;
    const int region = smallestReachable(walk(grid, start, cart));
    QHash<Key, Push> seen{{keyOf(start, region), Push{{}, -1, -1}}};
    std::deque<Position> queue{{start, region}};
    Key done = 0;
    while (!queue.empty() && !done) {
        const Position position = queue.front();
        queue.pop_front();
        const Key key = keyOf(position.boxes, position.cart);
        const auto reach = walk(grid, position.boxes, position.cart);
        for (std::size_t i = 0; i < position.boxes.size() && !done; ++i) {
            const int box = position.boxes[i];
            for (int direction = 0; direction < 4; ++direction) {
                const int behind = grid.step(box, direction ^ 1);
                const int target = grid.step(box, direction);
                // The order matters: behind and target may be -1 and must be ruled out before they
                // index an array.
                if (behind < 0 || reach[behind] == -2 || !grid.open(target) || !grid.live[target] ||
                    std::binary_search(position.boxes.begin(), position.boxes.end(), target))
                    continue;
                Boxes moved = position.boxes;
                moved[i] = target;
                std::sort(moved.begin(), moved.end());
                // After the push the cart stands where the box was.
                const int region = smallestReachable(walk(grid, moved, box));
                const Key next = keyOf(moved, region);
                // Positions are queued in order of pushes, so the first way found to reach one
                // already uses the fewest.
                if (seen.contains(next))
                    continue;
                seen.insert(next, Push{key, box, direction});
                queue.push_back({moved, region});
                if (std::all_of(moved.begin(), moved.end(), [&](int cell) { return grid.goal[cell]; })) {
                    done = next;
                    break;
                }
            }
        }
    }
    solution.positions = seen.size();
    if (!done)
        return solution;

    QList<Push> pushes;
    // The start's record has box -1, which ends the trace back.
    for (Key key = done; seen.value(key).box >= 0; key = seen.value(key).parent)
        pushes.prepend(seen.value(key));
    Boxes boxes = start;
    // The search kept only regions, so the real cart cell is followed again from the start to get
    // the walks.
    for (const Push &push : pushes) { // walk to each push, then push
        const auto came = walk(grid, boxes, cart);
        solution.moves += pathTo(came, grid, grid.step(push.box, push.direction ^ 1));
        solution.moves += Direction(push.direction);
        *std::find(boxes.begin(), boxes.end(), push.box) = grid.step(push.box, push.direction);
        std::sort(boxes.begin(), boxes.end());
        cart = push.box;
    }
    solution.solved = true;
    solution.pushes = int(pushes.size());
    return solution;
}

} // namespace kellisto::testing
