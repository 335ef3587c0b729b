// A scripted player for the mine-clearing rules. The input is a stream of commands: presses with any
// button on any cell (also off the field, far off it either way), PLAY, the two label clicks, the
// three levels, clock ticks, and the answers to the loss and win boxes; the random source plays back
// values taken from the input too, and now and then a command runs from inside a box. After every
// command the open count must equal the open cells, the view must have been shown it, and the mines
// must stay where the last new field laid them.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "bomb/minefield.h"

#include <functional>
#include <limits>
#include <vector>

using namespace bomb;

namespace {

// Shows nothing; remembers the open count it was last shown and answers the boxes from the input.
class SilentView final : public FieldView {
public:
    explicit SilentView(fuzz::Input &input) : input(input) {}

    int shownOpenCount = -1;
    bool ended = false;

    void fieldCleared() override {}
    void fieldLaid() override {}
    void pressAccepted(QPoint) override {}
    void cellOpened(QPoint, int) override {}
    void flagSet(QPoint) override {}
    void flagTaken(QPoint) override {}
    void showOpenCount(int count) override { shownOpenCount = count; }
    void showSeconds(int) override {}
    void startClock() override {}
    void stopClock() override {}
    void beep() override {}
    void fatalMineMarked(QPoint) override {}
    void fatalMineCleared() override {}
    bool announceLoss() override { return goesOn(); }
    bool announceWin() override { return goesOn(); }

    // One more command, run from inside a box as a nested event would be.
    std::function<void()> whileBoxShown;

private:
    bool goesOn()
    {
        switch (input.below(8)) {
        case 0:
            ended = true; // the program ends from inside the box
            break;
        case 1:
            if (whileBoxShown && !inBox) {
                inBox = true;
                whileBoxShown();
                inBox = false;
            }
            break;
        default:
            break;
        }
        return !ended;
    }
    fuzz::Input &input;
    bool inBox = false;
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

void check(const State &state, const SilentView &view, const std::vector<int> &mines)
{
    int open = 0;
    for (int row = 0; row < state.rowCount; ++row)
        for (int col = 0; col < state.colCount; ++col)
            open += state.cellState(col, row) == CellState::Opened;
    FUZZ_CHECK(state.openCount == open);
    FUZZ_CHECK(view.shownOpenCount == open);
    FUZZ_CHECK(minesOf(state) == mines);
    FUZZ_CHECK(int(mines.size()) == state.mineCount);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    auto random = fuzz::scriptedRandom(input, 64);
    SilentView view(input);
    Minefield game(view, random);
    game.load();
    game.layFirstField();
    std::vector<int> mines = minesOf(game.state());
    check(game.state(), view, mines);

    quint64 fields = 0; // new fields laid, nested ones included
    const auto command = [&] {
        bool newField = true;
        switch (input.below(10)) {
        case 0:
            game.playClicked();
            break;
        case 1:
            game.openCountClicked();
            break;
        case 2:
            game.secondsClicked();
            break;
        case 3:
            game.chooseLevel(Level(input.below(3)));
            break;
        case 4:
            game.clockTicked();
            newField = false;
            break;
        default: {
            // Six entries, as the seed corpus was written for; the last two stand for any other button.
            static constexpr Button Buttons[] = {Button::Left,   Button::Left, Button::Right,
                                                 Button::Middle, Button::None, Button::None};
            const Button button = Buttons[input.below(6)];
            const int col = coordinate(input);
            const int row = coordinate(input);
            game.pressCell(button, QPoint(col, row));
            newField = false;
            break;
        }
        }
        fields += newField;
    };
    view.whileBoxShown = command;

    while (!input.empty() && !view.ended) {
        const quint64 before = fields;
        command();
        if (view.ended)
            break; // the program ended inside a box: the game unwound and nothing more happens
        if (fields != before)
            mines = minesOf(game.state());
        check(game.state(), view, mines);
    }
    return 0;
}
