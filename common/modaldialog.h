// A dialog of a game's own (help, rules, about) shown modally over its window.
#pragma once

#include <QPointer>
#include <QWidget>

namespace common {

// Shows a new `Dialog` over `parent` until it is closed, then deletes it. It lives on the heap as the
// parent's child, so a window destroyed while the dialog is up takes the dialog with it, and the
// nested loop is left without touching either.
template <typename Dialog> void showModal(QWidget *parent)
{
    const QPointer<Dialog> dialog = new Dialog(parent);
    dialog->exec();
    delete dialog.data();
}

} // namespace common
