// What the games rely on from Qt for the web, which runs no nested event loop: each case runs as the
// page's location names it and reports to the page, as JSON, each state it reaches, with where the
// page is to click next. The page gives no input but those clicks and a key.
//   #timer     a precise single-shot QTimer of 11 ms (a race's step of 0.01 s) restarted from its own
//              call, 50 times
//   #posted    a zero-delay call, posted from a timer's call, that posts the next, 50 in all
//   #modal     a click on a window opens an application-modal box with show(); clicks on the window
//              beneath it and on its close button and a key come, then a click on the box's button,
//              whose finished() queues a call
//   #keyboard  the same box, opened from a timer's call while another window has the keyboard
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <emscripten.h>

#include <algorithm>
#include <functional>
#include <memory>

EM_JS(int, case_asked, (), { return [ "#timer", "#posted", "#modal", "#keyboard" ].indexOf(location.hash); });

EM_JS(void, report_to_page, (const char *json), { window.dispatcherCheck = JSON.parse(UTF8ToString(json)); });

EM_JS(void, report_keyboard_to_page, (const char *title),
      { window.dispatcherKeyboard = UTF8ToString(title); });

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

// A window that counts the presses it is given, and calls `pressed` on the first.
class Window final : public QWidget {
public:
    int presses = 0;
    std::function<void()> pressed;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        if (++presses == 1 && pressed)
            pressed();
    }
};

// A point of `window` that `box` does not cover, for a click on the window beneath it.
QJsonArray pointBeneath(const Window *window, const QWidget *box)
{
    for (const QPoint corner : {QPoint(10, 10), QPoint(window->width() - 10, window->height() - 10)}) {
        if (!box->frameGeometry().contains(window->mapToGlobal(corner)))
            return pagePoint(window, corner);
    }
    return {};
}

// The middle of the close button at the right end of the title bar that Qt for the web draws: a square
// as high as the bar, within the frame's border.
QJsonArray closeButtonOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const int border = client.left() - frame.left();
    const int barTop = frame.top() + border;
    const int barHeight = client.top() - border - barTop;
    return {frame.right() - border - barHeight / 2, barTop + barHeight / 2};
}

int pressesOn(const QList<Window *> &windows)
{
    int presses = 0;
    for (const Window *window : windows)
        presses += window->presses;
    return presses;
}

// Counts the key presses each window is given, by its title.
class KeyCount final : public QObject {
public:
    using QObject::QObject;
    QJsonObject keys;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *window = qobject_cast<QWindow *>(watched); window && event->type() == QEvent::KeyPress)
            keys[window->title()] = keys[window->title()].toInt() + 1;
        return QObject::eventFilter(watched, event);
    }
};

// Opens the box the games open, application-modal, with show(), and reports where the page is to
// click: on each of the windows beneath and on the close button of the box's own window, then on the
// box's button. Once the box has answered, a call queued as it finished reports what the windows
// beneath were given meanwhile (presses, keys, their end) and how long the call waited.
void openBox(Window *parent, const QList<Window *> &beneath, QJsonObject details)
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Dispatcher check"),
                                QStringLiteral("A box over the window"), QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    auto *keyCount = new KeyCount(qApp);
    qApp->installEventFilter(keyCount);
    QObject::connect(box, &QDialog::finished, qApp, [=, before = pressesOn(beneath)](int result) {
        const QJsonObject keys = keyCount->keys;
        delete keyCount;
        report(QStringLiteral("finished"));
        QTimer::singleShot(0, qApp, [=, finishedAt = sinceStart.nsecsElapsed()] {
            const bool allOpen = std::all_of(beneath.cbegin(), beneath.cend(),
                                             [](const Window *window) { return window->isVisible(); });
            report(QStringLiteral("done"), {{QStringLiteral("result"), result},
                                            {QStringLiteral("pressesBeneath"), pressesOn(beneath) - before},
                                            {QStringLiteral("keys"), keys},
                                            {QStringLiteral("beneathOpen"), allOpen},
                                            {QStringLiteral("queuedAfter"), millisecondsSince(finishedAt)}});
        });
    });
    box->show();
    QJsonArray clicks;
    for (const Window *window : beneath)
        clicks.append(pointBeneath(window, box));
    clicks.append(closeButtonOf(parent));
    const QAbstractButton *button = box->button(QMessageBox::Ok);
    details[QStringLiteral("beneath")] = clicks;
    details[QStringLiteral("button")] = pagePoint(button, button->rect().center());
    report(QStringLiteral("box shown"), details);
}

// The page clicks the window, whose handler opens the box.
void boxFromClick(Window &window)
{
    window.pressed = [&window] { openBox(&window, {&window}, {}); };
    QTimer::singleShot(0, &window, [&window] {
        report(QStringLiteral("ready"),
               {{QStringLiteral("open"), pagePoint(&window, window.rect().center())}});
    });
}

// The other window is given the keyboard, and a timer's call opens the box a while later.
void boxFromTimerWhileOtherHasKeyboard(Window &window, Window &other)
{
    constexpr int OpenAfterMilliseconds = 300;
    other.setWindowTitle(QStringLiteral("Keyboard"));
    other.setGeometry(480, 60, 240, 120);
    auto *typing = new QLineEdit(&other);
    (new QVBoxLayout(&other))->addWidget(typing, 0, Qt::AlignTop);
    other.show();
    other.activateWindow();
    typing->setFocus();
    QTimer::singleShot(OpenAfterMilliseconds, &window, [&window, &other, typing] {
        const bool keyboardInOther = QApplication::activeWindow() == &other && typing->hasFocus();
        openBox(&window, {&window, &other}, {{QStringLiteral("keyboardInOther"), keyboardInOther}});
    });
}

} // namespace

int main(int argc, char *argv[])
{
    sinceStart.start();
    QApplication app(argc, argv);
    // The title of the window that has the keyboard, whenever another takes it.
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, [](const QWindow *window) {
        report_keyboard_to_page(window ? window->title().toUtf8().constData() : "");
    });
    Window window;
    window.setWindowTitle(QStringLiteral("Beneath"));
    window.setGeometry(40, 60, 400, 260);
    window.show();
    report(QStringLiteral("started"));
    Window other;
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
        boxFromTimerWhileOtherHasKeyboard(window, other);
        break;
    default:
        return 1;
    }
    return app.exec();
}
