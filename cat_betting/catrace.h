// The cat race itself: the betting table (bankroll, four bets and four odds), the odds draw, bets of
// 100, the race with its random spurts, the payout, the reset for the next race and the quit verdict.
// No widgets, texts or dialogs here. The game keeps the table in its State and reports every change of
// it through TableView at once, in numbers and enums, so the window only ever shows the game's numbers
// and never holds any of its own. A race is a run of phases: each wait on the timer and each answer to
// a box moves the game on to the next, and nothing ever waits inside a call.
#pragma once

#include <QtGlobal>

#include <array>

namespace common {
class RandomSource;
class Timer;
} // namespace common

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

    // The boxes. Each is shown and left up: the player's answer comes back through the CatRace call
    // named beside it, once the box is closed.
    virtual void announceWinner(int cat) = 0;     // winnerAnnounced()
    virtual void askToGoOn() = 0;                 // goOnAnswered(): OK goes on to the next race
    virtual void askToQuit() = 0;                 // quitAnswered(): OK is sure
    virtual void showVerdict(Verdict verdict) = 0; // verdictShown()

    virtual void endProgram() = 0;
};

// Where the game stands: what it waits for before it goes on.
enum class Phase {
    Betting,          // the table takes bets, and a race can start
    Racing,           // a step wait is under way; the cat and the step it moves are drawn already
    Finishing,        // a cat has passed the line: the result wait before the winner is told
    AnnouncingWinner, // the winner's box is up: the payout waits for it
    AskingToGoOn,     // the go-on question is up
    ShowingVerdict,   // the player is sure to quit: the verdict's box is up, then the program ends
    Ended,            // the program ended or the window closed: nothing more happens
};

// What a command did, for the window to tell the player and for tests to check.
enum class BetResult {
    Placed,
    Refused, // the bankroll is below the stake: nothing changed
    Ignored, // no such cat, or the table is closed: a race, a box or the quit question is under way
};
enum class RaceResult {
    Started, // the first step wait is under way
    NoBet,   // refused, as nothing is bet: nothing changed
    Ignored, // the table is closed
};
enum class QuitResult {
    Asked,   // the quit question is up; a race under way holds until it is answered
    Ignored, // the quit question or another box is up already, or the game is over
};

class CatRace {
public:
    // `table` is where the game starts from; a new game starts from the default State. The race's
    // waits run on `timer`.
    CatRace(TableView &view, common::RandomSource &random, common::Timer &timer, const State &table = {})
        : view(view), random(random), timer(timer), table(table)
    {
    }
    ~CatRace(); // a wait still pending never calls back
    CatRace(const CatRace &) = delete;
    CatRace &operator=(const CatRace &) = delete;

    // The window has opened: fresh odds, every cat shown leaping and to leap on its next step, and the
    // whole table shown.
    void load();
    // 100 on a cat, from its bet button (`c1` is cat 0).
    BetResult placeBet(int cat);
    // The start button: the race starts, and runs on its waits to the winner's box.
    RaceResult runRace();
    // The stop button: asks whether the player is sure; a race holds meanwhile.
    QuitResult stop();

    // The answers to the boxes. Each counts only while its box is what the game waits for.
    void winnerAnnounced();           // pays the winner, then asks to go on
    void goOnAnswered(bool goOn);     // the reset, or the quit question
    void quitAnswered(bool sure);     // the verdict, or back to where the game stood
    void verdictShown();              // ends the program

    // The window closes: the race stops where it stands, and every later command or answer is ignored.
    void end();

    const State &state() const { return table; }
    Phase phase() const { return stage; }
    bool isAskingToQuit() const { return askingToQuit; }

private:
    void setBankroll(qint64 value);
    void setBet(int cat, qint64 value);
    void moveCat(int cat, int left);
    void drawOdds(int cat);
    bool anyBet() const;
    void showPose(int cat, Pose pose);
    void changePose(int cat);
    bool passedFinish(int cat) const;
    bool tableOpen() const { return stage == Phase::Betting && !askingToQuit; }
    void drawStep();
    void waitOver();
    void step();
    void closeRace();

    TableView &view;
    common::RandomSource &random;
    common::Timer &timer;
    State table;
    Phase stage = Phase::Betting;
    bool askingToQuit = false; // the quit question is up, over the phase it was asked in
    bool waitHeld = false;     // a wait ended while the quit question was up: the race goes on from it
    int movingCat = 0;         // drawn before each step wait; after the race, the winner
    int stepLength = 0;        // twips
    qint64 payout = 0;
};

} // namespace mirabow
