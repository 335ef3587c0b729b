// For tests of the nested waits (message and input boxes, modal dialogs, timed waits): enter a wait,
// and from inside it do what a player or the system may do while a handler is still on the stack —
// close or destroy the main window, end the program, start a new game, open and close other dialogs.
// Each game's test fills in its hooks (its waits, its fires, its checks) and runs its table of waits
// against every kind of fire.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace common::testing {

class ScriptedDialogs;

enum class Fire {
    CloseWindow,   // the main window's close button
    DestroyWindow, // the main window closed and deleted, as with WA_DeleteOnClose
    EndProgram,    // the exit command, or the system ending the program
    NewGame,       // the game's new-game or restart command
    OtherDialogs,  // another dialog opened and closed, and the wait goes on
};

QString fireName(Fire fire);
// Every kind of fire, for a test's data table.
QList<Fire> allFires();

// A test's data table of every wait against every fire: the columns "wait" (the index into `waitNames`)
// and "fire", one row each, named after both.
void addWaitAndFireRows(const QStringList &waitNames);
template <typename Waits> void addWaitAndFireRows(const Waits &waits)
{
    QStringList names;
    for (const auto &wait : waits)
        names << QString::fromUtf8(wait.name);
    addWaitAndFireRows(names);
}

// What a game's wait test says about its game, filled in once per row: how to enter the wait, how the
// game does each kind of fire, and what must hold once the wait is over. The dispatch over the kinds of
// fire is fireInsideWait's and checkAfterFire's, so that a game's test names only its own actions.
struct WaitHooks {
    std::function<void()> open; // enters the wait
    // Optional: holds in the one wait to act from, where `open` enters several (the last of a run of
    // timed waits, a box after other boxes).
    std::function<bool()> ready;
    // Optional, inside the wait just before and just after the fire: to note what stood then, or to
    // let the wait go on.
    std::function<void()> beforeFire;
    std::function<void()> afterFire;

    // The fires, one for each kind, as the game does them from inside the wait.
    std::function<void()> closeWindow;
    std::function<void()> destroyWindow;
    std::function<void()> endProgram;
    std::function<void()> newGame;
    std::function<void()> otherDialogs;

    // The checks once the wait is over: after the window was closed or destroyed or the program ended,
    // after a new game, after the other dialogs.
    std::function<void()> afterLeaving;
    std::function<void()> afterNewGame;
    std::function<void()> afterOtherDialogs;
};

// Calls `hooks.open`, which must enter a wait, and does `fire` once from inside it, between beforeFire
// and afterFire: from the scripted boxes' hooks when the wait is a scripted box, otherwise from the
// first timer event handled while `open` is still running (a modal dialog's or a timed wait's own event
// loop), and only from a wait in which `ready` holds where it is given. A modal dialog still up after
// the fire is then closed, so the wait ends.
// Returns whether the fire ran, for the test to verify: a missing hook for `fire` is named in a warning
// and the wait is not entered, so the row fails rather than passing with nothing done.
bool fireInsideWait(ScriptedDialogs &dialogs, const WaitHooks &hooks, Fire fire);
// Runs the check of `hooks` for what `fire` left; a missing check fails the row.
void checkAfterFire(const WaitHooks &hooks, Fire fire);

// Closes `window` and deletes it at once, as a window with WA_DeleteOnClose is when a nested loop
// handles its deferred deletion.
void destroyWindow(QWidget *window);

// Opens the dialog `open` shows (a modal dialog that runs its own loop), closes it from inside, and
// returns whether one appeared.
bool openAndCloseDialog(const std::function<void()> &open);

} // namespace common::testing

Q_DECLARE_METATYPE(common::testing::Fire)
