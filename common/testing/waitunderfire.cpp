// Entering a wait and acting from inside it, whatever kind of wait it is.
#include "common/testing/waitunderfire.h"

#include "common/testing/scripteddialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace common::testing {

QString fireName(Fire fire)
{
    switch (fire) {
    case Fire::CloseWindow:
        return QStringLiteral("close the window");
    case Fire::DestroyWindow:
        return QStringLiteral("destroy the window");
    case Fire::EndProgram:
        return QStringLiteral("end the program");
    case Fire::NewGame:
        return QStringLiteral("new game");
    case Fire::OtherDialogs:
        return QStringLiteral("other dialogs");
    }
    return {};
}

QList<Fire> allFires()
{
    return {Fire::CloseWindow, Fire::DestroyWindow, Fire::EndProgram, Fire::NewGame, Fire::OtherDialogs};
}

void addWaitAndFireRows(const QStringList &waitNames)
{
    QTest::addColumn<int>("wait");
    QTest::addColumn<Fire>("fire");
    for (int wait = 0; wait < waitNames.size(); ++wait)
        for (const Fire fire : allFires())
            QTest::addRow("%s, %s", qPrintable(waitNames[wait]), qPrintable(fireName(fire))) << wait << fire;
}

namespace {

// Runs `inside` once from within the wait `open` enters, where `ready` holds; returns whether it ran.
bool actInsideWait(ScriptedDialogs &dialogs, const std::function<void()> &open,
                   const std::function<void()> &inside, const std::function<bool()> &ready)
{
    struct Probe {
        bool opening = true; // `open` is still on the stack, so an event handled now is inside its wait
        bool ran = false;
    };
    const auto probe = std::make_shared<Probe>();
    const auto fire = [probe, inside, ready] {
        if (!probe->opening || probe->ran || !ready())
            return;
        probe->ran = true;
        const QPointer<QDialog> modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        inside();
        if (modal && modal->isVisible()) // the player then closes the dialog that was waiting
            modal->reject();
    };
    const auto previousMessageHook = dialogs.whileMessageShown;
    const auto previousInputHook = dialogs.whileInputShown;
    dialogs.whileMessageShown = [fire](const ShownMessage &) { fire(); };
    dialogs.whileInputShown = [fire](const ShownInput &) { fire(); };
    QTimer nudge; // fires only in an event loop that runs inside `open`
    QObject::connect(&nudge, &QTimer::timeout, &nudge, fire);
    nudge.start(1);

    open();

    probe->opening = false;
    nudge.stop();
    dialogs.whileMessageShown = previousMessageHook;
    dialogs.whileInputShown = previousInputHook;
    return probe->ran;
}

// The hook that does one kind of fire, and the check of what it leaves.
struct FireHook {
    const std::function<void()> &act;
    const std::function<void()> &check;
};

FireHook fireHook(const WaitHooks &hooks, Fire fire)
{
    switch (fire) {
    case Fire::CloseWindow:
        return {hooks.closeWindow, hooks.afterLeaving};
    case Fire::DestroyWindow:
        return {hooks.destroyWindow, hooks.afterLeaving};
    case Fire::EndProgram:
        return {hooks.endProgram, hooks.afterLeaving};
    case Fire::NewGame:
        return {hooks.newGame, hooks.afterNewGame};
    case Fire::OtherDialogs:
        return {hooks.otherDialogs, hooks.afterOtherDialogs};
    }
    Q_UNREACHABLE();
}

} // namespace

bool fireInsideWait(ScriptedDialogs &dialogs, const WaitHooks &hooks, Fire fire)
{
    const std::function<void()> &act = fireHook(hooks, fire).act;
    if (!act) {
        qWarning("the game's test has no hook to %s", qPrintable(fireName(fire)));
        return false;
    }
    const auto inside = [&hooks, &act] {
        if (hooks.beforeFire)
            hooks.beforeFire();
        if (QTest::currentTestFailed()) // a check before the fire failed: the row is over
            return;
        act();
        if (hooks.afterFire)
            hooks.afterFire();
    };
    const std::function<bool()> anyWait = [] { return true; };
    return actInsideWait(dialogs, hooks.open, inside, hooks.ready ? hooks.ready : anyWait);
}

void checkAfterFire(const WaitHooks &hooks, Fire fire)
{
    const std::function<void()> &check = fireHook(hooks, fire).check;
    if (!check) {
        QTest::qFail(qPrintable(QStringLiteral("no check after the fire %1").arg(fireName(fire))), __FILE__,
                     __LINE__);
        return;
    }
    check();
}

void destroyWindow(QWidget *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> alive(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (alive) // a window that refused to close is deleted all the same
        delete alive.data();
}

bool openAndCloseDialog(const std::function<void()> &open)
{
    auto seen = std::make_shared<bool>(false);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [seen] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()); dialog && !*seen) {
            *seen = true;
            dialog->reject();
        }
    });
    closer.start(1);
    open();
    return *seen;
}

} // namespace common::testing
