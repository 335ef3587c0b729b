// A TableView for tests of the race alone: the numbers, the cats' places and poses and the buttons are
// kept as last shown, and every box is noted in the game's terms ("winner 2", "go on?", "quit?",
// "verdict lost") and stays up until the test answers it. Once the program has ended, or the test has
// said that the window is gone, anything the game still shows is counted as a fault.
#pragma once

#include "cat_betting/catrace.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace mirabow::testing {

class RecordingTable final : public TableView {
public:
    qint64 bankroll = -1; // -1: nothing shown yet
    std::array<qint64, CatCount> bets{-1, -1, -1, -1};
    std::array<int, CatCount> odds{};
    std::array<int, CatCount> lefts{};
    std::array<std::optional<Pose>, CatCount> poses;
    bool bettingEnabled = true;

    QStringList boxes;              // every box shown, in order
    std::optional<QString> openBox; // the one up now, until it is answered
    int endCount = 0;
    bool gone = false;        // the window is gone
    int shownAfterEnding = 0; // anything shown once the program had ended or the window was gone
    int boxesOverAnother = 0; // a box is application-modal: no click can open another over it

    void showBankroll(qint64 value) override
    {
        noteShown();
        bankroll = value;
    }
    void showBet(int cat, qint64 bet) override
    {
        noteShown();
        bets.at(cat) = bet;
    }
    void showOdds(int cat, int value) override
    {
        noteShown();
        odds.at(cat) = value;
    }
    void moveCat(int cat, int left) override
    {
        noteShown();
        lefts.at(cat) = left;
    }
    void showPose(int cat, Pose pose) override
    {
        noteShown();
        poses.at(cat) = pose;
    }
    void setBettingEnabled(bool enabled) override
    {
        noteShown();
        bettingEnabled = enabled;
    }
    void announceWinner(int cat) override { box(QStringLiteral("winner %1").arg(cat)); }
    void askToGoOn() override { box(QStringLiteral("go on?")); }
    void askToQuit() override { box(QStringLiteral("quit?")); }
    void showVerdict(Verdict verdict) override
    {
        const char *const name = verdict == Verdict::Won ? "won" : verdict == Verdict::Lost ? "lost" : "even";
        box(QStringLiteral("verdict ") + QLatin1String(name));
    }
    void endProgram() override
    {
        noteShown();
        ++endCount;
    }

private:
    bool over() const { return gone || endCount > 0; }
    void noteShown()
    {
        if (over())
            ++shownAfterEnding;
    }
    void box(const QString &name)
    {
        noteShown();
        boxesOverAnother += openBox.has_value();
        boxes << name;
        openBox = name;
    }
};

} // namespace mirabow::testing
