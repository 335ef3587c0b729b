// The main window driven by real clicks: what the outcome line says and when, which buttons are
// enabled after a win and after a draw, "O" first after a new game, the help and about dialogs leaving
// the game as it was, and the exit button ending the program mid-game.
#include "game/dialogs.h"
#include "game/form1.h"

#include "common/fonts.h"
#include "common/testing/accessibility.h"
#include "common/testing/modal.h"
#include "common/testing/testending.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace noughts;
using common::testing::TestEnding;
using common::testing::whenModalShows;

namespace {

// A shown form with a TestEnding behind it, and helpers that find its controls by object name and
// click them. Every test builds its own Window, so no mark or turn carries over from one test or
// data row to the next. Results are read back from captions, enabled flags and the outcome line,
// much as a player would see them.
struct Window {
    // Declared before the form, which is constructed with a reference to it: members are built in
    // this order and destroyed in reverse, so the ending outlives the form.
    TestEnding ending;
    Form1 form{ending};

    Window()
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    // The index must be 0 to 8, since findChild returns null for a name that no child has and the
    // callers use the pointer unchecked.
    QPushButton *chess(int index) const
    {
        return form.findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(index));
    }
    QPushButton *button(const char *name) const { return form.findChild<QPushButton *>(name); }
    QLabel *outcome() const { return form.findChild<QLabel *>("Label1"); }
    // The clicks go in list order and the turn passes after each accepted move, so with distinct
    // cells the list alternates between the players: {0, 3, 1} gives O cells 0 and 1 and X cell 3.
    void play(const QList<int> &cells) const
    {
        for (int index : cells)
            QTest::mouseClick(chess(index), Qt::LeftButton);
    }
    QStringList captions() const
    {
        QStringList texts;
        for (int index = 0; index < 9; ++index)
            texts << chess(index)->text();
        return texts;
    }
    int enabledCells() const
    {
        int count = 0;
        for (int index = 0; index < 9; ++index)
            count += chess(index)->isEnabled();
        return count;
    }
};

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the substitutes are in place
    // before any form is built and measured.
    void initTestCase() { common::installFontSubstitutes(); }
    void opensWithAnEmptyBoardAtItsPlace();
    void clicksPlayToTheOutcome_data();
    void clicksPlayToTheOutcome();
    void clickOnATakenCellChangesNothing();
    void newGameClearsTheBoardAndOMovesFirst();
    void dialogsLeaveTheGameAsItWas_data();
    void dialogsLeaveTheGameAsItWas();
    void helpTextKeepsItsQuotesAndFullWidthLetters();
    void exitEndsTheProgramMidGame();
    void everyControlHasAnAccessibleName();
};

void TestForm1::opensWithAnEmptyBoardAtItsPlace()
{
    Window w;
    QCOMPARE(w.form.windowTitle(), QString("Larnimo"));
    QCOMPARE(w.form.centralWidget()->size(), QSize(201, 137));
    // Three cells pin down the whole grid. The step is 24 pixels and a cell is 25 wide, so
    // neighbours overlap by one: cell 5 is column 2, row 1, hence x = 16 + 2 * 24 = 64 and y = 8 +
    // 24 = 32.
    QCOMPARE(w.chess(0)->geometry(), QRect(16, 8, 25, 25));
    QCOMPARE(w.chess(5)->geometry(), QRect(64, 32, 25, 25));
    QCOMPARE(w.chess(8)->geometry(), QRect(64, 56, 25, 25));
    QCOMPARE(w.button("cmdNewGame")->geometry(), QRect(112, 8, 57, 25));
    QCOMPARE(w.button("cmdExit")->geometry(), QRect(112, 48, 57, 25));
    QCOMPARE(w.outcome()->geometry(), QRect(16, 96, 169, 25));
    QCOMPARE(w.button("cmdNewGame")->text(), QString("新遊戲"));
    QCOMPARE(w.button("cmdExit")->text(), QString("離開"));
    QCOMPARE(w.captions(), QStringList(9, QString()));
    QCOMPARE(w.enabledCells(), 9);
    QVERIFY(!w.button("cmdNewGame")->isEnabled());
    // At the start the outcome line is visible but blank, whereas after a new game it is hidden.
    QVERIFY(w.outcome()->isVisible());
    QCOMPARE(w.outcome()->text(), QString());
}

