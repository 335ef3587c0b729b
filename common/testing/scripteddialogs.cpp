// Recording, scripted message and input boxes.
#include "common/testing/scripteddialogs.h"

namespace common::testing {

MessageAnswer ScriptedDialogs::message(QWidget *parent, const QString &text, const QString &title,
                                       MessageIcon icon, MessageButtons buttons)
{
    // The record holds the parent through a QPointer, which reads null once that widget is
    // destroyed.
    messages.append({text, title, icon, buttons, parent});
    // The hook runs before an answer is taken, so one it adds with answerNext can still serve this
    // box.
    if (whileMessageShown)
        whileMessageShown(messages.last());
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

QString ScriptedDialogs::input(QWidget *parent, const QString &prompt, const QString &title,
                               const QString &defaultAnswer)
{
    inputs.append({prompt, title, defaultAnswer, parent});
    if (whileInputShown)
        whileInputShown(inputs.last());
    // This asks whether the script has run out; a scripted empty text is still taken and returned.
    return typed.isEmpty() ? QString() : typed.takeFirst();
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const ShownMessage &shown : messages)
        texts.append(shown.text);
    return texts;
}

} // namespace common::testing
