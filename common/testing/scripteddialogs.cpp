// Recorded boxes that stay open until answered, by the test or from its script.
#include "common/testing/scripteddialogs.h"

#include <utility>

namespace common::testing {

void ScriptedDialogs::message(QWidget *parent, const QString &text, const QString &title, MessageIcon icon,
                              MessageButtons buttons, MessageAnswered answered)
{
    messages.append({text, title, icon, buttons, parent});
    // The box keeps an index into messages, not a pointer, so it still finds its record after
    // later appends move the list's storage. Whether it had a parent is noted now, since a
    // QPointer to a destroyed parent reads null just like one that was never set.
    open.append({nextId++, messages.size() - 1, false, parent != nullptr, std::move(answered), {}});
}

void ScriptedDialogs::input(QWidget *parent, const QString &prompt, const QString &title,
                            const QString &defaultAnswer, InputAnswered answered)
{
    inputs.append({prompt, title, defaultAnswer, parent});
    // Both kinds share one stack and one id sequence but index their own lists: a message and then
    // an input get ids 0 and 1, each with index 0.
    open.append({nextId++, inputs.size() - 1, true, parent != nullptr, {}, std::move(answered)});
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const ShownMessage &shown : messages)
        texts.append(shown.text);
    return texts;
}

const ShownMessage *ScriptedDialogs::openMessage() const
{
    if (open.isEmpty() || open.last().isInput)
        return nullptr;
    // The pointer goes into the messages list, so it holds only until another message is appended.
    return &messages[open.last().shown];
}

const QPointer<QWidget> &ScriptedDialogs::parentOf(const OpenBox &box) const
{
    return box.isInput ? inputs[box.shown].parent : messages[box.shown].parent;
}

bool ScriptedDialogs::takeToAnswer(int id, OpenBox &box)
{
    for (qsizetype index = 0; index < open.size(); ++index) {
        if (open[index].id != id)
            continue;
        // The box leaves the stack before its callback runs, so a callback that opens another box
        // finds this one already gone.
        box = open.takeAt(index);
        // As the ending closes every window and box: the box went with its window.
        const QPointer<QWidget> &parent = parentOf(box);
        return !box.hadParent || (parent && parent->isVisible());
    }
    return false;
}

bool ScriptedDialogs::answer(MessageAnswer answer)
{
    if (open.isEmpty() || open.last().isInput)
        return false;
    OpenBox box;
    if (takeToAnswer(open.last().id, box) && box.onMessage)
        box.onMessage(answer);
    // True means that a message box was on top, even if it had closed with its parent and its
    // callback was dropped.
    return true;
}

bool ScriptedDialogs::type(const QString &text)
{
    if (open.isEmpty() || !open.last().isInput)
        return false;
    OpenBox box;
    if (takeToAnswer(open.last().id, box) && box.onInput)
        box.onInput(text);
    return true;
}

bool ScriptedDialogs::answerOpenBox()
{
    if (open.isEmpty())
        return false;
    // Copies: the hooks may open more boxes.
    const OpenBox &top = open.last();
    // Taken by value because a hook that opens a box can move the list that top refers to. If the
    // hook answers this box itself, the id is no longer found and no scripted answer is used up.
    const int id = top.id;
    if (top.isInput) {
        const ShownInput shown = inputs[top.shown];
        if (whileInputShown)
            whileInputShown(shown);
        OpenBox box;
        if (takeToAnswer(id, box) && box.onInput)
            box.onInput(typed.isEmpty() ? QString() : typed.takeFirst());
        return true;
    }
    const ShownMessage shown = messages[top.shown];
    if (whileMessageShown)
        whileMessageShown(shown);
    OpenBox box;
    if (takeToAnswer(id, box) && box.onMessage) {
        const MessageAnswer first = shown.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
        box.onMessage(answers.isEmpty() ? first : answers.takeFirst());
    }
    return true;
}

} // namespace common::testing
