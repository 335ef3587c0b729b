// Every wait of a race under fire: a step wait, the result wait, the winner's box, the go-on question,
// the quit question after it and the verdict, and the quit question of a stop in mid-race. From inside
// each, the window is closed or destroyed, the program ends, start is pressed again, or the stop's
// quit question is opened and cancelled. Afterwards nothing may have moved, paid or asked on a window
// that is gone or a program that is ending, and a wait left in peace must end as it does undisturbed.
// Run under the sanitizers, a stale access is an error.
#include "cat_betting/catrace.h"
#include "cat_betting/controls.h"
#include "cat_betting/mainwindow.h"
#include "cat_betting/messages.h"

#include "common/clock.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"
#include "common/testing/waitunderfire.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace mirabow;
using common::MessageAnswer;
using common::testing::Fire;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;

namespace {

const QString WinnerText = winnerAnnouncement(0).text;
const QString GoOnText = goOnQuestion().text;
const QString QuitText = quitQuestion().text;
const QString WonText = verdictMessage(Verdict::Won).text;

// A cat taking 79-twip steps from the start line passes the finish on its 53rd step.
constexpr int StepsToWin = 53;

QList<double> oddsDraws(int odds)
{
    return QList<double>(CatCount, (odds + 0.5) / 6);
}

QList<double> stepDraws(int cat)
{
    QList<double> draws;
    for (int step = 0; step < StepsToWin; ++step)
        draws << (cat + 0.5) / 4 << (79 - 30 + 0.5) / 50;
    return draws;
}

// Each wait is over at its second reading, except the one the test holds open until it has acted.
class HoldingClock final : public common::Clock {
public:
    double seconds() const override
    {
        if (held)
            return now;
        ++readings;
        if (readings % 2 == 1) {
            const int wait = (readings + 1) / 2;
            if (atWait)
                atWait(wait);
            held = wait == holdAt;
        }
        if (!held)
            now += 1.0;
        return now;
    }
    bool holding() const { return held; }
    void release() { held = false; }
    int waits() const { return (readings + 1) / 2; }

    int holdAt = 0;
    std::function<void(int wait)> atWait;

private:
    mutable int readings = 0;
    mutable double now = 0.0;
    mutable bool held = false;
};

// A race with 100 on cat 1 at odds of 1, which it wins on its 53rd step: 2100 after the payout.
struct Race {
    ScriptedDialogs dialogs;
    ScriptedRandom random{oddsDraws(1) + stepDraws(0) + oddsDraws(2), 7};
    HoldingClock clock;
    TestEnding ending;
    QPointer<MainWindow> window = new MainWindow(dialogs, random, clock, ending);

    explicit Race(const QList<MessageAnswer> &answers)
    {
        window->show();
        button("c1")->click();
        for (const MessageAnswer answer : answers)
            dialogs.answerNext(answer);
    }
    ~Race() { delete window.data(); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(name); }
    // What the player sees of the table: the bankroll, the bets, the odds and where the cats stand.
    QStringList table() const
    {
        QStringList seen;
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->objectName() == QLatin1String("sum") || label->objectName().startsWith("money") ||
                label->objectName().startsWith("rate"))
                seen << label->objectName() + '=' + label->text();
        for (const CatBox *cat : window->findChildren<CatBox *>())
            seen << cat->objectName() + '@' + QString::number(cat->leftTwips()) +
                        (cat->isVisible() ? "" : " hidden");
        return seen;
    }
};

struct Wait {
    const char *name;
    int holdAt;                   // the timed wait to act from, or 0 for a box
    QString box;                  // the box to act from
    QList<MessageAnswer> answers; // the player's answers to the boxes, in order
    int boxesBefore;              // boxes shown before this wait
    bool quitting;                // inside the quit: stop opens nothing more
    int stopAtWait;               // stop is pressed in this step wait (0: never)
};

const Wait Waits[] = {
    {"step wait", 10, {}, {}, 0, false, 0},
    {"result wait", StepsToWin + 1, {}, {}, 0, false, 0},
    {"winner box", 0, WinnerText, {}, 0, false, 0},
    {"go-on question", 0, GoOnText, {}, 1, false, 0},
    {"quit question after the race",
     0,
     QuitText,
     {MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Cancel},
     2,
     true,
     0},
    {"verdict box", 0, WonText, {MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Ok}, 3, true, 0},
    {"quit question of stop in mid-race", 0, QuitText, {MessageAnswer::Cancel}, 0, true, 10},
};

