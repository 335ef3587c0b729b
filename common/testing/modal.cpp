// Polls for the active modal widget from inside its own event loop.
#include "common/testing/modal.h"

#include <QApplication>
#include <QTimer>

namespace common::testing {

void whenModalShows(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer;
    auto polls = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, polls, act = std::move(act)] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        } else if (++*polls > 500) {
            qFatal("no modal dialog appeared within five seconds");
        }
    });
    poll->start(10);
}

} // namespace common::testing
