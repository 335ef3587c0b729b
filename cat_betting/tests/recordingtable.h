// A TableView for tests of the race alone: the captions, the cats' places and poses and the buttons
// are kept as last shown, every wait and box is counted, boxes are answered from a queue (OK when it is
// empty), and a test can act from inside any wait or box, as a queued click would. Once the program
// has ended, or the test has said that the window is gone, every wait and box says so, and anything
// the game still shows is counted as a fault.
#pragma once

#include "cat_betting/catrace.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace mirabow::testing {

struct AskedMessage {
    QString text;
    QString title;
    common::MessageIcon icon;
    common::MessageButtons buttons;
};

class RecordingTable final : public TableView {
public:
    QString bankroll;
    std::array<QString, CatCount> bets;
    std::array<QString, CatCount> odds;
    std::array<int, CatCount> lefts{};
    std::array<std::optional<Pose>, CatCount> poses;
    bool bettingEnabled = true;

    QList<double> pauses; // the seconds of every wait, in order
    QList<AskedMessage> messages;
    QList<common::MessageAnswer> answers;
    int endCount = 0;
    bool gone = false;        // the window is gone: waits and boxes say so from now on
    int shownAfterEnding = 0; // anything shown once the program had ended or the window was gone

    std::function<void(int pause)> atPause; // with the number of the wait, counted from 1
    std::function<void(const AskedMessage &asked)> whileMessageShown;

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const AskedMessage &asked : messages)
            texts << asked.text;
        return texts;
    }

    void showBankroll(const QString &text) override
    {
        noteShown();
        bankroll = text;
    }
    void showBet(int cat, const QString &text) override
    {
        noteShown();
        bets.at(cat) = text;
    }
    void showOdds(int cat, const QString &text) override
    {
        noteShown();
        odds.at(cat) = text;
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
    std::optional<common::MessageAnswer> message(const QString &text, const QString &title,
                                                 common::MessageIcon icon,
                                                 common::MessageButtons buttons) override
    {
        noteShown();
        messages << AskedMessage{text, title, icon, buttons};
        if (whileMessageShown)
            whileMessageShown(messages.last());
        if (over())
            return std::nullopt;
        return answers.isEmpty() ? common::MessageAnswer::Ok : answers.takeFirst();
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
};

} // namespace mirabow::testing
