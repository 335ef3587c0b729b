// The window driven by real clicks: the odds draw; bets and their refusal; races scripted to a known
// winner with the payout, the messages and the reset; the finish test; the box of the game's verdict on
// quitting; and what comes during a race: stop, the close button in a wait or under a message box, the
// window destroyed, and clicks that must not start anything.
#include "cat_betting/tests/table.h"

#include "common/fonts.h"

#include <QMessageBox>
#include <QPointer>

using namespace mirabow;
using namespace mirabow::testing;
using common::MessageAnswer;
using common::testing::FakeTimer;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::ShownMessage;
using common::testing::TestEnding;

// Plays whole games through the window's buttons while fakes stand in for chance, time and message
// boxes. A test scripts the draws, clicks, and then reads the captions, the boxes shown, the waits
// made and the draws used, so an extra or missing step shows up as a wrong count. Hooks on the
// timer and the dialogs act in the middle of a race. Each step of a race takes two draws and then
// a wait, and the cat moves after that wait; one last wait comes before the winner is announced.
class TestMirabow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }
    void loadDrawsOddsFromOneToFive_data();
    void loadDrawsOddsFromOneToFive();
    void betsOfAHundredLeaveTheBankroll();
    void betBeyondTheBankrollIsRefused_data();
    void betBeyondTheBankrollIsRefused();
    void raceWithoutABetIsRefused();
    void knownCatWinsAndOnlyItsBetPays_data();
    void knownCatWinsAndOnlyItsBetPays();
    void onlyPastTheLineWins();
    void goingOnResetsTheTable_data();
    void goingOnResetsTheTable();
    void nextPosesCarryOverTheReset();
    void verdictBoxShowsTheVerdictOfTheGame_data();
    void verdictBoxShowsTheVerdictOfTheGame();
    void cancelledQuitChangesNothing();
    void stopDuringARace_data();
    void stopDuringARace();
    void closeButtonEndsARaceAtOnce_data();
    void closeButtonEndsARaceAtOnce();
    void closeButtonDuringARealMessageBox();
    void windowDestroyedMidRace_data();
    void windowDestroyedMidRace();
    void nothingStartsInsideARace();
};

void TestMirabow::loadDrawsOddsFromOneToFive_data()
{
    addOddsDrawRows();
}

void TestMirabow::loadDrawsOddsFromOneToFive()
{
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, odds);
    Table t(draws);
    QCOMPARE(t.oddsShown(), captionsOf(odds));
    // The count must equal the length of the script, so the opening neither leaves a draw unused
    // nor asks for one more.
    QCOMPARE(t.random.drawCount(), draws.size());
    // The generator is seeded once, when the window opens.
    QCOMPARE(t.random.reseedCount(), 1);
    for (int cat = 0; cat < CatCount; ++cat)
        QCOMPARE(t.window.game().state().nextPoses[cat], Pose::Leap);
    t.verifyAtTheStart();
    QVERIFY(t.dialogs.messages.isEmpty());
}

void TestMirabow::betsOfAHundredLeaveTheBankroll()
{
    Table t;
    t.click("c1");
    QCOMPARE(t.text("sum"), QString("1900"));
    QCOMPARE(t.betsShown(), QStringList({"100", "0", "0", "0"}));
    t.click("c1");
    t.click("c1");
    t.click("c3");
    // Four bets have been placed by now, three on cat 0 and one on cat 2, so 2000 - 4 * 100 =
    // 1600.
    QCOMPARE(t.text("sum"), QString("1600"));
    QCOMPARE(t.betsShown(), QStringList({"300", "0", "100", "0"}));
    QVERIFY(t.dialogs.messages.isEmpty());
    QCOMPARE(t.random.drawCount(), 4); // odds are never drawn during the betting
    QCOMPARE(t.oddsShown(), QStringList({"3", "3", "3", "3"}));
}

