// Benchmarks of the memory game: a full deal (the twenty cards laid, shuffled by 21 transpositions and
// given their faces) on the rules alone and through the window's new-game command, and the pause that
// shows a mismatched pair for just over half a second on the real timer, whose processor time must
// stay a small part of its wall time because the event loop sleeps until the pause is over.
#include "bench/benchsupport.h"

#include "memory/memorygame.h"
#include "memory/tests/deals.h"
#include "memory/tests/loopendingtimer.h"
#include "memory/tests/recordingview.h"
#include "memory/tests/window.h"

#include "common/fonts.h"
#include "common/testing/faketimer.h"
#include "common/testing/scriptedrandom.h"

#include <QAction>
#include <QEventLoop>
#include <QTest>

#include <array>

using namespace memory;
using namespace memory::testing;
using common::testing::ScriptedRandom;

namespace {

// Every face appears on exactly two cards.
bool dealtInPairs(const State &state)
{
    for (const auto &[first, second] : pairsOf(state)) {
        if (first < 0 || second < 0)
            return false;
    }
    return true;
}

} // namespace

class BenchMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }

    void dealOnTheRules()
    {
        RecordingView view;
        ScriptedRandom random({}, 2);
        common::testing::FakeTimer timer;
        MemoryGame game(view, random, timer);
        view.game = &game;
        QBENCHMARK
        {
            game.deal();
        }
        QVERIFY(dealtInPairs(game.state()));
        QVERIFY(game.state().playing);
        QCOMPARE(view.deals, random.reseedCount());
        QCOMPARE(view.faceUp, (std::array<bool, CardCount>{}));
    }

    void dealInTheWindow()
    {
        Window window;
        QAction *command = window.action("new");
        QVERIFY(command);
        QBENCHMARK
        {
            command->trigger();
        }
        QVERIFY(dealtInPairs(window.mainWindow.game().state()));
        QCOMPARE(window.tries(), QStringLiteral("0"));
    }

    // Positions 0 and 1 of the unshuffled deal hold different faces: every second click is a mismatch,
    // and the benchmark's own event loop runs until its pause is over.
    void mismatchPauseOnTheRealTimer()
    {
        QEventLoop loop;
        LoopEndingTimer timer(loop);
        Window window(&timer);
        window.deal();
        const int pauses = bench::quick() ? 1 : 5;
        const bench::CpuShare share = bench::cpuShareOf(
            pauses == 1 ? "one mismatch pause" : qPrintable(QStringLiteral("%1 mismatch pauses").arg(pauses)),
            [&] {
                for (int pause = 0; pause < pauses; ++pause) {
                    window.click(0);
                    window.click(1);
                    loop.exec();
                }
            });
        QCOMPARE(window.tries(), QString::number(pauses));
        QVERIFY(share.wallSeconds > pauses * MismatchPauseSeconds);
        QVERIFY2(share.percent() < bench::cpuShareCeiling(),
                 qPrintable(QStringLiteral("%1% of the processor").arg(share.percent())));
    }
};

QTEST_MAIN(BenchMemory)
#include "bench_memory.moc"
