// Dialogs opened modally: a game's own (help, rules, about) and the message and input boxes.
#pragma once

#include <QDialog>

namespace common {

// Shows `dialog` application-modal, so that every window of the program waits for it, and returns at
// once. It is freed when it is closed, and as its parent's child it goes with a window destroyed while
// it is up.
inline void openModal(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

// Opens a new `Dialog` over `parent`.
template <typename Dialog> Dialog *openModal(QWidget *parent)
{
    auto *dialog = new Dialog(parent);
    openModal(dialog);
    return dialog;
}

} // namespace common