void TestMirabow::betBeyondTheBankrollIsRefused_data()
{
    QTest::addColumn<int>("betsBefore");  // on cat 0, before one click on each bet button
    QTest::addColumn<QString>("caption"); // written over the bankroll's caption first, unless empty
    QTest::addColumn<QString>("left");
    QTest::addColumn<QStringList>("bets");
    QTest::addColumn<int>("refusals");
    // Nineteen bets leave 2000 - 1900 = 100. The click on c1 takes that, and the other three
    // buttons are refused.
    QTest::newRow("100 takes one bet") << 19 << QString() << "0" << QStringList{"2000", "0", "0", "0"} << 3;
    // Twenty bets use up the whole bankroll, so all four clicks are refused and the amounts stay
    // as they were.
    QTest::newRow("0 takes none") << 20 << QString() << "0" << QStringList{"2000", "0", "0", "0"} << 4;
    // The text in the label cannot be read as a number, yet four bets are taken and 1600 is shown.
    // The amount therefore has to come from the game, with the label only displaying it.
    QTest::newRow("a caption written over is not the bankroll")
        << 0 << "錢"
        << "1600" << QStringList{"100", "100", "100", "100"} << 0;
}

void TestMirabow::betBeyondTheBankrollIsRefused()
{
    QFETCH(int, betsBefore);
    QFETCH(QString, caption);
    QFETCH(QString, left);
    QFETCH(QStringList, bets);
    QFETCH(int, refusals);
    Table t;
    for (int bet = 0; bet < betsBefore; ++bet)
        t.click("c1");
    // The bets made beforehand must all have been accepted, or the refusals counted below would
    // include some of theirs.
    QVERIFY(t.dialogs.messages.isEmpty());
    if (!caption.isEmpty())
        t.label("sum")->setText(caption);
    for (const char *name : BetButtons)
        t.click(name);
    QCOMPARE(t.text("sum"), left);
    QCOMPARE(t.betsShown(), bets);
    QCOMPARE(t.dialogs.messages.size(), refusals);
    for (const ShownMessage &shown : t.dialogs.messages) {
        verifyBox(shown, betRefusal());
        QCOMPARE(shown.parent.data(), &t.window);
    }
    // A refusal leaves the buttons enabled, even with nothing left to bet.
    QVERIFY(t.bettingEnabled());
}

void TestMirabow::raceWithoutABetIsRefused()
{
    Table t;
    t.click("start");
    QCOMPARE(t.dialogs.messages.size(), 1);
    verifyBox(t.dialogs.messages[0], noBetRefusal());
    QCOMPARE(t.dialogs.messages[0].parent.data(), &t.window);
    // No wait and no draw beyond the four for the odds show that the race never began, not merely
    // that it ended early.
    QCOMPARE(t.timer.waits.size(), 0);
    QCOMPARE(t.random.drawCount(), 4);
    QVERIFY(t.bettingEnabled());
    t.verifyAtTheStart();
    QCOMPARE(t.ending.endCount, 0); // the game never ends by itself
}

void TestMirabow::knownCatWinsAndOnlyItsBetPays_data()
{
    addWinnerRows();
}

