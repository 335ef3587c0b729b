// The window driven by real clicks: its layout, faces and names; the odds draw; bets and their refusal;
// races scripted to a known winner with the payout, the messages and the reset; the finish test; the
// quit verdict; and the nested race loop: stop during a race, the close button during a wait or a
// message box, the window destroyed mid-race, clicks that must not start anything inside a race, and
// what a race costs in CPU on the real clock while the window keeps painting.
#include "cat_betting/catrace.h"
#include "cat_betting/controls.h"
#include "cat_betting/mainwindow.h"
#include "cat_betting/tests/quickclock.h"

#include "common/fonts.h"
#include "common/testing/accessibility.h"
#include "common/testing/modal.h"
#include "common/testing/processortime.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace mirabow;
using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;
using common::testing::processorSeconds;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::ShownMessage;
using common::testing::TestEnding;
using mirabow::testing::QuickClock;

namespace {

// Plays betting sessions by feeding the window chosen random draws, dialog answers and a
// replaceable clock, then compares captions, cat positions, messages and draw counts with worked
// figures. Table wires these parts together; oddsDraws and stepDraws turn wished-for odds and
// steps into the numbers the window will draw, in its own order. A race runs inside the click on
// start, which returns once the race is over, refused or cut short. Draws, answers and the
// callbacks atWait and whileMessageShown therefore have to be set before it, and the callbacks are
// the view into a running race.
const QString GoOnText = QStringLiteral("想再玩就按確定吧!");
const QString QuitText = QStringLiteral("確定要離開就按確定吧!");
const QString NoBetText = QStringLiteral("喂!你還沒下注喔!");
const QString RefusalText = QStringLiteral("好心的大爺,你所下注的錢已經多於你擁有的錢了!!");
const QString LostText = QStringLiteral("小輸而已,下回再來");
const QStringList WinnerTexts = {QStringLiteral("冠軍貓是一號貓"), QStringLiteral("冠軍貓是二號貓"),
                                 QStringLiteral("冠軍貓是三號貓"), QStringLiteral("冠軍貓是四號貓")};
// The position is the cat number, so c1 bets on cat 0; betBeyondTheBankrollIsRefused relies on
// this order when it expects the first cats to get the accepted bets.
const char *const BetButtons[] = {"c1", "c2", "c3", "c4"};

// The draw that makes the odds draw write `odds` (0 to 5).
double oddsDraw(int odds)
{
    // Aims at the middle of the sixth that stands for the value, away from both edges: 3 gives 3.5
    // / 6 = 0.583, and six times that, cut to a whole number, is 3 again.
    return (odds + 0.5) / 6;
}

// Yields one draw per entry, in cat order. An entry of 0 makes the window draw again for the same
// cat, so {5, 0, 4, 1, 3} takes five draws and shows the odds 5, 4, 1 and 3.
QList<double> oddsDraws(const QList<int> &odds)
{
    QList<double> draws;
    for (const int value : odds)
        draws << oddsDraw(value);
    return draws;
}

// The draws of `count` race steps of cat cat, each `length` twips long.
QList<double> stepDraws(int cat, int count, int length)
{
    // A step takes two draws, first the cat and then the length, and swapping them would script
    // another race. Cat 1 with 79 twips becomes 1.5 / 4 = 0.375 and 49.5 / 50 = 0.99. Lengths must
    // lie from 30 to 79 for the second draw to stay between 0 and 1.
    QList<double> draws;
    for (int step = 0; step < count; ++step)
        draws << (cat + 0.5) / 4 << (length - 30 + 0.5) / 50;
    return draws;
}

// A cat that takes 79-twip steps from the start line passes the finish on its 53rd step.
constexpr int StepsToWin = 53;
// Comes to 480 + 4187 = 4667. With the box's 615 twips the right edge is at 5282, just past the
// line at 5280; one step earlier it was at 5203.
constexpr int WinnerLeft = 480 + StepsToWin * 79;

// A window with its scripted surroundings. The window is declared last so that it is built after
// the dialogs, random numbers, clock and ending it is given, and destroyed before them; moving it
// up would hand it objects not yet constructed.
struct Table {
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    QuickClock clock;
    TestEnding ending;
    MainWindow window;

