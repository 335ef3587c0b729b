// What the games rely on from Qt for the web, which runs no nested event loop: each case runs as the
// page's location names it and reports to the page, as JSON, each state it reaches, with where the
// page is to click next. The page gives no input but those clicks and a key.
//   #timer     a precise single-shot QTimer of 11 ms (a race's step of 0.01 s) restarted from its own
//              call, 50 times
//   #posted    a zero-delay call, posted from a timer's call, that posts the next, 50 in all
//   #modal     a click on a window opens an application-modal box with show(); a click on the box's
//              button finishes it, and its finished() queues a call
//   #timerbox  the same box, opened from a timer's call
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>

#include <emscripten.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

EM_JS(int, case_asked, (), { return [ "#timer", "#posted", "#modal", "#timerbox" ].indexOf(location.hash); });

EM_JS(void, report_to_page, (const char *json), { window.dispatcherCheck = JSON.parse(UTF8ToString(json)); });

namespace {

constexpr int Steps = 50;
constexpr int StepMilliseconds = 11;

QElapsedTimer sinceStart;

void report(const QString &state, QJsonObject details = {})
{
    details[QStringLiteral("state")] = state;
    details[QStringLiteral("at")] = double(sinceStart.elapsed());
    report_to_page(QJsonDocument(details).toJson(QJsonDocument::Compact).constData());
}

double millisecondsSince(qint64 nanoseconds)
{
    return double(sinceStart.nsecsElapsed() - nanoseconds) / 1e6;
}

QJsonArray pagePoint(const QWidget *widget, QPoint local)
{
    const QPoint global = widget->mapToGlobal(local);
    return {global.x(), global.y()};
}

void timerSteps()
{
    auto *timer = new QTimer(qApp);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    auto gaps = std::make_shared<QList<double>>();
    auto last = std::make_shared<qint64>(sinceStart.nsecsElapsed());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, gaps, last] {
        gaps->append(millisecondsSince(*last));
        *last = sinceStart.nsecsElapsed();
        if (gaps->size() < Steps) {
            timer->start(StepMilliseconds);
            return;
        }
        double total = 0;
        for (const double gap : *gaps)
            total += gap;
        const auto [shortest, longest] = std::minmax_element(gaps->cbegin(), gaps->cend());
        report(QStringLiteral("done"), {{QStringLiteral("steps"), int(gaps->size())},
                                        {QStringLiteral("milliseconds"), total},
                                        {QStringLiteral("shortest"), *shortest},
                                        {QStringLiteral("longest"), *longest}});
    });
    timer->start(StepMilliseconds);
}

void postNext(int done, qint64 postedAt, double longest)
{
    if (done == Steps) {
        report(QStringLiteral("done"),
               {{QStringLiteral("calls"), done}, {QStringLiteral("longest"), longest}});
        return;
    }
    longest = std::max(longest, millisecondsSince(postedAt));
    QTimer::singleShot(0, qApp, [done, longest, postedAt = sinceStart.nsecsElapsed()] {
        postNext(done + 1, postedAt, longest);
    });
}

// A window that calls `pressed` on its first press.
class Window final : public QWidget {
public:
    std::function<void()> pressed;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        if (pressed)
            std::exchange(pressed, nullptr)();
    }
};

// Opens the box the games open, application-modal, with show(), and reports where the page is to
// click its button. Once the box has answered, a call queued as it finished reports the answer and how
// long the call waited.
void openBox(QWidget *parent)
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Dispatcher check"),
                                QStringLiteral("A box over the window"), QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, qApp, [](int result) {
        report(QStringLiteral("finished"));
        QTimer::singleShot(0, qApp, [result, finishedAt = sinceStart.nsecsElapsed()] {
            report(QStringLiteral("done"), {{QStringLiteral("result"), result},
                                            {QStringLiteral("queuedAfter"), millisecondsSince(finishedAt)}});
        });
    });
    box->show();
    const QAbstractButton *button = box->button(QMessageBox::Ok);
    report(QStringLiteral("box shown"),
           {{QStringLiteral("button"), pagePoint(button, button->rect().center())},
            {QStringLiteral("modal"), box->windowModality() == Qt::ApplicationModal}});
}

// The page clicks the window, whose handler opens the box.
void boxFromClick(Window &window)
{
    window.pressed = [&window] { openBox(&window); };
    QTimer::singleShot(0, &window, [&window] {
        report(QStringLiteral("ready"),
               {{QStringLiteral("open"), pagePoint(&window, window.rect().center())}});
    });
}

} // namespace

int main(int argc, char *argv[])
{
    sinceStart.start();
    QApplication app(argc, argv);
    Window window;
    window.setWindowTitle(QStringLiteral("Beneath"));
    window.setGeometry(40, 60, 400, 260);
    window.show();
    report(QStringLiteral("started"));
    switch (case_asked()) {
    case 0:
        QTimer::singleShot(0, &window, timerSteps);
        break;
    case 1:
        QTimer::singleShot(StepMilliseconds, &window, [] { postNext(0, sinceStart.nsecsElapsed(), 0); });
        break;
    case 2:
        boxFromClick(window);
        break;
    case 3:
        // As the race's winner box opens: from a timer's call, with no input.
        QTimer::singleShot(300, &window, [&window] { openBox(&window); });
        break;
    default:
        return 1;
    }
    return app.exec();
}
