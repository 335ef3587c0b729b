// Watches the application for the next modal window to be shown, then acts on it once it is up.
#include "common/testing/modal.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace common::testing {

namespace {

class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget *)> act) : act(std::move(act))
    {
        qApp->installEventFilter(this);
        // A bound with room for a loaded machine; the dialog normally shows at once.
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, [] { qFatal("no modal dialog appeared within a minute"); });
        deadline.start(60'000);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *shown = static_cast<QWidget *>(watched);
        if (!shown->isWindow() || !shown->isModal())
            return false;
        qApp->removeEventFilter(this);
        deadline.stop();
        // The dialog is still being shown: act once that is done, as a player would.
        const QPointer<QWidget> modal(shown);
        QMetaObject::invokeMethod(
            this,
            [this, modal] {
                if (modal)
                    act(modal);
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(QWidget *)> act;
    QTimer deadline;
};

} // namespace

void whenModalShows(std::function<void(QWidget *)> act)
{
    new ModalWatcher(std::move(act));
}

} // namespace common::testing