    // The odds are drawn while the window opens, so their draws must come in here and cannot be
    // appended afterwards. Passing realDialogs replaces the scripted ones for the window, and the
    // member dialogs then records nothing.
    explicit Table(const QList<double> &draws = oddsDraws({3, 3, 3, 3}),
                   common::Dialogs *realDialogs = nullptr)
        : random(draws, 7), window(realDialogs ? *realDialogs : dialogs, random, clock, ending)
    {
        window.show();
        // Clicks and paints need a window that is really on the screen, so the constructor waits
        // for that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QLabel *label(const QString &name) const { return window.findChild<QLabel *>(name); }
    QString text(const QString &name) const { return label(name)->text(); }
    QPushButton *button(const char *name) const { return window.findChild<QPushButton *>(name); }
    CatBox *catBox(int box) const { return window.findChild<CatBox *>(QStringLiteral("cat(%1)").arg(box)); }
    // Sends a mouse press and release, so a disabled button ignores it just as it would for a
    // player. For start it returns once the race has ended.
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Places 100 on the four cats in turn, which takes a bankroll of 2000 to 1600.
    void betOnEveryCat() const
    {
        for (const char *name : BetButtons)
            click(name);
    }
    // Runs a race in which cat cat wins after 53 steps of 79 twips, with the reset's odds after it.
    void raceWonBy(int cat, const QList<int> &nextOdds = {2, 2, 2, 2})
    {
        // The script must be complete before the click, because the race and the reset use it up
        // before the click returns. The order is that of use: 106 numbers for 53 steps, then the
        // new odds.
        random.append(stepDraws(cat, StepsToWin, 79) + oddsDraws(nextOdds));
        click("start");
    }
    QStringList oddsShown() const
    {
        QStringList odds;
        for (int cat = 0; cat < CatCount; ++cat)
            odds << text(QStringLiteral("rate(%1)").arg(cat));
        return odds;
    }
    QStringList betsShown() const
    {
        QStringList bets;
        for (int cat = 0; cat < CatCount; ++cat)
            bets << text(QStringLiteral("money(%1)").arg(cat));
        return bets;
    }
    // True only when start and the four bet buttons are enabled together; false means that at
    // least one is not. The stop button is left out because it stays usable during a race.
    bool bettingEnabled() const
    {
        bool enabled = button("start")->isEnabled();
        for (const char *name : BetButtons)
            enabled = enabled && button(name)->isEnabled();
        return enabled;
    }
    // Every cat's two boxes on the start line, leap poses showing.
    void verifyAtTheStart() const
    {
        // Boxes 0 to 3 show the leap and 4 to 7 the landing of the same cats. Both must be back at
        // 480 twips, which is pixel 32. The leap box's pos() is checked besides, so that the
        // stored twips and the place on screen cannot drift apart.
        for (int cat = 0; cat < CatCount; ++cat) {
            QCOMPARE(catBox(cat)->leftTwips(), 480);
            QCOMPARE(catBox(cat + CatCount)->leftTwips(), 480);
            QCOMPARE(catBox(cat)->pos(), QPoint(32, 88 + 48 * cat));
            QVERIFY(catBox(cat)->isVisible());
            QVERIFY(!catBox(cat + CatCount)->isVisible());
        }
    }
    // Queues the click instead of making it, so that it arrives from the event loop of a running
    // wait, like a player's, and not from within the atWait callback. The button is also the
    // context object, so the click is dropped if the button is destroyed first.
    void postClick(const char *name) const
    {
        QPushButton *target = button(name);
        QMetaObject::invokeMethod(
            target, [target] { QTest::mouseClick(target, Qt::LeftButton); }, Qt::QueuedConnection);
    }
};

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Returning false lets the event go on to its widget, so counting does not stop the cats from
    // being painted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Qt Test runs these slots in the order declared, repeating those with a _data partner for its
// rows. The first ones look at the window at rest, the middle ones at bets and races, and most of
// the later ones at what may interrupt a race. Tests that need a window build their own, so bets,
// odds and pose flags do not carry over between them.
class TestMirabow : public QObject {
    Q_OBJECT

private slots:
    // Has to run before the first window exists, since textsUseTheirFaces checks which font the
    // controls' requests end in.
    void initTestCase() { common::installFontSubstitutes(); }
    void opensAsTheTable();
    void controlsStandWhereTheyWereDrawn_data();
    void controlsStandWhereTheyWereDrawn();
    void textsUseTheirFaces_data();
    void textsUseTheirFaces();
    void everyControlSaysWhatItShows();
    void loadDrawsOddsFromOneToFive_data();
    void loadDrawsOddsFromOneToFive();
    void betsOfAHundredLeaveTheBankroll();
    void betBeyondTheBankrollIsRefused_data();
    void betBeyondTheBankrollIsRefused();
    void raceWithoutABetIsRefused();
    void knownCatWinsAndOnlyItsBetPays_data();
    void knownCatWinsAndOnlyItsBetPays();
    void onlyTheMovedCatIsTestedAndOnlyPastTheLine();
    void goingOnResetsTheTable_data();
    void goingOnResetsTheTable();
    void poseFlagsCarryOverTheReset();
    void verdictComparesTheBankrollWithTheStart_data();
    void verdictComparesTheBankrollWithTheStart();
    void cancelledQuitChangesNothing();
    void stopDuringARace_data();
    void stopDuringARace();
    void closeButtonEndsARaceAtOnce_data();
    void closeButtonEndsARaceAtOnce();
    void closeButtonDuringARealMessageBox();
    void windowDestroyedMidRace_data();
    void windowDestroyedMidRace();
    void nothingStartsInsideARace();
    void captionsHoldShortestPlainNumbers_data();
    void captionsHoldShortestPlainNumbers();
    void raceSleepsRatherThanSpins();
};

void TestMirabow::opensAsTheTable()
{
    Table t;
    QCOMPARE(t.window.objectName(), QString("Mirabow"));
    QCOMPARE(t.window.windowTitle(), QString("Mirabow！"));
    QCOMPARE(t.window.geometry(), QRect(111, 108, 565, 376));
    QVERIFY(!t.window.windowIcon().isNull());
    QCOMPARE(t.window.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(t.window.autoFillBackground());
    QCOMPARE(t.text("sum"), QString("2000"));
    QCOMPARE(t.betsShown(), QStringList({"0", "0", "0", "0"}));
    // These 3s come from the default draws of Table and not from the window; the 2000 and the
    // zeros above are its own starting values.
    QCOMPARE(t.oddsShown(), QStringList({"3", "3", "3", "3"}));
    QVERIFY(t.bettingEnabled());
    QVERIFY(t.button("stop")->isEnabled());
    t.verifyAtTheStart();

    // Dark-theme proof: every label sets both its background and its text colour.
    for (QLabel *label : t.window.findChildren<QLabel *>()) {
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
        // Headings are recognised by names beginning with Label1; a label with another name is
        // expected to have a box round it.
        const bool bordered = !label->objectName().startsWith("Label1");
        QCOMPARE(label->frameShape(), bordered ? QFrame::Box : QFrame::NoFrame);
    }
    // The frame is an ordinary resizable one.
    t.window.resize(700, 450);
    // Retries, since the new size may be granted only after resize() has returned.
    QTRY_COMPARE(t.window.size(), QSize(700, 450));
}

void TestMirabow::controlsStandWhereTheyWereDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels"); // twips at 15 to the pixel
    QTest::addColumn<QString>("caption");
    const QStringList cats = {"一號貓", "二號貓", "三號貓", "四號貓"};
    for (int cat = 0; cat < CatCount; ++cat) {
        // Cat 1 lands at (1320 + 720) / 15 = 136, the same y that verifyAtTheStart expects of it
        // as 88 + 48.
        const int top = (1320 + 720 * cat) / 15;
        QTest::addRow("cat(%d)", cat) << QString("cat(%1)").arg(cat) << QRect(32, top, 41, 33) << QString();
        // Same rectangle as the leap box: the pose changes by showing one box and hiding the
        // other, without moving the cat.
        QTest::addRow("cat(%d)", cat + 4)
            << QString("cat(%1)").arg(cat + 4) << QRect(32, top, 41, 33) << QString();
        QTest::addRow("rate(%d)", cat) << QString("rate(%1)").arg(cat) << QRect(368, top, 33, 33) << "3";
        QTest::addRow("c%d", cat + 1) << QString("c%1").arg(cat + 1) << QRect(408, top, 49, 33) << cats[cat];
        QTest::addRow("money(%d)", cat) << QString("money(%1)").arg(cat) << QRect(472, top, 65, 33) << "0";
    }
    QTest::newRow("sum") << "sum" << QRect(152, 24, 73, 25) << "2000";
    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(368, 56, 41, 25) << "賠率";
    QTest::newRow("Label1(1)") << "Label1(1)" << QRect(472, 56, 65, 25) << "下注金額";
    QTest::newRow("Label1(2)") << "Label1(2)" << QRect(368, 16, 161, 25) << "哪隻貓會被看好呢";
    QTest::newRow("Label1(3)") << "Label1(3)" << QRect(56, 24, 97, 25) << "你現在有";
    QTest::newRow("Label1(4)") << "Label1(4)" << QRect(224, 24, 121, 25) << "的賭資喔！";
    QTest::newRow("start") << "start" << QRect(40, 296, 113, 49) << "開跑囉！";
    QTest::newRow("stop") << "stop" << QRect(208, 296, 113, 49) << "不玩了啦！";
    // Lines: the box from one end pixel to the other, both included.
    QTest::newRow("finish") << "finish" << QRect(352, 80, 1, 193) << QString();
    // Runs from x 32 to x 352 with both ends counted, 321 pixels, and so ends on the finish line.
    QTest::newRow("Line1(0)") << "Line1(0)" << QRect(32, 272, 321, 1) << QString();
    QTest::newRow("Line1(1)") << "Line1(1)" << QRect(32, 128, 321, 1) << QString();
    QTest::newRow("Line1(2)") << "Line1(2)" << QRect(32, 176, 321, 1) << QString();
    QTest::newRow("Line1(3)") << "Line1(3)" << QRect(32, 224, 321, 1) << QString();
    QTest::newRow("Line1(4)") << "Line1(4)" << QRect(40, 128, 313, 1) << QString();
    QTest::newRow("Line3") << "Line3" << QRect(432, 48, 1, 33) << QString();
    QTest::newRow("Line4(0)") << "Line4(0)" << QRect(432, 72, 9, 9) << QString();
    QTest::newRow("Line4(1)") << "Line4(1)" << QRect(424, 72, 9, 9) << QString();
}

void TestMirabow::controlsStandWhereTheyWereDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    Table t;
    QWidget *control = t.window.findChild<QWidget *>(name);
    QVERIFY(control);
    // Positions are relative to the parent, so a control nested in another container could match
    // the numbers and still stand elsewhere.
    QCOMPARE(control->parentWidget(), &t.window);
    QCOMPARE(control->geometry(), pixels);
    // The rows for cats and lines leave the caption empty; it is compared only if the control is a
    // label or a button.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
}

void TestMirabow::textsUseTheirFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("face");
    QTest::newRow("the form") << "Mirabow"
                              << "細明體" << 9.75 << "AR PL UMing TW";
    QTest::newRow("bet button") << "c2"
                                << "新細明體" << 9.0 << "AR PL UMing TW";
    QTest::newRow("odds") << "rate(1)"
                          << "Arial" << 15.75 << "Liberation Sans";
    QTest::newRow("bet") << "money(3)"
                         << "Arial" << 15.75 << "Liberation Sans";
    QTest::newRow("bankroll") << "sum"
                              << "Arial" << 14.25 << "Liberation Sans";
    QTest::newRow("heading") << "Label1(2)"
                             << "金梅浪漫體" << 14.25 << "AR PL UKai TW";
    QTest::newRow("bet heading") << "Label1(1)"
                                 << "金梅浪漫體" << 12.0 << "AR PL UKai TW";
    QTest::newRow("start") << "start"
                           << "金梅浪漫體" << 14.25 << "AR PL UKai TW";
    QTest::newRow("stop") << "stop"
                          << "金梅浪漫體" << 14.25 << "AR PL UKai TW";
}