void TestForm1::clicksPlayToTheOutcome_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("enabledCells");
    QTest::addColumn<bool>("newGameEnabled");
    QTest::newRow("O wins") << QList<int>{0, 3, 1, 4, 2} << "O 者獲勝" << 0 << true;
    QTest::newRow("X wins") << QList<int>{0, 1, 3, 4, 8, 7} << "X 者獲勝" << 0 << true;
    // O ends with 0, 2, 3, 7, 8 and X with 1, 4, 5, 6, which gives neither a line. The nine cells
    // stay enabled after a draw, unlike after a win.
    QTest::newRow("draw") << QList<int>{0, 1, 2, 4, 3, 5, 7, 6, 8} << "已經沒路走了" << 9 << true;
    // The last move fills the board and also completes the column 0, 3, 6, so the win has to take
    // precedence over the draw.
    QTest::newRow("ninth move wins") << QList<int>{0, 1, 2, 4, 3, 5, 7, 8, 6} << "O 者獲勝" << 0 << true;
    // O holds the four corners and takes the centre last, which completes both diagonals with one
    // move and must still be reported as a single win.
    QTest::newRow("two lines at once") << QList<int>{0, 1, 2, 3, 6, 5, 8, 7, 4} << "O 者獲勝" << 0 << true;
    QTest::newRow("still playing") << QList<int>{4, 0, 8} << "" << 9 << false;
}

void TestForm1::clicksPlayToTheOutcome()
{
    QFETCH(QList<int>, moves);
    QFETCH(QString, outcome);
    QFETCH(int, enabledCells);
    QFETCH(bool, newGameEnabled);

    Window w;
    w.play(moves);
    QCOMPARE(w.outcome()->text(), outcome);
    QVERIFY(w.outcome()->isVisible());
    QCOMPARE(w.enabledCells(), enabledCells);
    QCOMPARE(w.button("cmdNewGame")->isEnabled(), newGameEnabled);
    QCOMPARE(w.chess(moves.first())->text(), QString("O"));

    const QStringList before = w.captions();
    w.play({0, 1, 2, 3, 4, 5, 6, 7, 8}); // after the end nothing takes a cell
    // In the unfinished row those clicks do land on empty cells, so the captions are compared only
    // where the game was over.
    if (newGameEnabled)
        QCOMPARE(w.captions(), before);
}

void TestForm1::clickOnATakenCellChangesNothing()
{
    Window w;
    w.play({4, 4});
    QCOMPARE(w.chess(4)->text(), QString("O"));
    QCOMPARE(w.captions().join(QString()), QString("O"));
    // X must get this cell: had the second click on cell 4 passed the turn, an "O" would appear
    // here.
    w.play({0});
    QCOMPARE(w.chess(0)->text(), QString("X"));
}

void TestForm1::newGameClearsTheBoardAndOMovesFirst()
{
    Window w;
    w.play({0, 1, 3, 4, 8, 7}); // X moves last and wins
    QTest::mouseClick(w.button("cmdNewGame"), Qt::LeftButton);
    QVERIFY(!w.outcome()->isVisible());
    QCOMPARE(w.captions(), QStringList(9, QString()));
    QCOMPARE(w.enabledCells(), 9);
    QVERIFY(!w.button("cmdNewGame")->isEnabled());
    w.play({8});
    QCOMPARE(w.chess(8)->text(), QString("O"));
    QVERIFY(!w.outcome()->isVisible());
    // With the O already on 8 these eight clicks fill the board: O holds 2, 3, 4, 7, 8 and X holds
    // 0, 1, 5, 6, with no line for either.
    w.play({0, 4, 1, 2, 6, 3, 5, 7}); // a draw shows the line again
    QCOMPARE(w.outcome()->text(), QString("已經沒路走了"));
    QVERIFY(w.outcome()->isVisible());
}