// The race of a wait's row; `hold` keeps the row's timed wait open until the test has acted in it.
void runRace(Race &race, const Wait &wait, bool hold)
{
    race.clock.holdAt = hold ? wait.holdAt : 0;
    race.clock.atWait = [&race, &wait](int n) {
        if (n == wait.stopAtWait)
            QMetaObject::invokeMethod(race.button("stop"), "click", Qt::QueuedConnection);
    };
    race.button("start")->click();
}

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void everyWaitSurvivesFire_data();
    void everyWaitSurvivesFire();
};

void TestWaits::everyWaitSurvivesFire_data()
{
    common::testing::addWaitAndFireRows(Waits);
}

void TestWaits::everyWaitSurvivesFire()
{
    QFETCH(int, wait);
    QFETCH(Fire, fire);
    const Wait &entry = Waits[wait];
    const bool inBox = entry.holdAt == 0;
    const bool opensQuit = fire == Fire::OtherDialogs && !entry.quitting;

    Race peaceful(entry.answers);
    runRace(peaceful, entry, false);

    QList<MessageAnswer> answers = entry.answers;
    if (opensQuit) { // the stop's question is answered before the box it was opened from
        while (answers.size() < entry.boxesBefore)
            answers << MessageAnswer::Ok;
        answers.insert(entry.boxesBefore, MessageAnswer::Cancel);
    }
    Race race(answers);
    qsizetype boxesAtFire = -1;
    int waitAtFire = -1;
    int drawsAtFire = -1;
    QStringList tableAtFire;
    common::testing::WaitHooks hooks;
    hooks.open = [&] { runRace(race, entry, true); };
    hooks.ready = [&] {
        if (!inBox)
            return race.clock.holding();
        return race.dialogs.messages.size() == entry.boxesBefore + 1 &&
               race.dialogs.messages.last().text == entry.box;
    };
    hooks.beforeFire = [&] {
        boxesAtFire = race.dialogs.messages.size();
        waitAtFire = race.clock.waits();
    };
    hooks.closeWindow = [&] { race.window->close(); };
    hooks.destroyWindow = [&] { common::testing::destroyWindow(race.window); };
    hooks.endProgram = [&] { race.ending.endProgram(); };
    hooks.newGame = [&] { race.button("start")->click(); };
    hooks.otherDialogs = [&] { race.button("stop")->click(); };
    hooks.afterFire = [&] {
        drawsAtFire = race.random.drawCount();
        if (race.window)
            tableAtFire = race.table();
        race.clock.release();
    };
    hooks.afterLeaving = [&] {
        // The race stopped where it stood: no further box, step, draw, payout or reset.
        QCOMPARE(race.ending.endCount, 1);
        QCOMPARE(race.dialogs.messages.size(), boxesAtFire);
        QCOMPARE(race.random.drawCount(), drawsAtFire);
        QCOMPARE(bool(race.window), fire != Fire::DestroyWindow);
        if (race.window) {
            QVERIFY(!race.window->isVisible());
            QCOMPARE(race.table(), tableAtFire);
        }
    };
    // Start pressed again, or the stop's question cancelled: the race goes on as it does in peace.
    hooks.afterNewGame = [&] {
        QStringList expected = peaceful.dialogs.messageTexts();
        if (opensQuit)
            expected.insert(boxesAtFire, QuitText);
        QCOMPARE(race.dialogs.messageTexts(), expected);
        QCOMPARE(race.ending.endCount, peaceful.ending.endCount);
        QCOMPARE(race.random.drawCount(), peaceful.random.drawCount());
        QCOMPARE(race.table(), peaceful.table());
        QCOMPARE(race.window->isVisible(), peaceful.window->isVisible());
    };
    hooks.afterOtherDialogs = hooks.afterNewGame;

    QVERIFY(common::testing::fireInsideWait(race.dialogs, hooks, fire));
    QCOMPARE(boxesAtFire, entry.boxesBefore + (inBox ? 1 : 0));
    if (!inBox)
        QCOMPARE(waitAtFire, entry.holdAt);
    common::testing::checkAfterFire(hooks, fire);
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
