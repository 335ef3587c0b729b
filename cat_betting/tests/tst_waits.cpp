// Every wait and box of a race against everything that can come while it is up: a step wait, the
// result wait, the winner's box, the go-on question, the quit question after it and the verdict, and
// the quit question of a stop in mid-race; and the window closed or destroyed, the program ended, start
// pressed, or stop pressed. Once the window is gone or the program ending nothing more may move, pay
// or ask; a press the game ignores leaves the race to end as it does undisturbed, and a stop in a wait
// asks first. Run under the sanitizers, a stale access is an error.
#include "cat_betting/catrace.h"
#include "cat_betting/controls.h"
#include "cat_betting/mainwindow.h"
#include "cat_betting/messages.h"
#include "cat_betting/tests/racescript.h"

#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/settle.h"
#include "common/testing/testending.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace mirabow;
using namespace mirabow::testing;
using common::MessageAnswer;
using common::testing::FakeTimer;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::ShownMessage;
using common::testing::TestEnding;

namespace {

enum class Event { CloseWindow, DestroyWindow, EndProgram, PressStart, PressStop };

// A race with 100 on cat 0 at odds of 1, which it wins on its 53rd step: 2100 after the payout.
struct Race {
    ScriptedDialogs dialogs;
    ScriptedRandom random{oddsDraws({1, 1, 1, 1}) + stepDraws(0, StepsToWin, 79) + oddsDraws({2, 2, 2, 2}),
                          7};
    FakeTimer timer;
    TestEnding ending;
    QPointer<MainWindow> window = new MainWindow(dialogs, random, timer, ending);

    explicit Race(const QList<MessageAnswer> &answers)
    {
        window->show();
        button("c1")->click();
        for (const MessageAnswer answer : answers)
            dialogs.answerNext(answer);
    }
    ~Race() { delete window.data(); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(name); }
    void run()
    {
        button("start")->click();
        common::testing::settle(dialogs, &timer);
    }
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
    int atWait;                   // the wait to act in, or 0 for a box
    Message box;                  // the box to act under
    QList<MessageAnswer> answers; // the player's answers to the boxes, in order
    int stopAtWait;               // stop is pressed in this step wait (0: never)
};

QList<Wait> waits()
{
    using enum MessageAnswer;
    return {
        {"step wait", 10, {}, {}, 0},
        {"result wait", StepsToWin + 1, {}, {}, 0},
        {"winner box", 0, winnerAnnouncement(0), {}, 0},
        {"go-on question", 0, goOnQuestion(), {}, 0},
        {"quit question after the race", 0, quitQuestion(), {Ok, Cancel, Cancel}, 0},
        {"verdict box", 0, verdictMessage(Verdict::Won), {Ok, Cancel, Ok}, 0},
        {"quit question of stop in mid-race", 0, quitQuestion(), {Cancel}, 10},
    };
}

const char *eventName(Event event)
{
    switch (event) {
    case Event::CloseWindow:
        return "close the window";
    case Event::DestroyWindow:
        return "destroy the window";
    case Event::EndProgram:
        return "end the program";
    case Event::PressStart:
        return "press start";
    case Event::PressStop:
        return "press stop";
    }
    return "";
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
    QTest::addColumn<int>("wait");
    QTest::addColumn<Event>("event");
    const QList<Wait> all = waits();
    for (int wait = 0; wait < all.size(); ++wait)
        for (const Event event : {Event::CloseWindow, Event::DestroyWindow, Event::EndProgram,
                                  Event::PressStart, Event::PressStop})
            QTest::addRow("%s, %s", all[wait].name, eventName(event)) << wait << event;
}

void TestWaits::everyWaitTakesWhatComes()
{
    QFETCH(int, wait);
    QFETCH(Event, event);
    const Wait entry = waits()[wait];
    const auto pressStopIn = [](Race &race, int atWait) {
        race.timer.atWait = [&race, atWait](int n) {
            if (n == atWait)
                race.button("stop")->click();
        };
    };

    Race peaceful(entry.answers);
    pressStopIn(peaceful, entry.stopAtWait);
    peaceful.run();

    // Stop in a wait asks first: the question is cancelled, and the race goes on.
    const bool stopAsks = event == Event::PressStop && entry.atWait != 0;
    QList<MessageAnswer> answers = entry.answers;
    if (stopAsks)
        answers.prepend(MessageAnswer::Cancel);
    Race race(answers);
    pressStopIn(race, entry.stopAtWait);
    bool acted = false;
    qsizetype boxesAtEvent = -1;
    int drawsAtEvent = -1;
    QStringList tableAtEvent;
    const auto act = [&] {
        acted = true;
        boxesAtEvent = race.dialogs.messages.size();
        switch (event) {
        case Event::CloseWindow:
            race.window->close();
            break;
        case Event::DestroyWindow:
            delete race.window.data();
            break;
        case Event::EndProgram:
            race.ending.endProgram();
            break;
        case Event::PressStart:
            race.button("start")->click();
            break;
        case Event::PressStop:
            race.button("stop")->click();
            break;
        }
        drawsAtEvent = race.random.drawCount();
        if (race.window)
            tableAtEvent = race.table();
    };
    if (entry.atWait != 0) {
        race.timer.atWait = [&](int n) {
            if (n == entry.atWait)
                act();
        };
    } else {
        race.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
            if (!acted && shown.text == entry.box.text) // its first showing
                act();
        };
    }
    race.run();
    QVERIFY(acted);

    if (event == Event::CloseWindow || event == Event::DestroyWindow || event == Event::EndProgram) {
        // The race stopped where it stood: no further box, step, draw, payout or reset.
        QCOMPARE(race.ending.endCount, event == Event::DestroyWindow ? 0 : 1);
        QCOMPARE(race.dialogs.messages.size(), boxesAtEvent);
        QCOMPARE(race.random.drawCount(), drawsAtEvent);
        QVERIFY(!race.timer.isActive());
        QCOMPARE(bool(race.window), event != Event::DestroyWindow);
        if (race.window) {
            QVERIFY(!race.window->isVisible());
            QCOMPARE(race.table(), tableAtEvent);
        }
        return;
    }
    // Otherwise the race ends as it does in peace, with the question of a stop in a wait.
    QStringList expected = peaceful.dialogs.messageTexts();
    if (stopAsks)
        expected.insert(boxesAtEvent, quitQuestion().text);
    QCOMPARE(race.dialogs.messageTexts(), expected);
    QCOMPARE(race.ending.endCount, peaceful.ending.endCount);
    QCOMPARE(race.random.drawCount(), peaceful.random.drawCount());
    QCOMPARE(race.timer.waits, peaceful.timer.waits);
    QCOMPARE(race.table(), peaceful.table());
    QCOMPARE(race.window->isVisible(), peaceful.window->isVisible());
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
