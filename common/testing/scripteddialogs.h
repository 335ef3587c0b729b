// The message and input boxes for tests: every box is recorded with its text, title, icon and buttons,
// answers come from a script, and nothing ever blocks.
#pragma once

#include "common/dialogs.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace common::testing {

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
    QPointer<QWidget> parent;
};

struct ShownInput {
    QString prompt;
    QString title;
    QString defaultAnswer;
    QPointer<QWidget> parent;
};

class ScriptedDialogs final : public Dialogs {
public:
    // Answers used in order; without one a box answers with its first button (Ok or Yes) and an input
    // box is cancelled.
    void answerNext(MessageAnswer answer) { answers.append(answer); }
    void typeNext(const QString &text) { typed.append(text); }

    // Runs while a box is up, as if the player or the system acted behind it.
    std::function<void(const ShownMessage &)> whileMessageShown;
    std::function<void(const ShownInput &)> whileInputShown;

    QList<ShownMessage> messages;
    QList<ShownInput> inputs;

    MessageAnswer message(QWidget *parent, const QString &text, const QString &title, MessageIcon icon,
                          MessageButtons buttons) override;
    QString input(QWidget *parent, const QString &prompt, const QString &title,
                  const QString &defaultAnswer) override;

    // The texts of the boxes shown so far, for short assertions.
    QStringList messageTexts() const;

private:
    QList<MessageAnswer> answers;
    QStringList typed;
};

} // namespace common::testing
