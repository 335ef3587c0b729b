// A TableView for tests of the race alone: the numbers, the cats' places and poses and the buttons are
// kept as last shown, every wait is counted and every box is noted in the game's terms ("winner 2",
// "go on?", "quit?", "verdict lost"), questions are answered from a queue (OK when it is empty), and a
// test can act from inside any wait or box, as a queued click would. Once the program has ended, or the
// test has said that the window is gone, every wait and box says so, and anything the game still shows
// is counted as a fault.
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

    QList<double> pauses; // the seconds of every wait, in order
    QStringList boxes;
    QList<bool> answers; // to the questions, in order: true is OK
    int endCount = 0;
    bool gone = false;        // the window is gone: waits and boxes say so from now on
    int shownAfterEnding = 0; // anything shown once the program had ended or the window was gone

    std::function<void(int pause)> atPause; // with the number of the wait, counted from 1
    std::function<void(const QString &box)> whileBoxShown;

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
    bool pause(double seconds) override
    {
        noteShown();
        pauses << seconds;
        if (atPause)
            atPause(int(pauses.size()));
        return !over();
    }
    bool announceWinner(int cat) override { return box(QStringLiteral("winner %1").arg(cat)); }
    std::optional<bool> askToGoOn() override { return question(QStringLiteral("go on?")); }
    std::optional<bool> askToQuit() override { return question(QStringLiteral("quit?")); }
    bool showVerdict(Verdict verdict) override
    {
        const char *const name = verdict == Verdict::Won ? "won" : verdict == Verdict::Lost ? "lost" : "even";
        return box(QStringLiteral("verdict ") + QLatin1String(name));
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
    // False once the window is gone, also when it went while the box was up.
    bool box(const QString &name)
    {
        noteShown();
        boxes << name;
        if (whileBoxShown)
            whileBoxShown(name);
        return !over();
    }
    std::optional<bool> question(const QString &name)
    {
        if (!box(name))
            return std::nullopt;
        return answers.isEmpty() || answers.takeFirst();
    }
};

} // namespace mirabow::testing
