// Benchmarks of the cat race: the odds draw of the table (the four cats' odds, as the window's load and
// every reset draw them), one race step on the rules alone and in the real window with its repaint,
// and whole races on the real timer, whose processor time must stay a small part of their wall time
// because the event loop sleeps between the race's steps.
#include "bench/benchsupport.h"

#include "cat_betting/catrace.h"
#include "cat_betting/mainwindow.h"
#include "cat_betting/messages.h"
#include "cat_betting/tests/boxesendingtheloop.h"

#include "common/fonts.h"
#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/settle.h"
#include "common/testing/testending.h"
#include "common/timer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace mirabow;
using common::testing::FakeTimer;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;

namespace {

// The table kept in plain members, so that the rules are timed without any widget; the boxes are
// noted, for the run to answer.
class PlainTable final : public TableView {
public:
    void showBankroll(qint64 value) override { bankroll = value; }
    void showBet(int cat, qint64 bet) override { bets[cat] = bet; }
    void showOdds(int cat, int value) override { odds[cat] = value; }
    void moveCat(int cat, int left) override { lefts[cat] = left; }
    void showPose(int cat, Pose pose) override { poses[cat] = pose; }
    void setBettingEnabled(bool) override {}
    void announceWinner(int) override { ++messages; }
    void askToGoOn() override { ++messages; }
    void askToQuit() override {}
    void showVerdict(Verdict) override {}
    void endProgram() override {}

    int messages = 0;
    std::array<int, CatCount> odds{};

private:
    qint64 bankroll = 0;
    std::array<qint64, CatCount> bets{};
    std::array<int, CatCount> lefts{};
    std::array<Pose, CatCount> poses{};
};

// Marks the end of every wait of a race. The time from one step's wait to the next is one step: the
// pose change, both boxes moved, the finish test, the draws of the next cat and its stride and, in the
// window, the repaint of the moved cat asked for. The last wait of a race is the one before the
// winner's message, so it closes no step.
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

// The real timer, noting when each wait starts: the time from one step wait's start to the next is the
// race's pace, a step's work and its wait together.
class PaceWatch final : public common::Timer {
public:
    PaceWatch() { clock.start(); }
    void start(double seconds, std::function<void()> elapsed) override
    {
        if (seconds == StepWait)
            stepStarts.push_back(clock.nsecsElapsed());
        timer.start(seconds, std::move(elapsed));
    }
    void stop() override { timer.stop(); }
    bool isActive() const override { return timer.isActive(); }
    void newRace() { stepStarts.clear(); }
    // The milliseconds between the starts of consecutive step waits.
    std::vector<double> paces() const
    {
        std::vector<double> paces;
        for (std::size_t step = 1; step < stepStarts.size(); ++step)
            paces.push_back((stepStarts[step] - stepStarts[step - 1]) / 1e6);
        return paces;
    }

private:
    common::SystemTimer timer;
    QElapsedTimer clock;
    std::vector<qint64> stepStarts;
};

struct PlayedWindow {
    QEventLoop loop;
    mirabow::testing::BoxesEndingTheLoop dialogs{loop};
    ScriptedRandom random{{}, 5};
    TestEnding ending;
    MainWindow window;

    explicit PlayedWindow(common::Timer &timer) : window(dialogs, random, timer, ending)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // One bet on cat 1 and the start; the race runs on `timer` until the winner is told.
    void start() const
    {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("c1")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("start")), Qt::LeftButton);
    }
    // The whole race on a fake timer, its two messages (both answered OK) and the reset.
    void race(FakeTimer &timer)
    {
        start();
        common::testing::settle(dialogs.boxes, &timer);
    }
    // The same on the real timer, in the event loop.
    void raceInTheEventLoop()
    {
        start();
        loop.exec();
        common::testing::settle(dialogs.boxes);
    }
    int winnerMessages() const
    {
        const QString title = winnerAnnouncement(0).title; // the same for every winner
        const QList<common::testing::ShownMessage> &shown = dialogs.boxes.messages;
        return int(std::count_if(shown.begin(), shown.end(),
                                 [&](const common::testing::ShownMessage &box) { return box.title == title; }));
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
        FakeTimer timer;
        CatRace race(table, random, timer);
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
        FakeTimer timer;
        StepMarks marks;
        timer.atWait = [&](int) { marks.mark(); };
        const int races = bench::quick() ? 1 : 2000;
        qint64 nanoseconds = 0;
        int steps = 0;
        for (int round = 0; round < races; ++round) {
            CatRace race(table, random, timer); // a new table every round: never too poor to bet
            race.load();
            race.placeBet(0);
            race.runRace();
            timer.fireAll();
            race.winnerAnnounced();
            race.goOnAnswered(true);
            marks.closeRace(nanoseconds, steps);
        }
        bench::reportMean(nanoseconds, steps);
        QCOMPARE(table.messages, 2 * races); // the winner and the question to go on, every race
        QVERIFY2(steps > 53 * races, qPrintable(QString::number(steps)));
    }

    void raceStepInTheWindow()
    {
        StepMarks marks;
        FakeTimer timer;
        timer.atWait = [&](int) { marks.mark(); };
        PlayedWindow played(timer);
        const int races = bench::quick() ? 1 : 50;
        qint64 nanoseconds = 0;
        int steps = 0;
        for (int round = 0; round < races; ++round) {
            played.race(timer);
            marks.closeRace(nanoseconds, steps);
        }
        bench::reportMean(nanoseconds, steps);
        QCOMPARE(played.winnerMessages(), races);
        QVERIFY2(steps > 53 * races, qPrintable(QString::number(steps)));
    }

    void wholeRacesOnTheRealTimer()
    {
        PaceWatch timer;
        PlayedWindow played(timer);
        const int races = bench::quick() ? 1 : 3;
        std::vector<double> paces;
        const bench::CpuShare share = bench::cpuShareOf(
            races == 1 ? "one whole race" : qPrintable(QStringLiteral("%1 whole races").arg(races)), [&] {
                for (int round = 0; round < races; ++round) {
                    timer.newRace();
                    played.raceInTheEventLoop();
                    const std::vector<double> race = timer.paces();
                    paces.insert(paces.end(), race.begin(), race.end());
                }
            });
        QVERIFY(!paces.empty());
        std::sort(paces.begin(), paces.end());
        qInfo("FIGURE: race pace: %.1f ms a step (median of %zu; %.1f to %.1f)", paces[paces.size() / 2],
              paces.size(), paces.front(), paces.back());
        QVERIFY2(paces.front() > StepWait * 1000, qPrintable(QString::number(paces.front())));
        QCOMPARE(played.winnerMessages(), races);
        // At least 53 steps of more than 0.01 s each and the wait before the winner, every race.
        QVERIFY(share.wallSeconds > races * (53 * StepWait + ResultWait));
        QVERIFY2(share.percent() < bench::cpuShareCeiling(),
                 qPrintable(QStringLiteral("%1% of the processor").arg(share.percent())));
    }
};

QTEST_MAIN(BenchMirabow)
#include "bench_Mirabow.moc"
