// A scripted player for the mine-clearing rules. The input is a stream of commands: presses with any
// button at any position (also off the field, huge or not a number), PLAY, the two label clicks, the
// three levels, clock ticks, and the answers to the loss and win boxes; the random source plays back
// values taken from the input too, and now and then a command runs from inside a box. After every
// command the open count must equal the open cells, the label must show it, and the mines must stay
// where the last new field laid them.
#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzrandom.h"

#include "bomb/fieldsurface.h"
#include "bomb/minefield.h"

#include "common/numbertext.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace bomb;

namespace {

// Shows nothing; remembers the open-count label and answers the boxes from the input.
class SilentView final : public FieldView {
public:
    explicit SilentView(fuzz::Input &input) : input(input) {}

    QString openCountText;
    bool ended = false;

    void clearSurface() override {}
    void drawRaisedCell(int, int) override {}
    void drawOpenedCell(int, int, const QString &, QRgb) override {}
    void drawFlagMark(int, int, QRgb) override {}
    void showOpenCount(const QString &text) override { openCountText = text; }
    void showSeconds(const QString &) override {}
    void startClock() override {}
    void stopClock() override {}
    void beep() override {}
    void loadMinePicture() override {}
    void showMinePicture(int, int) override {}
    void hideMinePicture() override {}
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
    FUZZ_CHECK(view.openCountText == common::paddedNumber(open));
    FUZZ_CHECK(minesOf(state) == mines);
    FUZZ_CHECK(int(mines.size()) == state.mineCount);
}

double coordinate(fuzz::Input &input)
{
    switch (input.below(16)) {
    case 0:
        return std::numeric_limits<double>::quiet_NaN();
    case 1:
        return input.byte() & 1 ? std::numeric_limits<double>::infinity() : -1e300;
    case 2:
        return -double(input.byte());
    default:
        return input.byte() * 3 + input.below(3) / 2.0; // 0 to 766: the whole window and past it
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
            const double x = coordinate(input);
            const double y = coordinate(input);
            // Mapped to a cell as the window maps a press, so that the mapping meets every position too.
            const State &state = game.state();
            if (const std::optional<QPoint> cell = cellAt(QPointF(x, y), state.colCount, state.rowCount))
                game.pressCell(button, *cell);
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
