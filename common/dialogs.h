// Message boxes and input boxes. Each opens application-modal over its parent and returns at once; the
// player's answer arrives later, from the event loop, as a call of the function the opener gave, so
// what the opener does after the answer is that function. Games take them through this interface so a
// test can see every box and give every answer.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace common {

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

using MessageAnswered = std::function<void(MessageAnswer)>;
using InputAnswered = std::function<void(const QString &typed)>;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A box closed by its close button or Escape answers Cancel (OK and Cancel), No (Yes and No) or Ok
    // (OK alone). A box closed because the program ends, or destroyed with its parent, answers nothing:
    // `answered` is never called.
    virtual void message(QWidget *parent, const QString &text, const QString &title,
                         MessageIcon icon = MessageIcon::None, MessageButtons buttons = MessageButtons::Ok,
                         MessageAnswered answered = {}) = 0;

    // Answers with the typed text, or an empty text when the player cancels.
    virtual void input(QWidget *parent, const QString &prompt, const QString &title,
                       const QString &defaultAnswer, InputAnswered answered) = 0;
};

// A lone carriage return breaks the line on screen, as the games' texts expect; the text keeps it.
QString displayedMessageText(const QString &text);

class WidgetDialogs final : public Dialogs {
public:
    void message(QWidget *parent, const QString &text, const QString &title, MessageIcon icon,
                 MessageButtons buttons, MessageAnswered answered) override;
    void input(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultAnswer,
               InputAnswered answered) override;
};

} // namespace common
