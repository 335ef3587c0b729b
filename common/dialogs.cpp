// The real message and input boxes, on QMessageBox and QInputDialog, answering through their finished
// signal.
#include "common/dialogs.h"

#include "common/modaldialog.h"

#include <QInputDialog>
#include <QMessageBox>

namespace common {

namespace {

// None leaves the switch for the final return; with no default label, a compiler that checks enum
// switches can point out an icon added later.
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// A clicked button maps straight to its answer. A box can also finish with no button clicked,
// which arrives here as NoButton; the second switch then picks the declining answer of the button
// set, so a Yes and No box gives No.
MessageAnswer answerFor(QMessageBox::StandardButton clicked, MessageButtons buttons)
{
    switch (clicked) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        break;
    }
    switch (buttons) {
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

} // namespace

QString displayedMessageText(const QString &text)
{
    QString shown = text;
    // The pair goes first: "a\r\nb" becomes "a\nb", while replacing the lone returns first would
    // leave two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void WidgetDialogs::message(QWidget *parent, const QString &text, const QString &title, MessageIcon icon,
                            MessageButtons buttons, MessageAnswered answered)
{
    auto *box = new QMessageBox(boxIcon(icon), title, displayedMessageText(text), boxButtons(buttons), parent);
    // Qt would otherwise guess the format, and text that looks like markup would be shown as rich
    // text.
    box->setTextFormat(Qt::PlainText);
    // With the box as context object the connection ends with it, so the captured pointer is valid
    // whenever this runs.
    QObject::connect(box, &QDialog::finished, box, [box, buttons, answered = std::move(answered)] {
        // The callback may be left out, and calling an empty std::function throws.
        if (answered)
            answered(answerFor(box->standardButton(box->clickedButton()), buttons));
    });
    openModal(box);
}

void WidgetDialogs::input(QWidget *parent, const QString &prompt, const QString &title,
                          const QString &defaultAnswer, InputAnswered answered)
{
    auto *box = new QInputDialog(parent);
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(defaultAnswer);
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)](int result) {
        // Cancelling and accepting an emptied field both give an empty text.
        if (answered)
            answered(result == QDialog::Accepted ? box->textValue() : QString());
    });
    // Opened last, once the text and the handler are in place.
    openModal(box);
}

} // namespace common
