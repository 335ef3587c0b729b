// The mismatch pause and the About dialog's box against everything that can come while they are up.
// In the pause, on its own or with the game-over or the About dialog open: clicks on cells, a new game
// played to its win, the About dialog opened, the game-over dialog's smileys and its OK button, the
// main window closed or destroyed, and the program ended. Under the box, which holds every click and
// key, over the About dialog alone or in the pause: the main window closed or destroyed, and the
// program ended. What the game ignores leaves the run to end as it does undisturbed; once the main
// window is closed or the program ending, its board stays as it was left. Run under the sanitizers, a
// stale access is an error.
#include "memory/tests/window.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace memory;
using namespace memory::testing;

namespace {

enum class Event { ClickCells, NewGameWon, OpenAbout, UseGameOver, CloseWindow, DestroyWindow, EndProgram };

struct Situation {
    const char *name;
    bool gameOverOpen; // a game was won, and the next one dealt
    bool aboutOpen;
    bool pause; // the pair at 0 and 1 of an unshuffled deal is on show
    bool box;   // the About dialog's box is up
};

const Situation Situations[] = {
    {"pause", false, false, true, false},
    {"pause, game-over dialog open", true, false, true, false},
    {"pause, About dialog open", false, true, true, false},
    {"About dialog's box", false, true, false, true},
    {"About dialog's box in the pause", false, true, true, true},
};

const char *eventName(Event event)
{
    switch (event) {
    case Event::ClickCells:
        return "click cells";
    case Event::NewGameWon:
        return "win a new game";
    case Event::OpenAbout:
        return "open the About dialog";
    case Event::UseGameOver:
        return "game-over dialog ticks and OK";
    case Event::CloseWindow:
        return "close the main window";
    case Event::DestroyWindow:
        return "destroy the main window";
    case Event::EndProgram:
        return "end the program";
    }
    return "";
}

// The box holds every click and key of the player's; the game-over dialog is there only when open.
bool canCome(const Situation &situation, Event event)
{
    if (situation.box)
        return event == Event::CloseWindow || event == Event::DestroyWindow || event == Event::EndProgram;
    return event != Event::UseGameOver || situation.gameOverOpen;
}

void playToTheEnd(Window &w)
{
    for (int p = 0; p < FaceCount; ++p) {
        w.click(p);
        w.click(p + FaceCount);
    }
}

void enter(Window &w, const Situation &situation)
{
    w.deal();
    if (situation.gameOverOpen) {
        playToTheEnd(w);
        w.deal();
    }
    if (situation.aboutOpen)
        w.action("about")->trigger();
    if (situation.pause) {
        w.click(0);
        w.click(1);
    }
    if (situation.box)
        w.mainWindow.aboutDialog()->findChild<QPushButton *>("cmdSysInfo")->click();
}

// The pause ends (under the box, if one is up), then the box is answered.
void runOut(Window &w)
{
    w.timer.fire();
    w.settle();
}

// What the player sees: the main window's caption, counter and faces, and the other windows.
QStringList seen(const Window &w)
{
    const MainWindow &window = w.mainWindow;
    QStringList faces;
    for (int k = 0; k < CardCount; ++k)
        if (w.cardFace(k)->isVisibleTo(&window))
            faces << QString::number(k);
    const GameOverDialog *over = window.gameOverDialog();
    const AboutDialog *about = window.aboutDialog();
    return {
        QStringLiteral("window ") + (window.isVisible() ? "open" : "closed"),
        "caption " + window.windowTitle(),
        "tries " + w.tries(),
        "faces " + faces.join(' '),
        "game over " + (over && over->isVisible() ? over->findChild<QLabel *>("lblNum")->text() : "closed"),
        QStringLiteral("about ") + (about && about->isVisible() ? "open" : "closed"),
        "boxes " + w.dialogs.messageTexts().join('|'),
    };
}

// `list` with the line that starts with `what` replaced by `what` and `value`.
QStringList with(QStringList list, const QString &what, const QString &value)
{
    for (QString &line : list)
        if (line.startsWith(what + ' '))
            line = what + ' ' + value;
    return list;
}

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void everyWaitTakesWhatComes_data();
    void everyWaitTakesWhatComes();
};

