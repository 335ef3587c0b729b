// The scripted boxes for races on real time: the first box of a race, the winner's, also ends an event
// loop, so that a test's or benchmark's own loop runs for exactly one race.
#pragma once

#include "common/testing/scripteddialogs.h"

#include <QEventLoop>

#include <utility>

namespace mirabow::testing {

class BoxesEndingTheLoop final : public common::Dialogs {
public:
    explicit BoxesEndingTheLoop(QEventLoop &loop) : loop(loop) {}
    void message(QWidget *parent, const QString &text, const QString &title, common::MessageIcon icon,
                 common::MessageButtons buttons, common::MessageAnswered answered) override
    {
        boxes.message(parent, text, title, icon, buttons, std::move(answered));
        loop.quit();
    }
    void input(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultAnswer,
               common::InputAnswered answered) override
    {
        boxes.input(parent, prompt, title, defaultAnswer, std::move(answered));
        loop.quit();
    }

    common::testing::ScriptedDialogs boxes;

private:
    QEventLoop &loop;
};

} // namespace mirabow::testing
