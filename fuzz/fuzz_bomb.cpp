// A scripted player for the mine-clearing rules. The input is a stream of commands: presses with any
// button on any cell (also off the field, far off it either way), left presses on free cells still
// closed, PLAY, the two label clicks, the three levels and clock ticks; while a box is up, only what
// can still come under it: a tick, the box's answer, or the window's close. The random source plays
// back values taken from the input too. After every command the open count must equal the open cells,
// the view must have been shown it, and the mines must stay where the last new field laid them; a box
// comes only when none is up, the loss box over a lost field with one beep before it and one after its
// answer, the win box with every free cell open and the clock stopped; and once the program has ended
// or the window closed, nothing more is shown, whatever still arrives.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "bomb/minefield.h"

#include <limits>
#include <optional>
#include <vector>

using namespace bomb;

namespace {

enum class Box { Loss, Win };

// Shows nothing; remembers the open count it was last shown, the clock, the beeps and the box up.
class SilentView final : public FieldView {
public:
    int shownOpenCount = -1;
    bool clockRunning = false;
    int beeps = 0;
    std::optional<Box> openBox;
    bool ended = false; // the program ended, or the window closed: nothing may be shown any more

    void fieldCleared() override { shown(); }
    void fieldLaid() override { shown(); }
    void pressAccepted(QPoint) override { shown(); }
    void cellOpened(QPoint, int) override { shown(); }
    void flagSet(QPoint) override { shown(); }
    void flagTaken(QPoint) override { shown(); }
    void showOpenCount(int count) override
    {
        shown();
        shownOpenCount = count;
    }
    void showSeconds(int) override { shown(); }
    void startClock() override
    {
        shown();
        clockRunning = true;
    }
    void stopClock() override
    {
        shown();
        clockRunning = false;
    }
    void beep() override
    {
        shown();
        ++beeps;
    }
    void fatalMineMarked(QPoint) override { shown(); }
    void fatalMineCleared() override { shown(); }
    void announceLoss() override { box(Box::Loss); }
    void announceWin() override { box(Box::Win); }
    void endProgram() override
    {
        shown();
        ended = true;
    }

private:
    void shown() const { FUZZ_CHECK(!ended); }
    void box(Box which)
    {
        shown();
        FUZZ_CHECK(!openBox); // a box holds every press that could bring up another
        openBox = which;
    }
};

std::vector<int> minesOf(const State &state)
{
    std::vector<int> mines;
    for (int row = 0; row < state.rowCount; ++row)
        for (int col = 0; col < state.colCount; ++col)
            if (state.value(col, row) == Mine)
                mines.push_back(row * GridStride + col);
    return mines;
}

int openCells(const State &state)
{
    int open = 0;
    for (int row = 0; row < state.rowCount; ++row)
        for (int col = 0; col < state.colCount; ++col)
            open += state.cellState(col, row) == CellState::Opened;
    return open;
}

void check(const Minefield &game, const SilentView &view, const std::vector<int> &mines)
{
    const State &state = game.state();
    const int open = openCells(state);
    FUZZ_CHECK(state.openCount == open);
    FUZZ_CHECK(view.shownOpenCount == open);
    FUZZ_CHECK(minesOf(state) == mines);
    FUZZ_CHECK(int(mines.size()) == state.mineCount);
    if (view.ended) {
        FUZZ_CHECK(game.phase() == Phase::Ended);
        return;
    }
    FUZZ_CHECK(game.phase() == (view.openBox == Box::Loss  ? Phase::AnnouncingLoss
                                : view.openBox == Box::Win ? Phase::AnnouncingWin
                                                           : Phase::Playing));
    if (view.openBox == Box::Loss) {
        const QPoint pressed = state.clickedCell;
        FUZZ_CHECK(state.gameOver);
        FUZZ_CHECK(state.value(pressed.x(), pressed.y()) == Mine);
        FUZZ_CHECK(state.cellState(pressed.x(), pressed.y()) == CellState::Opened);
    } else if (view.openBox == Box::Win) {
        FUZZ_CHECK(!state.gameOver);
        FUZZ_CHECK(open == state.colCount * state.rowCount - state.mineCount);
        FUZZ_CHECK(!view.clockRunning);
    }
}

// A column or row: mostly on or just past the largest field, now and then far off it either way.
int coordinate(fuzz::Input &input)
{
    switch (input.below(16)) {
    case 0:
        return input.byte() & 1 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    case 1:
        return -1 - input.byte();
    default:
        return input.below(32); // every column and row of every level, and a few past the widest
    }
}

void press(Minefield &game, SilentView &view, Button button, QPoint cell)
{
    const int beeps = view.beeps;
    game.pressCell(button, cell);
    if (view.openBox == Box::Loss)
        FUZZ_CHECK(view.beeps == beeps + 1); // the second comes with the box's answer
    else
        FUZZ_CHECK(view.beeps == beeps);
}

// A free cell still closed, the `pick`-th of them from the top-left, as a player who knows the field
// would press it: without such presses a field is seldom won. (-1, -1) when there is none.
QPoint closedFreeCell(const State &state, int pick)
{
    std::vector<QPoint> cells;
    for (int row = 0; row < state.rowCount; ++row)
        for (int col = 0; col < state.colCount; ++col)
            if (state.value(col, row) != Mine && state.cellState(col, row) == CellState::Closed)
                cells.push_back(QPoint(col, row));
    return cells.empty() ? QPoint(-1, -1) : cells[size_t(pick) % cells.size()];
}

// A command of the window with no box up; true when it laid a new field.
bool command(Minefield &game, SilentView &view, fuzz::Input &input)
{
    switch (input.below(12)) {
    case 0:
        game.playClicked();
        return true;
    case 1:
        game.openCountClicked();
        return true;
    case 2:
        game.secondsClicked();
        return true;
    case 3:
        game.chooseLevel(Level(input.below(3)));
        return true;
    case 4:
        game.clockTicked();
        return false;
    case 5:
    case 6:
        press(game, view, Button::Left, closedFreeCell(game.state(), input.byte()));
        return false;
    default: {
        // Six entries, as the seed corpus was written for; the last two stand for any other button.
        static constexpr Button Buttons[] = {Button::Left,   Button::Left, Button::Right,
                                             Button::Middle, Button::None, Button::None};
        const Button button = Buttons[input.below(6)];
        const int col = coordinate(input);
        const int row = coordinate(input);
        press(game, view, button, QPoint(col, row));
        return false;
    }
    }
}

// What can come while a box is up: a tick, the answer, or the window's close.
void underTheBox(Minefield &game, SilentView &view, fuzz::Input &input)
{
    switch (input.below(8)) {
    case 0:
        game.clockTicked();
        break;
    case 1:
        game.end();
        view.ended = true;
        view.openBox.reset(); // the box went with the window, unanswered
        break;
    default: {
        const Box box = *view.openBox;
        view.openBox.reset();
        const int beeps = view.beeps;
        if (box == Box::Loss) {
            game.lossAnnounced();
            FUZZ_CHECK(view.beeps == beeps + 1);
        } else {
            const bool playAgain = input.below(4) != 0;
            game.winAnswered(playAgain);
            FUZZ_CHECK(view.ended == !playAgain);
        }
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    auto random = fuzz::scriptedRandom(input, 64);
    SilentView view;
    Minefield game(view, random);
    game.load();
    game.layFirstField();
    std::vector<int> mines = minesOf(game.state());
    check(game, view, mines);

    while (!input.empty()) {
        if (!view.ended && view.openBox)
            underTheBox(game, view, input);
        else if (command(game, view, input) && !view.ended) // once ended, the mines stay too
            mines = minesOf(game.state());
        check(game, view, mines);
    }
    return 0;
}