void TestMirabow::textsUseTheirFaces()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QString, face);
    Table t;
    // The form is the window itself, which findChild would not return, as it looks through
    // descendants.
    QWidget *control = name == "Mirabow" ? &t.window : t.window.findChild<QWidget *>(name);
    QVERIFY(control);
    QVERIFY(control->font().families().contains(family));
    QCOMPARE(control->font().pointSizeF(), points);
    // font() tells what was asked for, and QFontInfo resolves it to the font in use, so this fails
    // for a missing substitute even when the family above matches.
    QCOMPARE(QFontInfo(control->font()).family(), face);
}

void TestMirabow::everyControlSaysWhatItShows()
{
    Table t;
    QCOMPARE(common::testing::controlsWithoutAccessibleName(&t.window), QStringList());
    // Looks the control up by object name and asks its accessible interface, the source that
    // assistive tools read.
    const auto name = [&](const QString &control) {
        return QAccessible::queryAccessibleInterface(t.window.findChild<QWidget *>(control))
            ->text(QAccessible::Name);
    };
    QCOMPARE(name("rate(0)"), QString("一號貓的賠率"));
    QCOMPARE(name("money(3)"), QString("四號貓的下注金額"));
    QCOMPARE(name("sum"), QString("賭資"));
    QCOMPARE(name("cat(1)"), QString("二號貓（躍起）"));
    QCOMPARE(name("cat(5)"), QString("二號貓（落地）"));
    QCOMPARE(name("c3"), QString("三號貓"));
    QCOMPARE(name("finish"), QString("終點線"));

    // The amount itself follows the caption.
    t.click("c1");
    const auto description = [&](const QString &control) {
        return QAccessible::queryAccessibleInterface(t.window.findChild<QWidget *>(control))
            ->text(QAccessible::Description);
    };
    // The name carries the fixed caption and the description the live value, so the bet must
    // change the latter: 2000 becomes 1900 and cat 0 gets 100.
    QCOMPARE(description("sum"), QString("1900"));
    QCOMPARE(description("money(0)"), QString("100"));
    QCOMPARE(description("rate(2)"), QString("3"));
}

