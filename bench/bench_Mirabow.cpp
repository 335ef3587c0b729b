// Benchmarks of the cat race: the odds draw of the table (the four cats' odds, as the window's load and
// every reset draw them), one race step on the rules alone and in the real window with its repaint,
// and whole races with the real clock, whose processor time must stay a small part of their wall
// time because the race sleeps in the event dispatcher between its steps.
#include "bench/benchsupport.h"

#include "cat_betting/catrace.h"
#include "cat_betting/mainwindow.h"
#include "cat_betting/messages.h"
#include "cat_betting/tests/quickclock.h"

#include "common/clock.h"
#include "common/fonts.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace mirabow;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;
using mirabow::testing::QuickClock;

namespace {

// The table kept in plain members, so that the rules are timed without any widget: every wait is over
// at once and every question is answered OK.
class PlainTable final : public TableView {
public:
    void showBankroll(qint64 value) override { bankroll = value; }
    void showBet(int cat, qint64 bet) override { bets[cat] = bet; }
    void showOdds(int cat, int value) override { odds[cat] = value; }
    void moveCat(int cat, int left) override { lefts[cat] = left; }
    void showPose(int cat, Pose pose) override { poses[cat] = pose; }
    void setBettingEnabled(bool) override {}
    bool pause(double) override
    {
        if (atPause)
            atPause();
        return true;
    }
    bool announceWinner(int) override
    {
        ++messages;
        return true;
    }
    std::optional<bool> askToGoOn() override
    {
        ++messages;
        return true;
    }
    std::optional<bool> askToQuit() override { return true; }
    bool showVerdict(Verdict) override { return true; }
    void endProgram() override {}

    std::function<void()> atPause;
    int messages = 0;
    std::array<int, CatCount> odds{};

private:
    qint64 bankroll = 0;
    std::array<qint64, CatCount> bets{};
    std::array<int, CatCount> lefts{};
    std::array<Pose, CatCount> poses{};
};

// Marks the start of every wait of a race. The time from one step's wait to the next is one step: the
// draws of the cat and its stride, the pose change, both boxes moved, the finish test and, in the
// window, the wait letting the repaint of the moved cat through. The last wait of a race is the one
// before the winner's message, so it closes no step.
struct StepMarks {
    std::vector<qint64> at;
    QElapsedTimer timer;

    StepMarks() { timer.start(); }
    void mark() { at.push_back(timer.nsecsElapsed()); }
    // The steps of the race marked since the last call, added to the totals.
    void closeRace(qint64 &nanoseconds, int &steps)
    {
        if (at.size() >= 3) {
            nanoseconds += at[at.size() - 2] - at.front();
            steps += int(at.size()) - 2;
        }
        at.clear();
    }
};

struct PlayedWindow {
    ScriptedDialogs dialogs;
    ScriptedRandom random{{}, 5};
    TestEnding ending;
    MainWindow window;

    explicit PlayedWindow(const common::Clock &clock) : window(dialogs, random, clock, ending)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // One bet on cat 1 and the start: the whole race, its two messages (both answered OK) and the reset.
    void race() const
    {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("c1")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("start")), Qt::LeftButton);
    }
    int winnerMessages() const
    {
        const QString title = winnerAnnouncement(0).title; // the same for every winner
        return int(
            std::count_if(dialogs.messages.begin(), dialogs.messages.end(),
                          [&](const common::testing::ShownMessage &shown) { return shown.title == title; }));
    }
};

} // namespace

class BenchMirabow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }

    void oddsDrawOfTheTable()
    {
        PlainTable table;
        ScriptedRandom random({}, 3);
        CatRace race(table, random);
        QBENCHMARK
        {
            race.load();
        }
        for (int cat = 0; cat < CatCount; ++cat)
            QVERIFY2(table.odds[cat] >= 1 && table.odds[cat] <= 5,
                     qPrintable(QString::number(table.odds[cat])));
    }

    void raceStepOnTheRules()
    {
        PlainTable table;
        ScriptedRandom random({}, 9);
        StepMarks marks;
        table.atPause = [&] { marks.mark(); };
        const int races = bench::quick() ? 1 : 2000;
        qint64 nanoseconds = 0;
        int steps = 0;
        for (int round = 0; round < races; ++round) {
            CatRace race(table, random); // a new table every round: never too poor to bet
            race.load();
            race.placeBet(0);
            race.runRace();
            marks.closeRace(nanoseconds, steps);
        }
        bench::reportMean(nanoseconds, steps);
        QCOMPARE(table.messages, 2 * races); // the winner and the question to go on, every race
        QVERIFY2(steps > 53 * races, qPrintable(QString::number(steps)));
    }

    void raceStepInTheWindow()
    {
        StepMarks marks;
        QuickClock clock;
        clock.atWait = [&](int) { marks.mark(); };
        PlayedWindow played(clock);
        const int races = bench::quick() ? 1 : 50;
        qint64 nanoseconds = 0;
        int steps = 0;
        for (int round = 0; round < races; ++round) {
            played.race();
            marks.closeRace(nanoseconds, steps);
        }
        bench::reportMean(nanoseconds, steps);
        QCOMPARE(played.winnerMessages(), races);
        QVERIFY2(steps > 53 * races, qPrintable(QString::number(steps)));
    }

    void wholeRacesOnTheRealClock()
    {
        const common::SteadyClock clock;
        PlayedWindow played(clock);
        const int races = bench::quick() ? 1 : 3;
        const bench::CpuShare share = bench::cpuShareOf(
            races == 1 ? "one whole race" : qPrintable(QStringLiteral("%1 whole races").arg(races)), [&] {
                for (int round = 0; round < races; ++round)
                    played.race();
            });
        QCOMPARE(played.winnerMessages(), races);
        // At least 53 steps of more than 0.01 s each and the wait before the winner, every race.
        QVERIFY(share.wallSeconds > races * (53 * StepWait + ResultWait));
        QVERIFY2(share.percent() < bench::cpuShareCeiling(),
                 qPrintable(QStringLiteral("%1% of the processor").arg(share.percent())));
    }
};

QTEST_MAIN(BenchMirabow)
#include "bench_Mirabow.moc"