void TestMirabow::knownCatWinsAndOnlyItsBetPays()
{
    QFETCH(int, winner);
    QFETCH(int, odds);
    QFETCH(qint64, bankroll);
    // The four odds differ, so a payout at another cat's odds would usually give a wrong sum; the
    // row then sets the winner's own.
    QList<int> table{2, 4, 3, 1};
    table[winner] = odds;
    Table t(oddsDraws(table));
    t.betOnEveryCat();
    QCOMPARE(t.text("sum"), QString("1600"));

    // Both flags start at the opposite of what is expected, so the test also fails if the hook
    // never runs.
    bool bettingDuringTheRace = true;
    bool stopDuringTheRace = false;
    t.timer.atWait = [&](int wait) {
        // By the second wait one move has been made, so the race is under way when the buttons are
        // read.
        if (wait == 2) {
            bettingDuringTheRace = t.bettingEnabled();
            stopDuringTheRace = t.button("stop")->isEnabled();
        }
    };
    QString bankrollDuringTheWinnerBox;
    int winnerLeftDuringTheBoxes = 0;
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        // The sum is taken only in the winner box, because by the time of the go-on question the
        // bet has been paid.
        if (shown.text == winnerAnnouncement(winner).text)
            bankrollDuringTheWinnerBox = t.text("sum");
        // Each box overwrites this value, so the one checked below was read in the go-on question,
        // the last moment before the reset.
        winnerLeftDuringTheBoxes = t.catBox(winner)->leftTwips();
    };
    // The draw of 0 lies outside the odds of one to five and is drawn again, so five draws give
    // the four odds 5, 4, 1 and 3.
    t.raceWonBy(winner, {5, 0, 4, 1, 3});

    QVERIFY(!bettingDuringTheRace);
    QVERIFY(stopDuringTheRace);
    // There is one wait for each step and one more before the result: 53 + 1 = 54.
    QCOMPARE(t.timer.waits.size(), StepsToWin + 1);
    QCOMPARE(t.dialogs.messages.size(), 2);
    verifyBox(t.dialogs.messages[0], winnerAnnouncement(winner));
    verifyBox(t.dialogs.messages[1], goOnQuestion());

    QCOMPARE(bankrollDuringTheWinnerBox, QString("1600")); // paid only once the box is closed
    QCOMPARE(winnerLeftDuringTheBoxes, WinnerLeft);        // the cats wait at the line meanwhile
    // Only the winner's bet comes back, with its stake: at odds of 3, for example, 1600 + 100 * (3
    // + 1) = 2000.
    QCOMPARE(t.text("sum"), QString::number(bankroll));
    QCOMPARE(t.betsShown(), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(t.oddsShown(), QStringList({"5", "4", "1", "3"}));
    // Four draws for the first odds, two for each of the 53 steps and five for the new odds, one
    // of them rejected: 4 + 106 + 5 = 115.
    QCOMPARE(t.random.drawCount(), 4 + 2 * StepsToWin + 5);
    t.verifyAtTheStart();
    QVERIFY(t.bettingEnabled());
    QCOMPARE(t.ending.endCount, 0);
}

void TestMirabow::onlyPastTheLineWins()
{
    Table t;
    t.click("c1");
    // Cat 1 stops with its right edge exactly on the line (480 + 52 * 79 + 77 + 615 = 5280): not past it.
    // Its next step of 30 takes it over.
    QList<double> draws = stepDraws(1, 52, 79) + stepDraws(1, 1, 77);
    int leftOnTheLine = 0;
    t.timer.atWait = [&](int wait) {
        // At wait 54 the 53 earlier steps have moved the cat and the step of 30 is still to come,
        // so this is the position on the line.
        if (wait == 54)
            leftOnTheLine = t.catBox(1)->leftTwips();
    };
    // The race is scripted by hand here because the step lengths differ; four draws for the new
    // odds must follow, as the go-on question leads to a reset.
    t.random.append(draws + stepDraws(1, 1, 30) + oddsDraws({1, 1, 1, 1}));
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        // The last step takes the left edge from 4665 to 4695, so the right edge is at 5310, past
        // the line at 5280.
        if (shown.text == winnerAnnouncement(1).text)
            QCOMPARE(t.catBox(1)->leftTwips(), 4695);
    };
    t.click("start");
    QCOMPARE(leftOnTheLine, 4665);
    // It takes 54 steps, one more than at full pace, and the wait before the result.
    QCOMPARE(t.timer.waits.size(), 54 + 1);
    QCOMPARE(t.dialogs.messageTexts(), textsOf({winnerAnnouncement(1), goOnQuestion()}));
    QCOMPARE(t.text("sum"), QString("1900")); // the bet on cat 0 is lost
    t.verifyAtTheStart();
}

void TestMirabow::goingOnResetsTheTable_data()
{
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("OK") << QList<MessageAnswer>{MessageAnswer::Ok, MessageAnswer::Ok}
                        << textsOf({winnerAnnouncement(2), goOnQuestion()});
    // Refusing another race leads to the quit question, and refusing that as well must reset the
    // table just as OK does.
    QTest::newRow("Cancel, then Cancel to quitting")
        << QList<MessageAnswer>{MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Cancel}
        << textsOf({winnerAnnouncement(2), goOnQuestion(), quitQuestion()});
}