void TestMirabow::loadDrawsOddsFromOneToFive_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QStringList>("odds");
    QTest::newRow("each value once") << QList<double>{oddsDraw(1), oddsDraw(2), oddsDraw(4), oddsDraw(5)}
                                     << QStringList{"1", "2", "4", "5"};
    // Times 6 these give 1, 5.999994, 3 and 2, so 1 / 6 must already count as 1, and the top of
    // the range must not reach 6.
    QTest::newRow("edges of the range")
        << QList<double>{1.0 / 6, 0.999999, 0.5, 2.0 / 6} << QStringList{"1", "5", "3", "2"};
    // Results of 0 are skipped: 0.0 and 0.1 come before the 3, another 0 before the 5, and 0.16
    // (0.96 after the multiplication) before the 2. Eight draws thus fill four odds.
    QTest::newRow("0 is drawn again")
        << QList<double>{0.0, 0.1, oddsDraw(3), oddsDraw(0), oddsDraw(5), oddsDraw(1), 0.16, oddsDraw(2)}
        << QStringList{"3", "5", "1", "2"};
}

void TestMirabow::loadDrawsOddsFromOneToFive()
{
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, odds);
    Table t(draws);
    QCOMPARE(t.oddsShown(), odds);
    // Equal counts show that the window used the whole script and asked for nothing beyond it.
    QCOMPARE(t.random.drawCount(), draws.size());
    QCOMPARE(t.random.reseedCount(), 1);
    // The pose flag starts at 1 for the four cats, which poseFlagsCarryOverTheReset builds on.
    for (int cat = 0; cat < CatCount; ++cat)
        QCOMPARE(t.window.game().pose(cat), qint16(1));
    t.verifyAtTheStart();
    QVERIFY(t.dialogs.messages.isEmpty());
}

// Follows the captions through four bets: three on cat 0 and one on cat 2 take 2000 to 1600 and
// leave the other two cats at 0.
void TestMirabow::betsOfAHundredLeaveTheBankroll()
{
    Table t;
    t.click("c1");
    QCOMPARE(t.text("sum"), QString("1900"));
    QCOMPARE(t.betsShown(), QStringList({"100", "0", "0", "0"}));
    t.click("c1");
    t.click("c1");
    t.click("c3");
    QCOMPARE(t.text("sum"), QString("1600"));
    QCOMPARE(t.betsShown(), QStringList({"300", "0", "100", "0"}));
    QVERIFY(t.dialogs.messages.isEmpty());
    QCOMPARE(t.random.drawCount(), 4); // odds are never drawn during the betting
    QCOMPARE(t.oddsShown(), QStringList({"3", "3", "3", "3"}));
}

void TestMirabow::betBeyondTheBankrollIsRefused_data()
{
    QTest::addColumn<QString>("bankroll");
    QTest::addColumn<int>("acceptedBets");
    QTest::addColumn<QString>("left");
    // A bet that uses up the whole bankroll is still accepted; refusal begins when less than 100
    // is left.
    QTest::newRow("100 takes one bet") << "100" << 1 << "0";
    QTest::newRow("0 takes none") << "0" << 0 << "0";
    // Text that holds no number counts as 0, and since no bet is taken the caption is not
    // rewritten.
    QTest::newRow("a caption without a number reads as 0") << "錢" << 0 << "錢";
    // 250 - 100 - 100 = 50, too little for the third and fourth bets.
    QTest::newRow("250 takes two") << "250" << 2 << "50";
}

void TestMirabow::betBeyondTheBankrollIsRefused()
{
    QFETCH(QString, bankroll);
    QFETCH(int, acceptedBets);
    QFETCH(QString, left);
    Table t;
    t.label("sum")->setText(bankroll); // the caption is the bankroll
    // One click per cat in cat order, so the accepted bets fall on the first cats and the
    // remaining clicks bring one refusal apiece: 250 gives two bets and 4 - 2 = 2 boxes.
    for (const char *name : BetButtons)
        t.click(name);
    QCOMPARE(t.text("sum"), left);
    QStringList bets{"0", "0", "0", "0"};
    for (int cat = 0; cat < acceptedBets; ++cat)
        bets[cat] = "100";
    QCOMPARE(t.betsShown(), bets);
    QCOMPARE(t.dialogs.messages.size(), CatCount - acceptedBets);
    for (const ShownMessage &shown : t.dialogs.messages) {
        QCOMPARE(shown.text, RefusalText);
        QCOMPARE(shown.title, QString("你是土匪啊!"));
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.parent.data(), &t.window);
    }
    QVERIFY(t.bettingEnabled());
}

