// The message and input boxes for tests: every box is recorded with its text, title, icon and buttons
// and stays open until the test answers it, itself or from a script, as a player would; nothing blocks.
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
    void message(QWidget *parent, const QString &text, const QString &title, MessageIcon icon,
                 MessageButtons buttons, MessageAnswered answered) override;
    void input(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultAnswer,
               InputAnswered answered) override;

    // Every box shown so far, in order, open or answered.
    QList<ShownMessage> messages;
    QList<ShownInput> inputs;
    QStringList messageTexts() const;

    // The boxes still open; the one opened last is on top, and is the one a player answers.
    int openBoxCount() const { return int(open.size()); }
    // The message box on top, if one is.
    const ShownMessage *openMessage() const;

    // Answer the box on top as a player would: false when it is not a box of that kind. A box whose
    // parent window has closed or gone since it opened closed with it, and answers nothing.
    bool answer(MessageAnswer answer);
    bool type(const QString &text); // an empty text is a cancel

    // Answers for answerOpenBox, used in order; without one a message box answers with its first
    // button (Ok or Yes) and an input box is cancelled.
    void answerNext(MessageAnswer answer) { answers.append(answer); }
    void typeNext(const QString &text) { typed.append(text); }
    // Run by answerOpenBox while the box is still open, as if the player or the system acted behind it.
    std::function<void(const ShownMessage &)> whileMessageShown;
    std::function<void(const ShownInput &)> whileInputShown;
    // Answers the box on top from the script, after its hook; false when no box is open.
    bool answerOpenBox();

private:
    struct OpenBox {
        int id;
        qsizetype shown; // the index into messages, or into inputs for an input box
        bool isInput;
        bool hadParent;
        MessageAnswered onMessage;
        InputAnswered onInput;
    };
    // Takes the box out of the open ones: false if it is no longer open, or if it closed with its
    // parent window.
    bool takeToAnswer(int id, OpenBox &box);
    const QPointer<QWidget> &parentOf(const OpenBox &box) const;

    QList<OpenBox> open;
    int nextId = 0;
    QList<MessageAnswer> answers;
    QStringList typed;
};

} // namespace common::testing