void TestMirabow::goingOnResetsTheTable()
{
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, messages);
    Table t(oddsDraws({1, 1, 2, 1}));
    // The answers are used up in the order of the boxes, the winner box taking the first.
    for (const MessageAnswer answer : answers)
        t.dialogs.answerNext(answer);
    t.click("c3");
    t.click("c3");
    t.raceWonBy(2, {4, 5, 1, 2});
    QCOMPARE(t.dialogs.messageTexts(), messages);
    // Two bets on cat 2 at odds of 2 pay 200 * (2 + 1) = 600 on top of the remaining 1800.
    QCOMPARE(t.text("sum"), QString("2400"));
    QCOMPARE(t.betsShown(), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(t.oddsShown(), QStringList({"4", "5", "1", "2"}));
    t.verifyAtTheStart();
    QVERIFY(t.bettingEnabled());
    QCOMPARE(t.ending.endCount, 0);
    QVERIFY(t.window.isVisible());

    // The table takes bets and races again.
    t.click("c4");
    // Cat 3 now runs at the new odds of 2, so the sum below also proves that the reset replaced
    // the odds used for paying and not just their captions.
    t.raceWonBy(3);
    QCOMPARE(t.text("sum"), QString("2600") /* 2400 - 100 + 100 * (2 + 1) */);
}

void TestMirabow::nextPosesCarryOverTheReset()
{
    Table t;
    bool leapShownAtTheFinish = false;
    bool landingShownAtTheFinish = false;
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        if (shown.text == winnerAnnouncement(0).text) {
            leapShownAtTheFinish = t.catBox(0)->isVisible();
            landingShownAtTheFinish = t.catBox(4)->isVisible();
            // Both pictures move together, whichever is visible, so a change of pose never shows
            // the cat at an old place.
            QCOMPARE(t.catBox(4)->leftTwips(), t.catBox(0)->leftTwips());
        }
    };
    t.click("c1");
    t.raceWonBy(0); // 53 moves starting with a leap: the last shows the leap
    QVERIFY(leapShownAtTheFinish && !landingShownAtTheFinish);
    // The game keeps the next pose across the reset, although verifyAtTheStart then finds the
    // table as it was at the opening.
    QCOMPARE(t.window.game().state().nextPoses[0], Pose::Landing);
    QCOMPARE(t.window.game().state().nextPoses[1], Pose::Leap); // cats that never moved keep theirs
    t.verifyAtTheStart();

    t.click("c1");
    t.raceWonBy(0); // the next pose is still the landing: 53 moves from it end on it
    QVERIFY(!leapShownAtTheFinish && landingShownAtTheFinish);
    QCOMPARE(t.window.game().state().nextPoses[0], Pose::Leap);
    t.verifyAtTheStart();
}

void TestMirabow::verdictBoxShowsTheVerdictOfTheGame_data()
{
    QTest::addColumn<int>("bets");  // on cat 0, before the stop
    QTest::addColumn<bool>("race"); // won by cat 0 at odds of 3 before those bets
    // The sums behind the three rows are 2000, 1900 and 2300, the last being 1900 + 100 * (3 + 1).
    QTest::newRow("nothing bet: even") << 0 << false;
    QTest::newRow("a bet on the table: lost") << 1 << false;
    QTest::newRow("after a race won: won") << 0 << true;
}

void TestMirabow::verdictBoxShowsTheVerdictOfTheGame()
{
    QFETCH(int, bets);
    QFETCH(bool, race);
    Table t;
    if (race) {
        t.click("c1");
        t.raceWonBy(0);
    }
    for (int bet = 0; bet < bets; ++bet)
        t.click("c1");
    // A race has already shown its own boxes, so those of the quitting are counted from here.
    const qsizetype boxesBefore = t.dialogs.messages.size();
    t.click("stop");

    QCOMPARE(t.dialogs.messages.size(), boxesBefore + 2);
    verifyBox(t.dialogs.messages[boxesBefore], quitQuestion());
    // The expected verdict is worked out from the game's own bankroll, so this checks that the box
    // agrees with the game and not where the limits of the verdicts lie.
    verifyBox(t.dialogs.messages[boxesBefore + 1],
              verdictMessage(verdictFor(t.window.game().state().bankroll)));
    QCOMPARE(t.ending.endCount, 1);
    QVERIFY(!t.window.isVisible());
}