void TestForm1::dialogsLeaveTheGameAsItWas_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::newRow("help") << "mnuContent"
                          << "Content"
                          << " 操作說明";
    QTest::newRow("about") << "mnuAbout"
                           << "AboutBox"
                           << "About Larnimo";
}

void TestForm1::dialogsLeaveTheGameAsItWas()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);

    Window w;
    w.play({4, 0});
    const QStringList before = w.captions();
    // Rounds 0 and 2 close the dialog with OK and round 1 with close(), so both ways out are tried
    // and the dialog is reopened after each.
    for (int round = 0; round < 3; ++round) {
        QString seenName, seenCaption;
        QSize seenSize;
        bool seenModal = false;
        // Set up before the trigger below, because the checks after it rely on the dialog having
        // been opened, inspected and closed by the time trigger() returns.
        whenModalShows([&, round](QWidget *modal) {
            seenName = modal->objectName();
            seenCaption = modal->windowTitle();
            seenSize = modal->size();
            seenModal = modal->isModal() && modal->parentWidget() == &w.form;
            if (round % 2 == 0)
                QTest::mouseClick(modal->findChild<QPushButton *>("OK"), Qt::LeftButton);
            else
                modal->close(); // the close button does what OK does
        });
        w.form.findChild<QAction *>(action)->trigger();
        QCOMPARE(seenName, dialog);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenSize, QSize(250, 171));
        QVERIFY(seenModal);
        QVERIFY(!w.form.findChild<QDialog *>(dialog)); // freed once closed
    }
    QCOMPARE(w.captions(), before);
    // O took 4 and X took 0, so O is to move; Player::Nought is the first enumerator, hence 0.
    QCOMPARE(int(w.form.game().state().turn), 0);
    QCOMPARE(w.outcome()->text(), QString());
    w.play({8});
    QCOMPARE(w.chess(8)->text(), QString("O"));
}

void TestForm1::helpTextKeepsItsQuotesAndFullWidthLetters()
{
    Window w;
    QString text;
    whenModalShows([&](QWidget *modal) {
        // The text is copied out before closing, as the label goes away with its dialog.
        text = modal->findChild<QLabel *>("Label1")->text();
        modal->close();
    });
    w.form.findChild<QAction *>("mnuContent")->trigger();
    QCOMPARE(text, Content::helpText());
    QVERIFY(text.startsWith(
        "兩人輪流在九個方格上選取，第一個選取的人會在該位置上出現\"Ｏ\"，第二個人會出現\"Ｘ\"，"));
    QVERIFY(text.endsWith("直到有人連成一直線或是九個位置都被選取為止。"));
    // 0x22 is the plain ASCII double quote. One pair around each of the two full-width letters
    // makes four, so typographic quotes would fail here.
    QCOMPARE(text.count(QChar(0x22)), 4);
}

void TestForm1::exitEndsTheProgramMidGame()
{
    Window w;
    w.play({4, 0, 8});
    QTest::mouseClick(w.button("cmdExit"), Qt::LeftButton);
    QCOMPARE(w.ending.endCount, 1);
    QVERIFY(!w.form.isVisible());
}

void TestForm1::everyControlHasAnAccessibleName()
{
    Window w;
    QCOMPARE(common::testing::controlsWithoutAccessibleName(w.form.centralWidget()), QStringList());
    w.play({4});
    // The accessible name has to end with the mark, so that a screen reader announces what the
    // cell holds and not just where it is.
    QVERIFY(QAccessible::queryAccessibleInterface(w.chess(4))->text(QAccessible::Name).endsWith("O"));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
