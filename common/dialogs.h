// Message boxes and input boxes: modal over their parent, they hold the handler that shows them until
// the player answers. Games take them through this interface so a test can script every answer.
#pragma once

#include <QString>

class QWidget;

namespace common {

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A box closed by its close button or by the program ending answers Cancel (OK and Cancel),
    // No (Yes and No) or Ok (OK alone).
    virtual MessageAnswer message(QWidget *parent, const QString &text, const QString &title,
                                  MessageIcon icon = MessageIcon::None,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;

    // The typed text, or an empty text when the player cancels.
    virtual QString input(QWidget *parent, const QString &prompt, const QString &title,
                          const QString &defaultAnswer = {}) = 0;
};

// A lone carriage return breaks the line on screen, as the games' texts expect; the text keeps it.
QString displayedMessageText(const QString &text);

class WidgetDialogs final : public Dialogs {
public:
    MessageAnswer message(QWidget *parent, const QString &text, const QString &title, MessageIcon icon,
                          MessageButtons buttons) override;
    QString input(QWidget *parent, const QString &prompt, const QString &title,
                  const QString &defaultAnswer) override;
};

} // namespace common
