// Benchmarks of the memory game: a full deal (the twenty cards laid, shuffled by 21 transpositions and
// given their faces) on the rules alone and through the window's new-game command, and the pause that
// shows a mismatched pair for just over half a second with the real clock, whose processor time must
// stay a small part of its wall time because the pause sleeps in the event dispatcher.
#include "benchsupport.h"

#include "cellimage.h"
#include "form1.h"
#include "memorygame.h"
#include "tests/deals.h"
#include "tests/fakesystem.h"
#include "tests/recordingboard.h"

#include "common/clock.h"
#include "common/fonts.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace memory;
using namespace memory::testing;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;

namespace {

struct Window {
    ScriptedDialogs dialogs;
    ScriptedRandom random{{}, 4};
    TestEnding ending;
    FakeSystem system;
    Form1 form;

    explicit Window(const common::Clock &clock) : form(random, clock, ending, dialogs, system)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    QAction *newGame() const { return form.findChild<QAction *>(QStringLiteral("new")); }
    void click(int position) const
    {
        QTest::mouseClick(form.findChild<CellImage *>(QStringLiteral("Image2(%1)").arg(position)),
                          Qt::LeftButton, {}, QPoint(4, 4));
    }
    QString tries() const { return form.findChild<QLabel *>(QStringLiteral("Label2"))->text(); }
};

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
        RecordingBoard board;
        ScriptedRandom random({}, 2);
        MemoryGame game(board, random);
        game.Start();
        QBENCHMARK
        {
            game.Deal();
        }
        QVERIFY(dealtInPairs(game.state()));
        QCOMPARE(game.state().Playing, 1);
        QCOMPARE(board.caption, QStringLiteral("遊戲進行中"));
    }

    void dealInTheWindow()
    {
        const common::SteadyClock clock;
        Window window(clock);
        QAction *command = window.newGame();
        QVERIFY(command);
        QBENCHMARK
        {
            command->trigger();
        }
        QVERIFY(dealtInPairs(window.form.game().state()));
        QCOMPARE(window.tries(), QStringLiteral("0"));
    }

    // Positions 0 and 1 of the unshuffled deal hold different faces: every second click is a mismatch.
    void mismatchPauseOnTheRealClock()
    {
        const common::SteadyClock clock;
        Window window(clock);
        window.random.append(unshuffledDraws());
        window.newGame()->trigger();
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
        QVERIFY2(share.percent() < 5.0,
                 qPrintable(QStringLiteral("%1% of the processor").arg(share.percent())));
    }
};

QTEST_MAIN(BenchMemory)
#include "bench_memory.moc"