void TestMirabow::cancelledQuitChangesNothing()
{
    Table t;
    t.click("c4");
    t.dialogs.answerNext(MessageAnswer::Cancel);
    t.click("stop");
    // Once the quit question is cancelled, no verdict may follow it.
    QCOMPARE(t.dialogs.messageTexts(), textsOf({quitQuestion()}));
    QCOMPARE(t.ending.endCount, 0);
    QVERIFY(t.window.isVisible());
    QCOMPARE(t.text("sum"), QString("1900"));
    QCOMPARE(t.betsShown(), QStringList({"0", "0", "0", "100"}));
    QVERIFY(t.bettingEnabled());
    t.click("c4"); // the table is still open
    QCOMPARE(t.text("money(3)"), QString("200"));
}

void TestMirabow::stopDuringARace_data()
{
    addStopAnswerRows();
}

void TestMirabow::stopDuringARace()
{
    QFETCH(bool, sure);
    Table t;
    t.click("c2");
    // No other box comes before the quit question, so that question takes this answer.
    t.dialogs.answerNext(sure ? MessageAnswer::Ok : MessageAnswer::Cancel);
    int waitOfTheQuestion = 0;
    int leftDuringTheQuestion = 0;
    t.timer.atWait = [&](int wait) {
        // The click comes from inside the timer hook, while the race is still in its tenth wait.
        if (wait == 10)
            t.clickAlone("stop");
    };
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        if (shown.text == quitQuestion().text) {
            waitOfTheQuestion = t.timer.waits.size();
            leftDuringTheQuestion = t.catBox(1)->leftTwips();
        }
    };
    t.raceWonBy(1);
    QCOMPARE(waitOfTheQuestion, 10);
    // Nine steps have moved the cat by the tenth wait: 480 + 9 * 79 = 1191. The tenth is drawn but
    // not yet made.
    QCOMPARE(leftDuringTheQuestion, 480 + 9 * 79);

    if (sure) {
        QCOMPARE(t.dialogs.messageTexts(), textsOf({quitQuestion(), verdictMessage(Verdict::Lost)}));
        QCOMPARE(t.ending.endCount, 1);
        QVERIFY(!t.window.isVisible());
        // The race stays in the wait it was stopped in, and the step already drawn is never
        // carried out, as the positions and the draw count below confirm.
        QCOMPARE(t.timer.waits.size(), 10); // no further step
        QCOMPARE(t.catBox(1)->leftTwips(), 480 + 9 * 79);
        QCOMPARE(t.catBox(5)->leftTwips(), 480 + 9 * 79);
        QCOMPARE(t.random.drawCount(), 4 + 2 * 10);
        QCOMPARE(t.text("sum"), QString("1900"));
    } else {
        // After a cancel the race runs on to its normal end, with the winner announced and the
        // go-on question asked.
        QCOMPARE(t.dialogs.messageTexts(), textsOf({quitQuestion(), winnerAnnouncement(1), goOnQuestion()}));
        QCOMPARE(t.ending.endCount, 0);
        // The question costs the race no extra wait: it is still 53 steps and the result wait.
        QCOMPARE(t.timer.waits.size(), StepsToWin + 1);
        // The 100 on cat 1 pays at odds of 3: 1900 + 400 = 2300.
        QCOMPARE(t.text("sum"), QString("2300"));
        t.verifyAtTheStart();
    }
}

void TestMirabow::closeButtonEndsARaceAtOnce_data()
{
    QTest::addColumn<int>("closeAtWait");    // 0: not in a wait
    QTest::addColumn<QString>("closeInBox"); // the text of the box to close the window from
    QTest::addColumn<int>("stopAtWait");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("lastWait"); // the wait the race was in when the window closed
    QTest::addColumn<QString>("bankroll");
    // The wait after the 53 steps, number 54, in which the race is over but nobody has been told
    // the winner.
    const int resultWait = StepsToWin + 1;
    QTest::newRow("during a step wait") << 10 << QString() << 0 << QStringList() << 10 << "1900";
    QTest::newRow("during the result wait")
        << resultWait << QString() << 0 << QStringList() << resultWait << "1900";
    const QString winner = winnerAnnouncement(0).text;
    const QString goOn = goOnQuestion().text;
    const QString quit = quitQuestion().text;
    // The bet is paid after this box closes normally, so closing the window from it leaves 1900.
    QTest::newRow("during the winner box") << 0 << winner << 0 << QStringList{winner} << resultWait << "1900";
    // By the go-on question the payout at odds of 1 has been made: 1900 + 100 * (1 + 1) = 2100.
    QTest::newRow("during the go-on question")
        << 0 << goOn << 0 << QStringList{winner, goOn} << resultWait << "2100";
    // Two hooks work together here: the timer presses stop at wait 10, and the dialog hook closes
    // the window when the quit question appears.
    QTest::newRow("during the quit question of stop") << 0 << quit << 10 << QStringList{quit} << 10 << "1900";
}

