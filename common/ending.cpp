// The real ending: close everything, then leave the application's event loop.
#include "common/ending.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace common {

void closeAllWindows()
{
    // Held by QPointer, since closing one window may delete another.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        windows.append(window);
        // A box answers through its finished signal, which closing it would send as a rejection.
        if (auto *dialog = qobject_cast<QDialog *>(window))
            QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
    }
    for (const QPointer<QWidget> &window : windows) {
        if (window && window->isVisible() && !window->close() && window)
            window->hide();
    }
}

void AppEnding::endProgram()
{
    if (ending)
        return;
    ending = true;
    closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace common
