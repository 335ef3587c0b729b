// The real ending: close everything, then leave every running event loop of the application.
#include "common/ending.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace common {

void closeAllWindows()
{
    // Modal dialogs first, innermost first: each reject ends one nested exec().
    for (int guard = 0; guard < 64; ++guard) {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto *dialog = qobject_cast<QDialog *>(modal.data()))
            dialog->reject();
        if (modal && modal->isVisible() && !modal->close())
            modal->hide();
    }
    for (const QPointer<QWidget> window : QApplication::topLevelWidgets()) {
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
