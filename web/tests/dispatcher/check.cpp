// Two waits of Qt's wasm event dispatcher that the games depend on, each run as the page's location
// names it and reported to the page when it ends: a modal exec() entered while a deferred delete of
// the outer loop level is pending must suspend until its dialog is accepted by a timer (it used to
// spin and freeze the page), and a wait for more events must end when a timer fires, with no input
// (it used to sleep until the next click or key).
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <emscripten.h>

EM_JS(int, timer_case_asked, (), { return location.hash === "#timer" ? 1 : 0; });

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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(200, 100);
    window.show();
    QTimer::singleShot(0, &window, timer_case_asked() ? timerWakesWait : modalExecSuspends);
    return app.exec();
}
