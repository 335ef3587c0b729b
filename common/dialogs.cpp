// The real message and input boxes, on QMessageBox and QInputDialog.
#include "common/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace common {

namespace {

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
    // Only None gets here; a new icon kind without a case would show no icon either.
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

MessageAnswer answerFor(int clicked, MessageButtons buttons)
{
    // The value is what exec() returned: normally the standard button pressed. When
    // closeAllWindows() rejects the box, it is 0, which matches no case.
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
    // No known button ended the box, so the answer is the declining one of its set: a rejected Yes
    // and No box gives 0 above and No here.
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
    // Pairs go first: if lone returns were replaced before them, each pair would become two line
    // breaks. "a\r\nb\rc" becomes "a\nb\rc" here and "a\nb\nc" after the next step.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MessageAnswer WidgetDialogs::message(QWidget *parent, const QString &text, const QString &title,
                                     MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(boxIcon(icon), title, displayedMessageText(text), boxButtons(buttons), parent);
    // Left to detect the format, Qt could take text holding tags for rich text and run its line
    // breaks together.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    return answerFor(box.exec(), buttons);
}

QString WidgetDialogs::input(QWidget *parent, const QString &prompt, const QString &title,
                             const QString &defaultAnswer)
{
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultAnswer);
    box.setWindowModality(Qt::ApplicationModal);
    // OK on an emptied field also gives an empty text, so a caller testing isEmpty() cannot tell
    // it from a cancel.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace common