void TestMirabow::closeButtonEndsARaceAtOnce()
{
    QFETCH(int, closeAtWait);
    QFETCH(QString, closeInBox);
    QFETCH(int, stopAtWait);
    QFETCH(QStringList, messages);
    QFETCH(int, lastWait);
    QFETCH(QString, bankroll);
    Table t(oddsDraws({1, 1, 1, 1}));
    t.click("c1");
    t.timer.atWait = [&](int wait) {
        // Waits count from 1, so a 0 in a row matches none of them and switches that action off.
        if (wait == closeAtWait)
            t.window.close();
        if (wait == stopAtWait)
            t.clickAlone("stop");
    };
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        // An empty text in a row matches no box, so the window is then closed from a wait.
        if (shown.text == closeInBox)
            t.window.close();
    };
    t.raceWonBy(0);

    QCOMPARE(t.ending.endCount, 1);
    QVERIFY(!t.window.isVisible());
    QCOMPARE(t.dialogs.messageTexts(), messages); // no quit question, no verdict
    // No further step and no reset: the step drawn before the last step wait never moves.
    QCOMPARE(t.timer.waits.size(), lastWait);
    // The result wait has no step of its own, so wait 54 still means only 53 steps drawn.
    const int drawnSteps = qMin(lastWait, StepsToWin);
    QCOMPARE(t.random.drawCount(), 4 + 2 * drawnSteps);
    // A close at wait 10 leaves 9 moves, so the left edge is at 1191; a close at wait 54 or in a
    // later box leaves all 53, so it is at 4667.
    QCOMPARE(t.catBox(0)->leftTwips(), 480 + (lastWait > StepsToWin ? StepsToWin : lastWait - 1) * 79);
    QCOMPARE(t.text("sum"), bankroll);

    // Whatever still arrives finds the game over.
    t.timer.atWait = nullptr;
    // Both hooks are removed so that a message after this point could come only from the two
    // clicks below.
    t.dialogs.whileMessageShown = nullptr;
    t.button("stop")->click();
    t.button("start")->click();
    QCOMPARE(t.dialogs.messageTexts(), messages);
}

void TestMirabow::closeButtonDuringARealMessageBox()
{
    // A real box replaces the scripted one, to show that closing the window also takes down a box
    // that is open on the screen.
    common::WidgetDialogs real;
    Table t(oddsDraws({1, 1, 1, 1}), &real);
    t.click("c1");
    t.raceWonBy(0);
    // The race call has returned while the box is still open. The guarded pointer turns null if
    // the box is deleted, which the check after the close allows for.
    const QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), winnerAnnouncement(0).title);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    // The window is closed from code, which works although the modal box keeps the player's own
    // clicks from reaching it.
    t.window.close();
    QCOMPARE(t.ending.endCount, 1);
    // The box may be hidden or already deleted; either way it must no longer be on the screen.
    QVERIFY(!box || !box->isVisible());
    QVERIFY(!t.window.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // The winner box closed with the window and not by an answer, so the bet stays unpaid.
    QCOMPARE(t.text("sum"), QString("1900"));
}

void TestMirabow::windowDestroyedMidRace_data()
{
    QTest::addColumn<int>("destroyAtWait");
    QTest::addColumn<bool>("inTheWinnerBox");
    QTest::newRow("in a step wait") << 20 << false;
    QTest::newRow("in the result wait") << StepsToWin + 1 << false;
    QTest::newRow("in the winner box") << 0 << true;
}