// Sets the bankroll to 0 as well, so an empty purse must bring the no-bet message and not an end
// of the game. A refused race may neither wait nor draw.
void TestMirabow::raceWithoutABetIsRefused()
{
    Table t;
    t.label("sum")->setText("0");
    t.click("start");
    QCOMPARE(t.dialogs.messages.size(), 1);
    QCOMPARE(t.dialogs.messages[0].text, NoBetText);
    QCOMPARE(t.dialogs.messages[0].title, QString("下注啦!"));
    QCOMPARE(t.dialogs.messages[0].icon, MessageIcon::Question);
    QCOMPARE(t.dialogs.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(t.clock.waits(), 0);
    QCOMPARE(t.random.drawCount(), 4);
    QVERIFY(t.bettingEnabled());
    t.verifyAtTheStart();
    QCOMPARE(t.ending.endCount, 0); // the game never ends by itself
}

void TestMirabow::knownCatWinsAndOnlyItsBetPays_data()
{
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("odds");
    QTest::addColumn<QString>("bankroll");
    // Four bets of 100 leave 1600; the winner's 100 comes back with 100 times its odds.
    QTest::newRow("cat 0 at odds 5") << 0 << 5 << "2200";
    QTest::newRow("cat 1 at odds 1") << 1 << 1 << "1800";
    // Odds of 3 just make good the four bets: 1600 + 100 + 300 = 2000.
    QTest::newRow("cat 2 at odds 3") << 2 << 3 << "2000";
    QTest::newRow("cat 3 at odds 5") << 3 << 5 << "2200";
}

void TestMirabow::knownCatWinsAndOnlyItsBetPays()
{
    QFETCH(int, winner);
    QFETCH(int, odds);
    QFETCH(QString, bankroll);
    // The other cats keep their odds from this list, so for winner 1 at odds 1 the table opens
    // with 2, 1, 3, 1.
    QList<int> table{2, 4, 3, 1};
    table[winner] = odds;
    Table t(oddsDraws(table));
    t.betOnEveryCat();
    QCOMPARE(t.text("sum"), QString("1600"));

    // Both flags start with the opposite of the expected value, so the test fails if the callback
    // does not run.
    bool bettingDuringTheRace = true;
    bool stopDuringTheRace = false;
    t.clock.atWait = [&](int wait) {
        if (wait == 2) {
            bettingDuringTheRace = t.bettingEnabled();
            stopDuringTheRace = t.button("stop")->isEnabled();
        }
    };
    QString bankrollDuringTheWinnerBox;
    int winnerLeftDuringTheBoxes = 0;
    // Runs for the winner box and again for the go-on question. The bankroll is taken from the
    // first alone, while the position is overwritten, so its final value shows that the cat still
    // stood at the line during the second box.
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        if (shown.text == WinnerTexts[winner])
            bankrollDuringTheWinnerBox = t.text("sum");
        winnerLeftDuringTheBoxes = t.catBox(winner)->leftTwips();
    };
    // The 0 in second place is drawn again, so five draws give the odds 5, 4, 1, 3 checked below.
    t.raceWonBy(winner, {5, 0, 4, 1, 3});

    QVERIFY(!bettingDuringTheRace);
    QVERIFY(stopDuringTheRace);
    // A step waits once before its move, and one more wait comes before the result: 53 + 1 = 54.
    QCOMPARE(t.clock.waits(), StepsToWin + 1);
    QCOMPARE(t.dialogs.messageTexts(), QStringList({WinnerTexts[winner], GoOnText}));
    const ShownMessage &announced = t.dialogs.messages[0];
    QCOMPARE(announced.title, QString("冠軍貓出現啦！"));
    QCOMPARE(announced.icon, MessageIcon::Exclamation);
    QCOMPARE(announced.buttons, MessageButtons::Ok);
    const ShownMessage &goOn = t.dialogs.messages[1];
    QCOMPARE(goOn.title, QString("想再來嗎?"));
    QCOMPARE(goOn.icon, MessageIcon::Question);
    QCOMPARE(goOn.buttons, MessageButtons::OkCancel);

    QCOMPARE(bankrollDuringTheWinnerBox, QString("1600")); // paid only once the box is closed
    QCOMPARE(winnerLeftDuringTheBoxes, WinnerLeft);        // the cats wait at the line meanwhile
    QCOMPARE(t.text("sum"), bankroll);
    QCOMPARE(t.betsShown(), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(t.oddsShown(), QStringList({"5", "4", "1", "3"}));
    // 4 opening odds, 2 * 53 = 106 for the steps and 5 for the new odds make 115; a step drawn
    // after the win would show here.
    QCOMPARE(t.random.drawCount(), 4 + 2 * StepsToWin + 5);
    t.verifyAtTheStart();
    QVERIFY(t.bettingEnabled());
    QCOMPARE(t.ending.endCount, 0);
}

// Holds the finish test from two sides: a cat beyond the line that is not moved must not win, and
// touching the line is not enough.
void TestMirabow::onlyTheMovedCatIsTestedAndOnlyPastTheLine()
{
    Table t;
    t.click("c1");
    // With 615 twips of width the right edge is at 5615, beyond 5280. Both of the cat's boxes are
    // moved so that they stay together.
    t.catBox(0)->setLeftTwips(5000); // cat 0 stands past the line already, but does not move
    t.catBox(4)->setLeftTwips(5000);
    // Cat 1 stops with its right edge exactly on the line (480 + 52 * 79 + 77 + 615 = 5280): not past it.
    // Its next step of 30 takes it over.
    QList<double> draws = stepDraws(1, 52, 79) + stepDraws(1, 1, 77);
    int leftOnTheLine = 0;
    t.clock.atWait = [&](int wait) {
        // A wait comes before the move of its step, so at wait 54 exactly 53 moves are done and
        // the cat touches the line.
        if (wait == 54)
            leftOnTheLine = t.catBox(1)->leftTwips();
    };
    t.random.append(draws + stepDraws(1, 1, 30) + oddsDraws({1, 1, 1, 1}));
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        if (shown.text.startsWith("冠軍"))
            QCOMPARE(t.catBox(1)->leftTwips(), 4695);
    };
    t.click("start");
    QCOMPARE(leftOnTheLine, 4665);
    // 54 step waits, since the touching step did not end the race, and then the result wait.
    QCOMPARE(t.clock.waits(), 54 + 1);
    QCOMPARE(t.dialogs.messageTexts(), QStringList({WinnerTexts[1], GoOnText}));
    QCOMPARE(t.text("sum"), QString("1900")); // the bet on cat 0 is lost
    t.verifyAtTheStart();
}

// Both rows lead to the same reset: going on at once, or declining and then taking back the
// quitting as well.
void TestMirabow::goingOnResetsTheTable_data()
{
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("OK") << QList<MessageAnswer>{MessageAnswer::Ok, MessageAnswer::Ok}
                        << QStringList{WinnerTexts[2], GoOnText};
    QTest::newRow("Cancel, then Cancel to quitting")
        << QList<MessageAnswer>{MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Cancel}
        << QStringList{WinnerTexts[2], GoOnText, QuitText};
}

void TestMirabow::goingOnResetsTheTable()
{
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, messages);
    Table t(oddsDraws({1, 1, 2, 1}));
    // Answers are used in the order the boxes appear, the first being for the winner box, so they
    // have to be queued before the race.
    for (const MessageAnswer answer : answers)
        t.dialogs.answerNext(answer);
    t.click("c3");
    t.click("c3");
    t.raceWonBy(2, {4, 5, 1, 2});
    QCOMPARE(t.dialogs.messageTexts(), messages);
    // Two bets leave 1800, and odds of 2 add 200 + 200 * 2 = 600.
    QCOMPARE(t.text("sum"), QString("2400"));
    QCOMPARE(t.betsShown(), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(t.oddsShown(), QStringList({"4", "5", "1", "2"}));
    t.verifyAtTheStart();
    QVERIFY(t.bettingEnabled());
    QCOMPARE(t.ending.endCount, 0);
    QVERIFY(t.window.isVisible());

    // The table takes bets and races again.
    t.click("c4");
    // This bet is paid at the odds drawn by the first reset, which gave cat 3 a 2.
    t.raceWonBy(3);
    QCOMPARE(t.text("sum"), QString("2600") /* 2400 - 100 + 100 * (2 + 1) */);
}

