// Benchmarks of the memory game: a full deal (the twenty cards laid, shuffled by 21 transpositions and
// given their faces) on the rules alone and through the window's new-game command, and the pause that
// shows a mismatched pair for just over half a second with the real clock, whose processor time must
// stay a small part of its wall time because the pause sleeps in the event dispatcher.
#include "bench/benchsupport.h"

#include "memory/memorygame.h"
#include "memory/tests/deals.h"
#include "memory/tests/recordingview.h"
#include "memory/tests/window.h"

#include "common/clock.h"
#include "common/fonts.h"
#include "common/testing/scriptedrandom.h"

#include <QAction>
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
        MemoryGame game(view, random);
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
        const common::SteadyClock clock;
        Window window(&clock);
        QAction *command = window.action("new");
        QVERIFY(command);
        QBENCHMARK
        {
            command->trigger();
        }
        QVERIFY(dealtInPairs(window.mainWindow.game().state()));
        QCOMPARE(window.tries(), QStringLiteral("0"));
    }

    // Positions 0 and 1 of the unshuffled deal hold different faces: every second click is a mismatch.
    void mismatchPauseOnTheRealClock()
    {
        const common::SteadyClock clock;
        Window window(&clock);
        window.deal();
        const int pauses = bench::quick() ? 1 : 5;
        const bench::CpuShare share = bench::cpuShareOf(
            pauses == 1 ? "one mismatch pause" : qPrintable(QStringLiteral("%1 mismatch pauses").arg(pauses)),
            [&] {
                for (int pause = 0; pause < pauses; ++pause) {
                    window.click(0);
                    window.click(1);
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
