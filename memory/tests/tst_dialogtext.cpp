// Every line of the About and game-over dialogs whole in the fonts the platform gives them: on the
// offscreen platform, and under Wine with Qt's Windows platform at 96 and 144 DPI
// (tst_memory_dialogtext_dpi).
#include "memory/aboutdialog.h"
#include "memory/gameoverdialog.h"
#include "memory/tests/fakesystem.h"

#include "common/fonts.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/texts.h"

#include <QApplication>
#include <QTest>

using namespace memory;
using namespace memory::testing;

class TestDialogText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }
    void aboutTextIsWhole();
    void gameOverTextIsWhole();
};

void TestDialogText::aboutTextIsWhole()
{
    FakeSystem system;
    common::testing::ScriptedDialogs dialogs;
    AboutDialog about(system, dialogs);
    const QStringList cuts = common::testing::textsThatDoNotFit(&about);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
}

void TestDialogText::gameOverTextIsWhole()
{
    SmileyPhases phases;
    GameOverDialog gameOver(phases);
    gameOver.showScore(2002);
    const QStringList cuts = common::testing::textsThatDoNotFit(&gameOver);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestDialogText)
#include "tst_dialogtext.moc"
