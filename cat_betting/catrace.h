// The cat race itself: the betting table (bankroll, four bets and four odds), the odds draw, bets of
// 100, the race with its random spurts, the payout, the reset for the next race and the quit verdict.
// No widgets, clocks or dialogs here. The game keeps the table in its State and shows every change of
// it through TableView at once, so the window only ever shows the game's numbers and never holds any
// of its own.
#pragma once

#include "common/dialogs.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace common {
class RandomSource;
}

namespace mirabow {

inline constexpr int CatCount = 4;
inline constexpr double StartingBankroll = 2000;
inline constexpr double Stake = 100;
inline constexpr double StepWait = 0.01;  // before every step of the race
inline constexpr double ResultWait = 0.3; // between the finish and the winner's message
inline constexpr int ShortestStep = 30;   // twips; a step is 30 to 79
inline constexpr int StepSpread = 50;

// The track in twips: where the cats' left edges start, the finish line that a cat's right edge must
// pass, and the width of a cat's box.
inline constexpr int StartX = 480;
inline constexpr int FinishX = 5280;
inline constexpr int CatWidth = 615;

// A cat's two pictures: stretched in a leap, crouched on landing; each step shows the other one.
enum class Pose { Leap, Landing };

// Everything the game knows of the table. Money and odds are doubles, so a bankroll that is no multiple
// of the stake, or one beyond any integer, is kept and shown as it is.
struct State {
    double bankroll = StartingBankroll;
    std::array<double, CatCount> bets{};
    std::array<double, CatCount> odds{}; // 1 to 5 once drawn
    // Twips: the left edge of both of a cat's boxes, which always run together.
    std::array<int, CatCount> catLefts{StartX, StartX, StartX, StartX};
    std::array<Pose, CatCount> poses{Pose::Leap, Pose::Leap, Pose::Leap, Pose::Leap}; // as shown now
    // The pose each cat's next step shows. The reset shows every cat leaping but keeps these, so a cat
    // may start a race with a landing.
    std::array<Pose, CatCount> nextPoses{Pose::Leap, Pose::Leap, Pose::Leap, Pose::Leap};
};
static_assert(CatCount == 4, "State starts four cats on the line, leaping");

// What the game shows and asks. Every number arrives as the text its caption shows.
class TableView {
public:
    virtual ~TableView() = default;

    virtual void showBankroll(const QString &text) = 0;
    virtual void showBet(int cat, const QString &text) = 0;
    virtual void showOdds(int cat, const QString &text) = 0;
    virtual void moveCat(int cat, int left) = 0;   // both of its boxes, in twips
    virtual void showPose(int cat, Pose pose) = 0; // the box of the other pose is hidden

    // The start button and the four bet buttons.
    virtual void setBettingEnabled(bool enabled) = 0;

    // Both return nothing useful once the program is ending or the window is gone: the game then
    // unwinds at once without touching anything, itself included.
    virtual bool pause(double seconds) = 0;
    virtual std::optional<common::MessageAnswer> message(const QString &text, const QString &title,
                                                         common::MessageIcon icon,
                                                         common::MessageButtons buttons) = 0;
    virtual void endProgram() = 0;
};

// What the player calls a cat: "一號貓" for cat 0 to "四號貓" for cat 3.
QString catName(int cat);

// Shortest plain decimal text of a number: "1900", "0", "3"; fractions only where there are some.
QString captionNumber(double value);

class CatRace {
public:
    // `table` is where the game starts from; a new game starts from the default State.
    CatRace(TableView &view, common::RandomSource &random, const State &table = {})
        : view(view), random(random), table(table)
    {
    }

    // The window has opened: fresh odds, every cat shown leaping and to leap on its next step, and the
    // whole table shown.
    void load();
    // 100 on a cat, from its bet button (`c1` is cat 0).
    void placeBet(int cat);
    // The start button: the whole race, its settlement and the reset, inside this one call.
    void runRace();
    // The stop button: asks, shows the verdict and ends the program.
    void stop();

    const State &state() const { return table; }

private:
    enum class QuitResult { Stayed, Ended };

    void setBankroll(double value);
    void setBet(int cat, double value);
    void moveCat(int cat, int left);
    void drawOdds(int cat);
    bool anyBet() const;
    void showPose(int cat, Pose pose);
    void changePose(int cat);
    bool passedFinish(int cat) const;
    void resetTable();
    QuitResult quit();

    TableView &view;
    common::RandomSource &random;
    State table;
    bool racing = false;
    bool quitting = false;
};

} // namespace mirabow
