// The cat race itself: the betting table (bankroll, four bets and four odds), the odds draw, bets of
// 100, the race with its random spurts, the payout, the reset for the next race and the quit verdict.
// No widgets, texts, clocks or dialogs here. The game keeps the table in its State and reports every
// change of it through TableView at once, in numbers and enums, so the window only ever shows the
// game's numbers and never holds any of its own.
#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

namespace common {
class RandomSource;
}

namespace mirabow {

inline constexpr int CatCount = 4;
inline constexpr qint64 StartingBankroll = 2000;
inline constexpr qint64 Stake = 100;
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

// The quit verdict: the bankroll against the one the game started with.
enum class Verdict { Won, Lost, Even };
Verdict verdictFor(qint64 bankroll);

// Everything the game knows of the table. Money is whole units: a bet moves 100 and wins back at most
// 600, so no play comes anywhere near the range of 64 bits.
struct State {
    qint64 bankroll = StartingBankroll;
    std::array<qint64, CatCount> bets{};
    std::array<int, CatCount> odds{}; // 1 to 5 once drawn
    // Twips: the left edge of both of a cat's boxes, which always run together.
    std::array<int, CatCount> catLefts{StartX, StartX, StartX, StartX};
    std::array<Pose, CatCount> poses{Pose::Leap, Pose::Leap, Pose::Leap, Pose::Leap}; // as shown now
    // The pose each cat's next step shows. The reset shows every cat leaping but keeps these, so a cat
    // may start a race with a landing.
    std::array<Pose, CatCount> nextPoses{Pose::Leap, Pose::Leap, Pose::Leap, Pose::Leap};
};
static_assert(CatCount == 4, "State starts four cats on the line, leaping");

// What the game shows and asks, in its own terms.
class TableView {
public:
    virtual ~TableView() = default;

    virtual void showBankroll(qint64 bankroll) = 0;
    virtual void showBet(int cat, qint64 bet) = 0;
    virtual void showOdds(int cat, int odds) = 0;
    virtual void moveCat(int cat, int left) = 0;   // both of its boxes, in twips
    virtual void showPose(int cat, Pose pose) = 0; // the box of the other pose is hidden

    // The start button and the four bet buttons.
    virtual void setBettingEnabled(bool enabled) = 0;

    // Each returns false, or no answer, once the program is ending or the window is gone: the game
    // then unwinds at once without touching anything, itself included.
    virtual bool pause(double seconds) = 0;
    virtual bool announceWinner(int cat) = 0;
    virtual std::optional<bool> askToGoOn() = 0; // true: go on to the next race
    virtual std::optional<bool> askToQuit() = 0; // true: the player is sure
    virtual bool showVerdict(Verdict verdict) = 0;

    virtual void endProgram() = 0;
};

// What a command did, for the window to tell the player and for tests to check.
enum class BetResult {
    Placed,
    Refused, // the bankroll is below the stake: nothing changed
    Ignored, // no such cat, or a race or the quit question is under way
};
enum class RaceResult {
    Settled, // run, paid and reset: the table is open for bets again
    NoBet,   // refused, as nothing is bet: nothing changed
    Ignored, // a race or the quit question is under way already
    Ended,   // the program ended, or the window went away, inside it: touch nothing
};
enum class QuitResult {
    Stayed,  // the player was not sure
    Ended,   // the verdict was shown and the program ended, or the window went away inside it
    Ignored, // the quit question is up already
};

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
    BetResult placeBet(int cat);
    // The start button: the whole race, its settlement and the reset, inside this one call.
    RaceResult runRace();
    // The stop button: asks, shows the verdict and ends the program.
    QuitResult stop();

    const State &state() const { return table; }

private:
    void setBankroll(qint64 value);
    void setBet(int cat, qint64 value);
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
