// The cat race itself: the betting table (bankroll, four bets and four odds), the odds draw, bets of
// 100, the race with its random spurts, the payout, the reset for the next race and the quit verdict.
// No widgets, clocks or dialogs here. The money and the odds live in the window's captions and are
// read and written through TableView every time, so the table on screen and the game never disagree;
// the cats' places are the left edges of their picture boxes, in twips, read the same way.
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

// The labels whose captions hold the game's numbers: `sum`, `money(k)` and `rate(k)`.
enum class Caption { Sum, Money, Rate };

// What the game reads, writes, shows and asks. Cat boxes are numbered as the window numbers them:
// box `cat` holds that cat's leap pose, box `cat + CatCount` its landing pose. Positions are twips.
class TableView {
public:
    virtual ~TableView() = default;

    virtual QString caption(Caption label, int cat = 0) const = 0;
    virtual void setCaption(Caption label, int cat, const QString &text) = 0;

    virtual int catLeft(int box) const = 0;
    virtual int catWidth(int box) const = 0;
    virtual void setCatLeft(int box, int left) = 0;
    virtual void setCatVisible(int box, bool visible) = 0;
    virtual int startX() const = 0;  // where the start line `Line1(0)` begins
    virtual int finishX() const = 0; // where the finish line `finish` stands

    // `start` and the four bet buttons.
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
    CatRace(TableView &view, common::RandomSource &random) : view(view), random(random) {}

    // The window has opened: fresh odds, landing poses hidden, every cat to leap on its next step.
    void load();
    // 100 on a cat, from its bet button (`c1` is cat 0).
    void placeBet(int cat);
    // The start button: the whole race, its settlement and the reset, inside this one call.
    void runRace();
    // The stop button: asks, shows the verdict and ends the program.
    void stop();

    // Non-zero means the cat's next step shows its leap pose.
    qint16 pose(int cat) const { return poses[cat]; }

private:
    enum class QuitResult { Stayed, Ended };

    double number(Caption label, int cat = 0) const;
    void setNumber(Caption label, int cat, double value);
    void drawOdds(int cat);
    bool anyBet() const;
    void changePose(int cat);
    bool passedFinish(int cat) const;
    void resetTable();
    QuitResult quit();

    TableView &view;
    common::RandomSource &random;
    std::array<qint16, CatCount> poses{};
    bool racing = false;
    bool quitting = false;
};

} // namespace mirabow
