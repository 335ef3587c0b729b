// The dialog pieces.
#include "common/dialogparts.h"

#include "common/screenfit.h"
#include "common/windowicon.h"

namespace common {

QPushButton *acceptButton(QDialog *dialog, const QString &name, const QString &caption, const QRect &place)
{
    // The dialog is the button's parent and deletes it with itself, so the caller must not.
    auto *button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    button->setGeometry(place);
    // Enter presses this button even while a field without a button of its own has the focus.
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

void setUpDialog(QDialog *dialog, const QString &name, const QString &caption, QSize size)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    dialog->setWindowIcon(windowIcon());
    dialog->setModal(true);
    // Children are placed by fixed geometry with no layout, so a resize would not move them.
    dialog->setFixedSize(size);
    keepOnScreen(dialog);
}

} // namespace common