// A move flips the cat's flag and shows the matching box. After an odd number of moves the flag
// has changed, and the reset shows the leap boxes again without touching it, so two equal races
// end on different poses.
void TestMirabow::poseFlagsCarryOverTheReset()
{
    Table t;
    bool leapShownAtTheFinish = false;
    bool landingShownAtTheFinish = false;
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        if (shown.text.startsWith("冠軍")) {
            leapShownAtTheFinish = t.catBox(0)->isVisible();
            landingShownAtTheFinish = t.catBox(4)->isVisible();
            // The hidden box must travel along with the visible one, otherwise the cat would jump
            // back at the next change of pose.
            QCOMPARE(t.catBox(4)->leftTwips(), t.catBox(0)->leftTwips());
        }
    };
    t.click("c1");
    t.raceWonBy(0); // 53 moves from a flag of 1: the last shows the leap
    QVERIFY(leapShownAtTheFinish && !landingShownAtTheFinish);
    // The leap box is shown at the opening with a flag of 1 and after this reset with 0, so the
    // visible box on the start line does not tell the flag.
    QCOMPARE(t.window.game().pose(0), qint16(0));
    QCOMPARE(t.window.game().pose(1), qint16(1)); // cats that never moved keep theirs
    t.verifyAtTheStart();

    t.click("c1");
    t.raceWonBy(0); // the flag still says landing: 53 moves from it end on the landing pose
    QVERIFY(!leapShownAtTheFinish && landingShownAtTheFinish);
    QCOMPARE(t.window.game().pose(0), qint16(1));
    t.verifyAtTheStart();
}

void TestMirabow::verdictComparesTheBankrollWithTheStart_data()
{
    QTest::addColumn<QString>("bankroll");
    QTest::addColumn<int>("bets");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("won") << "2100" << 0 << "你今天贏錢了!! *^_^*"
                         << "恭喜!恭喜!";
    QTest::newRow("lost") << "1500" << 0 << LostText << "不要傷心";
    QTest::newRow("even") << "2000" << 0 << "沒輸沒贏,下回再努力吧!"
                          << "有空再來";
    // 2000 - 100 = 1900 is compared with the 2000 of the start; money still on the table does not
    // count.
    QTest::newRow("a bet on the table is lost") << "2000" << 1 << LostText << "不要傷心";
    // The comparison has no tolerance: 2001 against 2000 already counts as won.
    QTest::newRow("one past the start") << "2001" << 0 << "你今天贏錢了!! *^_^*"
                                        << "恭喜!恭喜!";
}

void TestMirabow::verdictComparesTheBankrollWithTheStart()
{
    QFETCH(QString, bankroll);
    QFETCH(int, bets);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Table t;
    // Set before the bets, so that the clicks below subtract from this figure.
    t.label("sum")->setText(bankroll);
    for (int bet = 0; bet < bets; ++bet)
        t.click("c2");
    t.click("stop");

    // Neither box was given an answer, and the default one confirms, so quitting passes straight
    // through to the verdict.
    QCOMPARE(t.dialogs.messageTexts(), QStringList({QuitText, text}));
    const ShownMessage &sure = t.dialogs.messages[0];
    QCOMPARE(sure.title, QString("要離開了嗎?"));
    QCOMPARE(sure.icon, MessageIcon::Question);
    QCOMPARE(sure.buttons, MessageButtons::OkCancel);
    const ShownMessage &verdict = t.dialogs.messages[1];
    QCOMPARE(verdict.title, title);
    QCOMPARE(verdict.icon, MessageIcon::None);
    QCOMPARE(verdict.buttons, MessageButtons::Ok);
    QCOMPARE(t.ending.endCount, 1);
    QVERIFY(!t.window.isVisible());
}

// Cancelling ends the sequence after one box: no verdict, no ending, and the bet stays where it
// was.
void TestMirabow::cancelledQuitChangesNothing()
{
    Table t;
    t.click("c4");
    t.dialogs.answerNext(MessageAnswer::Cancel);
    t.click("stop");
    QCOMPARE(t.dialogs.messageTexts(), QStringList({QuitText}));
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
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("confirmed: the program ends there") << MessageAnswer::Ok;
    QTest::newRow("cancelled: the race goes on") << MessageAnswer::Cancel;
}

// The stop click arrives while the click on start is still running, so the quit question opens
// inside the race. The race must then either end where it stood or resume with the rest of its
// script.
void TestMirabow::stopDuringARace()
{
    QFETCH(MessageAnswer, answer);
    Table t;
    t.click("c2");
    // The quit question is the first box of this race, so the queued answer goes to it; in the
    // cancelled case the later boxes take their default.
    t.dialogs.answerNext(answer);
    int waitOfTheQuestion = 0;
    int leftDuringTheQuestion = 0;
    t.clock.atWait = [&](int wait) {
        if (wait == 10)
            t.postClick("stop");
    };
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        if (shown.text == QuitText) {
            waitOfTheQuestion = t.clock.waits();
            leftDuringTheQuestion = t.catBox(1)->leftTwips();
        }
    };
    t.raceWonBy(1);
    QCOMPARE(waitOfTheQuestion, 10);
    // Step 10 has been drawn but not moved while its wait is on, so nine moves are done: 480 + 711
    // = 1191 twips.
    QCOMPARE(leftDuringTheQuestion, 480 + 9 * 79);

    if (answer == MessageAnswer::Ok) {
        QCOMPARE(t.dialogs.messageTexts(), QStringList({QuitText, LostText}));
        QCOMPARE(t.ending.endCount, 1);
        QVERIFY(!t.window.isVisible());
        QCOMPARE(t.clock.waits(), 10); // no further step
        QCOMPARE(t.catBox(1)->leftTwips(), 480 + 9 * 79);
        QCOMPARE(t.catBox(5)->leftTwips(), 480 + 9 * 79);
        // The tenth step's two numbers were drawn before its wait, though its move was dropped: 4
        // + 20 = 24.
        QCOMPARE(t.random.drawCount(), 4 + 2 * 10);
        QCOMPARE(t.text("sum"), QString("1900"));
    } else {
        QCOMPARE(t.dialogs.messageTexts(), QStringList({QuitText, WinnerTexts[1], GoOnText}));
        QCOMPARE(t.ending.endCount, 0);
        QCOMPARE(t.clock.waits(), StepsToWin + 1);
        // The race finishes from where it paused and adds 100 + 100 * 3 to the 1900.
        QCOMPARE(t.text("sum"), QString("2300"));
        t.verifyAtTheStart();
    }
}