void TestWaits::everyWaitTakesWhatComes_data()
{
    QTest::addColumn<int>("situation");
    QTest::addColumn<Event>("event");
    for (int index = 0; index < int(std::size(Situations)); ++index)
        for (const Event event : {Event::ClickCells, Event::NewGameWon, Event::OpenAbout, Event::UseGameOver,
                                  Event::CloseWindow, Event::DestroyWindow, Event::EndProgram})
            if (canCome(Situations[index], event))
                QTest::addRow("%s, %s", Situations[index].name, eventName(event)) << index << event;
}

void TestWaits::everyWaitTakesWhatComes()
{
    QFETCH(int, situation);
    QFETCH(Event, event);
    const Situation &entry = Situations[situation];

    Window peaceful;
    enter(peaceful, entry);
    runOut(peaceful);
    const QStringList undisturbed = seen(peaceful);
    QCOMPARE(peaceful.tries(), entry.pause ? QString("1") : QString("0"));
    QCOMPARE(peaceful.facesShown(), 0);

    Window w;
    enter(w, entry);
    QCOMPARE(w.timer.isActive(), entry.pause);
    QCOMPARE(w.dialogs.openBoxCount(), entry.box ? 1 : 0);
    const QStringList atEvent = seen(w);
    const QPointer<MainWindow> window = &w.mainWindow;
    const QPointer<AboutDialog> about = w.mainWindow.aboutDialog();
    const QPointer<GameOverDialog> over = w.mainWindow.gameOverDialog();
    switch (event) {
    case Event::ClickCells:
        for (const int p : {0, 1, 2, 10, 19})
            w.click(p);
        break;
    case Event::NewGameWon:
        w.deal();
        playToTheEnd(w);
        break;
    case Event::OpenAbout:
        w.action("about")->trigger();
        break;
    case Event::UseGameOver:
        for (const char *timer : {"Timer1", "Timer2"})
            QVERIFY(QMetaObject::invokeMethod(over->findChild<QTimer *>(timer), "timeout"));
        over->findChild<QPushButton *>("cmdOK")->click();
        break;
    case Event::CloseWindow:
        w.mainWindow.close();
        break;
    case Event::DestroyWindow:
        w.owned.reset();
        break;
    case Event::EndProgram:
        if (entry.box) // the system ends it: the menu is held by the box
            w.ending.endProgram();
        else
            w.action("exit")->trigger();
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool windowGone =
        event == Event::CloseWindow || event == Event::DestroyWindow || event == Event::EndProgram;
    if (windowGone)
        QVERIFY(!w.timer.isActive()); // the pair's turn-back never comes
    runOut(w);
    QVERIFY(!w.timer.isActive());
    QCOMPARE(w.ending.endCount, event == Event::EndProgram ? 1 : 0);

    switch (event) {
    case Event::ClickCells:
        QCOMPARE(seen(w), undisturbed);
        break;
    case Event::NewGameWon: {
        // The won deal stands: the try of the old one never came back to it.
        QStringList faces;
        for (int k = 0; k < CardCount; ++k)
            faces << QString::number(k);
        QStringList won = with(undisturbed, "caption", "遊戲過關");
        won = with(won, "tries", "10");
        won = with(won, "faces", faces.join(' '));
        QCOMPARE(seen(w), with(won, "game over", "10"));
        QCOMPARE(w.timer.waits.size(), 1);
        break;
    }
    case Event::OpenAbout:
        QCOMPARE(seen(w), with(undisturbed, "about", "open"));
        if (about) // the open one stays as it is
            QCOMPARE(w.mainWindow.aboutDialog(), about.data());
        break;
    case Event::UseGameOver:
        QVERIFY(!over);
        QCOMPARE(seen(w), with(undisturbed, "game over", "closed"));
        break;
    case Event::CloseWindow:
        // Closing the main window alone leaves the other windows, and the box, up.
        QCOMPARE(seen(w), with(atEvent, "window", "closed"));
        break;
    case Event::DestroyWindow:
        QVERIFY(!window);
        QVERIFY(!about); // the dialogs, and the box over one, go with the window
        QVERIFY(!over);
        break;
    case Event::EndProgram: {
        QStringList closed = with(atEvent, "window", "closed");
        closed = with(closed, "about", "closed");
        QCOMPARE(seen(w), with(closed, "game over", "closed"));
        break;
    }
    }
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