void TestMirabow::windowDestroyedMidRace()
{
    QFETCH(int, destroyAtWait);
    QFETCH(bool, inTheWinnerBox);
    ScriptedDialogs dialogs;
    // The script ends with the last step, with no draws for new odds, because the window is gone
    // before a reset.
    ScriptedRandom random(oddsDraws({2, 2, 2, 2}) + stepDraws(3, StepsToWin, 79));
    FakeTimer timer;
    TestEnding ending;
    // The window is created on its own here so that it can be deleted in the middle of a race,
    // while the fakes it was given live on until the test ends.
    QPointer<MainWindow> window = new MainWindow(dialogs, random, timer, ending);
    window->show();
    QPushButton *start = window->findChild<QPushButton *>("start");
    window->findChild<QPushButton *>("c4")->click();

    timer.atWait = [&](int wait) {
        // The deletion happens inside the game's own wait, so whatever runs after the hook must
        // not touch the window again.
        if (wait == destroyAtWait)
            delete window.data();
    };
    dialogs.whileMessageShown = [&](const ShownMessage &) {
        // The first box of the race is the winner's, so this deletes the window there; the count
        // of one below shows that no go-on question follows.
        if (inTheWinnerBox)
            delete window.data();
    };
    start->click();
    common::testing::settle(dialogs, &timer);
    QVERIFY(window.isNull());
    // A timer still running would later call back into a window that no longer exists.
    QVERIFY(!timer.isActive());
    // Destroying the window is not the same as closing it: the game reports no ending.
    QCOMPARE(ending.endCount, 0);
    // A row with 0 destroys the window in the winner box, which comes after all 54 waits.
    QCOMPARE(timer.waits.size(), destroyAtWait ? destroyAtWait : StepsToWin + 1);
    QCOMPARE(dialogs.messages.size(), inTheWinnerBox ? 1 : 0);
    // Destroyed at wait 20, the race has used 4 + 2 * 20 = 44 draws; from the result wait on it
    // has used 4 + 2 * 53 = 110.
    QCOMPARE(random.drawCount(), 4 + 2 * qMin(destroyAtWait ? destroyAtWait : StepsToWin, StepsToWin));
}

void TestMirabow::nothingStartsInsideARace()
{
    Table t;
    t.click("c1");
    QStringList betsDuringTheRace;
    QString bankrollDuringTheRace;
    t.timer.atWait = [&](int wait) {
        if (wait == 5) {
            // Clicks through the signal itself, which a disabled button does not stop, mouse clicks
            // and a key on the disabled buttons.
            emit t.button("start")->clicked();
            // This reaches the game's handler even though the button is disabled, so the handler
            // itself has to refuse a bet during a race.
            emit t.button("c2")->clicked();
            t.clickAlone("c3");
            t.clickAlone("start");
            QTest::keyClick(t.button("start"), Qt::Key_Space);
        }
        // The amounts are read two waits later, so a bet that took effect only after the clicks
        // would show as well.
        if (wait == 7) {
            betsDuringTheRace = t.betsShown();
            bankrollDuringTheRace = t.text("sum");
        }
    };
    t.raceWonBy(0);
    // If one of the clicks had counted, cat 1 or cat 2 would show 100 and the bankroll would be
    // lower than 1900.
    QCOMPARE(betsDuringTheRace, QStringList({"100", "0", "0", "0"}));
    QCOMPARE(bankrollDuringTheRace, QString("1900"));
    // A second race started inside the first would add waits and draws, so these totals have to
    // equal those of one undisturbed race.
    QCOMPARE(t.timer.waits.size(), StepsToWin + 1);
    QCOMPARE(t.dialogs.messageTexts(), textsOf({winnerAnnouncement(0), goOnQuestion()}));
    // Four draws for the first odds, 106 for the steps and four for the new odds make 114.
    QCOMPARE(t.random.drawCount(), 4 + 2 * StepsToWin + 4);
    QCOMPARE(t.text("sum"), QString("2300"));
}

// Creates the application that the widgets need and runs the private slots as tests.
QTEST_MAIN(TestMirabow)
#include "tst_play.moc"