void TestMirabow::closeButtonEndsARaceAtOnce_data()
{
    // A 0 in either wait column, like an empty box text, matches nothing and so switches that
    // trigger off.
    QTest::addColumn<int>("closeAtWait");    // 0: not in a wait
    QTest::addColumn<QString>("closeInBox"); // the text of the box to close the window from
    QTest::addColumn<int>("stopAtWait");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("lastWait"); // the wait the race was in when the window closed
    QTest::addColumn<QString>("bankroll");
    // The result wait follows the 53 step waits and is number 54.
    const int resultWait = StepsToWin + 1;
    QTest::newRow("during a step wait") << 10 << QString() << 0 << QStringList() << 10 << "1900";
    QTest::newRow("during the result wait")
        << resultWait << QString() << 0 << QStringList() << resultWait << "1900";
    QTest::newRow("during the winner box")
        << 0 << WinnerTexts[0] << 0 << QStringList{WinnerTexts[0]} << resultWait << "1900";
    // By the go-on question the win is already paid: 1900 + 100 + 100 * 1 = 2100. In the rows
    // above the close comes before the payment, so the 1900 stays.
    QTest::newRow("during the go-on question")
        << 0 << GoOnText << 0 << QStringList{WinnerTexts[0], GoOnText} << resultWait << "2100";
    QTest::newRow("during the quit question of stop")
        << 0 << QuitText << 10 << QStringList{QuitText} << 10 << "1900";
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
    const auto closeWindow = [&] {
        // Queued so that the close happens in the event loop of the wait, as it would for the
        // close button. From a box, the callback below closes the window directly instead.
        QMetaObject::invokeMethod(
            &t.window, [&] { t.window.close(); }, Qt::QueuedConnection);
    };
    t.clock.atWait = [&](int wait) {
        if (wait == closeAtWait)
            closeWindow();
        if (wait == stopAtWait)
            t.postClick("stop");
    };
    t.dialogs.whileMessageShown = [&](const ShownMessage &shown) {
        if (shown.text == closeInBox)
            t.window.close();
    };
    t.raceWonBy(0);

    QCOMPARE(t.ending.endCount, 1);
    QVERIFY(!t.window.isVisible());
    QCOMPARE(t.dialogs.messageTexts(), messages); // no quit question, no verdict
    // No further step and no reset: the step drawn before the last step wait never moves.
    QCOMPARE(t.clock.waits(), lastWait);
    // A step is drawn before its wait, so closing at wait 10 leaves 10 steps drawn; the result
    // wait, number 54, draws none, hence the cap at 53.
    const int drawnSteps = qMin(lastWait, StepsToWin);
    QCOMPARE(t.random.drawCount(), 4 + 2 * drawnSteps);
    // The last drawn step is moved only if its wait ran out: nine moves, 1191 twips, for wait 10,
    // but 53 moves, 4667 twips, once the result wait was reached.
    QCOMPARE(t.catBox(0)->leftTwips(), 480 + (lastWait > StepsToWin ? StepsToWin : lastWait - 1) * 79);
    QCOMPARE(t.text("sum"), bankroll);

    // Whatever still arrives finds the game over.
    t.clock.atWait = nullptr;
    // Cleared like atWait, so that the callbacks cannot close the window or click again during
    // what follows.
    t.dialogs.whileMessageShown = nullptr;
    // click() works on the button directly, where a hidden window would get no mouse input; the
    // unchanged message list then shows that neither button opened a box.
    t.button("stop")->click();
    t.button("start")->click();
    QCOMPARE(t.dialogs.messageTexts(), messages);
}

