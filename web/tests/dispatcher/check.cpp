// Four waits of Qt's wasm event dispatcher that the games depend on, each run as the page's location
// names it and reported to the page when it ends: a modal exec() entered while a deferred delete of
// the outer loop level is pending must suspend until its dialog is accepted by a timer (it used to
// spin and freeze the page); a wait for more events must end when a timer fires, with no input (it
// used to sleep until the next click or key); a click during a timed wait whose handler opens a
// modal dialog must have the dialog wait in turn, and the timed wait go on after it (the dialog used
// to spin, as the wait had already suspended); and a zero-delay call posted as a modal dialog closes
// must run, with no input (the end of the dialog's loop left the next pass to return before it
// delivered anything, and the call waited for whatever posted the next event).
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <emscripten.h>

EM_JS(int, case_asked, (), { return ["", "#timer", "#click", "#posted"].indexOf(location.hash); });

EM_JS(void, report_to_page, (const char *text), {
    window.dispatcherCheck = UTF8ToString(text);
});

namespace {

constexpr int TimerMilliseconds = 300;

void report(const QString &text)
{
    report_to_page(text.toUtf8().constData());
}

void modalExecSuspends()
{
    (new QObject)->deleteLater(); // undeliverable until this handler returns
    QDialog dialog;
    QTimer::singleShot(TimerMilliseconds, &dialog, &QDialog::accept);
    QElapsedTimer clock;
    clock.start();
    const int result = dialog.exec();
    report(QStringLiteral("exec returned %1 after %2 ms").arg(result).arg(clock.elapsed()));
}

void timerWakesWait()
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(TimerMilliseconds);
    QElapsedTimer clock;
    clock.start();
    while (wake.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    report(QStringLiteral("wait ended after %1 ms").arg(clock.elapsed()));
}

// The dialog is accepted by a posted call, as a click or key would close it: from the pass's events,
// after its timers.
void postedCallAfterModalRuns()
{
    QDialog dialog;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&dialog, &QDialog::finished, qApp, [&clock] {
        QTimer::singleShot(0, qApp, [elapsed = clock.elapsed()] {
            report(QStringLiteral("posted call ran, the dialog closed after %1 ms").arg(elapsed));
        });
    });
    QTimer::singleShot(TimerMilliseconds, &dialog, [&dialog] {
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    dialog.exec();
}

// A window that opens a modal dialog when clicked, which a timer accepts.
class ClickToOpen final : public QWidget {
public:
    int dialogsDone = 0;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        QDialog dialog(this);
        QTimer::singleShot(TimerMilliseconds, &dialog, &QDialog::accept);
        dialog.exec();
        ++dialogsDone;
    }
};

void clickDuringWaitOpensDialog(ClickToOpen *window)
{
    report(QStringLiteral("waiting"));
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    while (clock.elapsed() < 5 * TimerMilliseconds) {
        wake.start(50);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    report(QStringLiteral("wait ended after %1 ms with %2 dialog done").arg(clock.elapsed()).arg(window->dialogsDone));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ClickToOpen window;
    window.resize(200, 100);
    window.show();
    report(QStringLiteral("started"));
    switch (case_asked()) {
    case 1:
        QTimer::singleShot(0, &window, timerWakesWait);
        break;
    case 2:
        QTimer::singleShot(0, &window, [&window] { clickDuringWaitOpensDialog(&window); });
        break;
    case 3:
        QTimer::singleShot(0, &window, postedCallAfterModalRuns);
        break;
    default:
        QTimer::singleShot(0, &window, modalExecSuspends);
        break;
    }
    return app.exec();
}