// Repeats the closing with a real QMessageBox, which runs an event loop of its own on top of the
// race. Closing the window has to end that loop too, or the click on start would not return.
void TestMirabow::closeButtonDuringARealMessageBox()
{
    common::WidgetDialogs real;
    Table t(oddsDraws({1, 1, 1, 1}), &real);
    t.click("c1");
    QString shownTitle;
    // Installed before the race, because the test's own code does not run on until the box is
    // gone.
    common::testing::whenModalShows([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // Copied before the close, since the box may not outlive it.
        shownTitle = box->windowTitle();
        t.window.close();
    });
    t.raceWonBy(0);
    QCOMPARE(shownTitle, QString("冠軍貓出現啦！"));
    QCOMPARE(t.ending.endCount, 1);
    QVERIFY(!t.window.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(t.text("sum"), QString("1900"));
}

void TestMirabow::windowDestroyedMidRace_data()
{
    // 0 stands for no destruction during a wait; the winner box row uses it.
    QTest::addColumn<int>("destroyAtWait");
    QTest::addColumn<bool>("inTheWinnerBox");
    QTest::newRow("in a step wait") << 20 << false;
    QTest::newRow("in the result wait") << StepsToWin + 1 << false;
    QTest::newRow("in the winner box") << 0 << true;
}

// Builds the parts by hand, since Table holds its window as a member and could not have it deleted
// early. The dialogs, random numbers, clock and ending live outside the window and survive it, so
// their counts can be read afterwards.
void TestMirabow::windowDestroyedMidRace()
{
    QFETCH(int, destroyAtWait);
    QFETCH(bool, inTheWinnerBox);
    ScriptedDialogs dialogs;
    ScriptedRandom random(oddsDraws({2, 2, 2, 2}) + stepDraws(3, StepsToWin, 79));
    QuickClock clock;
    TestEnding ending;
    // QPointer turns null when the window is deleted, which gives the test its proof that the
    // deletion took place.
    QPointer<MainWindow> window = new MainWindow(dialogs, random, clock, ending);
    window->show();
    QPushButton *start = window->findChild<QPushButton *>("start");
    window->findChild<QPushButton *>("c4")->click();

    // The queued deletion needs a context object that is not the window it deletes.
    QObject context;
    clock.atWait = [&](int wait) {
        if (wait == destroyAtWait)
            QMetaObject::invokeMethod(
                &context, [&] { delete window.data(); }, Qt::QueuedConnection);
    };
    dialogs.whileMessageShown = [&](const ShownMessage &) {
        // Deletes the window from within its own box call, so the race code resumes with its
        // object gone and must return without touching it.
        if (inTheWinnerBox)
            delete window.data();
    };
    start->click();
    QVERIFY(window.isNull());
    // Destroying is not closing: the ending is not told about it.
    QCOMPARE(ending.endCount, 0);
    // A destroyAtWait of 0 stands for the winner box, which is reached after 54 waits.
    QCOMPARE(clock.waits(), destroyAtWait ? destroyAtWait : StepsToWin + 1);
    QCOMPARE(dialogs.messages.size(), inTheWinnerBox ? 1 : 0);
    // Deleted at wait 20, the window has used 4 + 40 = 44 numbers; in the two later cases 4 + 106
    // = 110, and no new odds are drawn.
    QCOMPARE(random.drawCount(), 4 + 2 * qMin(destroyAtWait ? destroyAtWait : StepsToWin, StepsToWin));
}

void TestMirabow::nothingStartsInsideARace()
{
    Table t;
    t.click("c1");
    QStringList betsDuringTheRace;
    QString bankrollDuringTheRace;
    t.clock.atWait = [&](int wait) {
        if (wait == 5) {
            // A click through the signal itself, a queued click, a mouse click and a key on the
            // disabled buttons.
            QMetaObject::invokeMethod(t.button("start"), "clicked", Qt::QueuedConnection);
            // Invoking clicked directly bypasses the disabled state, so here the window's own
            // handling has to turn the bet down.
            QMetaObject::invokeMethod(t.button("c2"), "clicked", Qt::QueuedConnection);
            t.postClick("c3");
            t.postClick("start");
            QMetaObject::invokeMethod(
                &t.window, [&] { QTest::keyClick(t.button("start"), Qt::Key_Space); }, Qt::QueuedConnection);
        }
        // Looks two waits later, when the queued actions have had the event loop to be delivered
        // in.
        if (wait == 7) {
            betsDuringTheRace = t.betsShown();
            bankrollDuringTheRace = t.text("sum");
        }
    };
    t.raceWonBy(0);
    QCOMPARE(betsDuringTheRace, QStringList({"100", "0", "0", "0"}));
    QCOMPARE(bankrollDuringTheRace, QString("1900"));
    QCOMPARE(t.clock.waits(), StepsToWin + 1);
    QCOMPARE(t.dialogs.messageTexts(), QStringList({WinnerTexts[0], GoOnText}));
    // 4 + 106 + 4 = 114; a second race started inside this one would have drawn more.
    QCOMPARE(t.random.drawCount(), 4 + 2 * StepsToWin + 4);
    QCOMPARE(t.text("sum"), QString("2300"));
}

void TestMirabow::captionsHoldShortestPlainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("bankroll") << 1900.0 << "1900";
    QTest::newRow("nothing") << 0.0 << "0";
    QTest::newRow("odds") << 3.0 << "3";
    // Seven digits are more than the six a default %g conversion keeps, which would turn this into
    // 1.23457e+06.
    QTest::newRow("no thousands separator") << 1234567.0 << "1234567";
    QTest::newRow("negative") << -100.0 << "-100";
    QTest::newRow("a fraction stays") << 150.5 << "150.5";
}

void TestMirabow::captionsHoldShortestPlainNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(captionNumber(value), text);
}

// The one test here on the real clock. It compares processor time with elapsed time: a race that
// sleeps between steps uses little of the former, while a busy loop would use about as much of
// both.
void TestMirabow::raceSleepsRatherThanSpins()
{
    ScriptedDialogs dialogs;
    // No draws are scripted, so the winner is not known beforehand and the test looks only at the
    // start of the announcement.
    ScriptedRandom random({}, 11);
    common::SteadyClock clock;
    TestEnding ending;
    MainWindow form(dialogs, random, clock, ending);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QPushButton *>("c1"), Qt::LeftButton);
    // Declared after the window and so destroyed before it; Qt drops a filter object from the
    // widgets it watched when it goes.
    PaintCounter painted;
    for (CatBox *box : form.findChildren<CatBox *>())
        box->installEventFilter(&painted);

    QElapsedTimer wall;
    const double cpuBefore = processorSeconds();
    wall.start();
    // Blocks until the race and both boxes are over, so the readings taken before and after it
    // enclose the whole race.
    QTest::mouseClick(form.findChild<QPushButton *>("start"), Qt::LeftButton);
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    const double cpuSeconds = processorSeconds() - cpuBefore;

    QCOMPARE(dialogs.messages.size(), 2);
    QVERIFY(dialogs.messages[0].text.startsWith("冠軍貓是"));
    // At least 53 steps of more than 0.01 s each, and the result wait.
    QVERIFY2(wallSeconds > 53 * 0.01 + 0.3, qPrintable(QString::number(wallSeconds)));
    // The limit is a tenth of the elapsed time: a race of 2 s must use less than 0.2 s of
    // processor time.
    QVERIFY2(cpuSeconds < wallSeconds / 10,
             qPrintable(QStringLiteral("CPU %1 s of %2 s").arg(cpuSeconds).arg(wallSeconds)));
    // The window stayed live: the cats were painted as they ran, not only at the end.
    QVERIFY2(painted.paints > 53, qPrintable(QString::number(painted.paints)));
    qInfo("race: wall %.3f s, CPU %.3f s, %d paints of the cats", wallSeconds, cpuSeconds, painted.paints);
}

// Generates main() with a QApplication, which the widgets need; the moc output is included after
// it because the Q_OBJECT class lives in a source file.
QTEST_MAIN(TestMirabow)
#include "tst_mirabow.moc"
