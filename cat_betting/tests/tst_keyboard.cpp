// The window driven by keys alone: where the keyboard focus lands after a bet, during a race started
// with the keyboard and after it, and a whole session from the first bet to the verdict with Tab and
// Space only.
#include "cat_betting/tests/table.h"

#include "common/fonts.h"

#include <QApplication>

using namespace mirabow;
using namespace mirabow::testing;
using common::MessageAnswer;

namespace {

QString focusName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

void press(Qt::Key key, int times = 1)
{
    for (int count = 0; count < times; ++count)
        QTest::keyClick(QApplication::focusWidget(), key);
}

// Walks the focus to the button with Tab alone and presses Space there; what that sets going runs to
// its end.
void pressWithKeys(Table &t, const QString &name)
{
    for (int tabs = 0; tabs <= 6 && focusName() != name; ++tabs)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), name);
    press(Qt::Key_Space);
    t.settle();
}

void activate(Table &t)
{
    t.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.window));
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }
    void focusAfterEachStep_data();
    void focusAfterEachStep();
    void wholeSessionWithKeysAlone();
};

void TestKeyboard::focusAfterEachStep_data()
{
    QTest::addColumn<QStringList>("presses"); // buttons pressed in turn by Tab and Space
    QTest::addColumn<int>("tabsInRace");      // Tab presses of the player at the race's third wait
    QTest::addColumn<QString>("focusInRace"); // the focus at the race's fourth wait, if it runs
    QTest::addColumn<QString>("focusAfter");  // the focus once every press is done
    QTest::addColumn<QStringList>("messages");
    const QStringList race = textsOf({winnerAnnouncement(1), goOnQuestion()});
    QTest::newRow("at the start") << QStringList() << 0 << QString() << "c1" << QStringList();
    QTest::newRow("a bet") << QStringList{"c2"} << 0 << QString() << "c2" << QStringList();
    QTest::newRow("a refused race") << QStringList{"start"} << 0 << QString() << "start"
                                    << textsOf({noBetRefusal()});
    QTest::newRow("a race started with the keyboard, then over")
        << QStringList{"c2", "start"} << 0 << "Mirabow"
        << "start" << race;
    QTest::newRow("a bet after the race") << QStringList{"c2", "start", "c4"} << 0 << "Mirabow"
                                          << "c4" << race;
    QTest::newRow("the player's own Tab in the race stays") << QStringList{"c3", "start"} << 1 << "stop"
                                                            << "stop" << race;
}

void TestKeyboard::focusAfterEachStep()
{
    QFETCH(QStringList, presses);
    QFETCH(int, tabsInRace);
    QFETCH(QString, focusInRace);
    QFETCH(QString, focusAfter);
    QFETCH(QStringList, messages);
    Table t;
    activate(t);
    t.random.append(stepDraws(1, StepsToWin, 79) + oddsDraws({2, 2, 2, 2}));
    QString seenInRace;
    t.timer.atWait = [&](int wait) {
        if (wait == 3)
            press(Qt::Key_Tab, tabsInRace);
        if (wait == 4)
            seenInRace = focusName();
    };
    for (const QString &name : presses) {
        pressWithKeys(t, name);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(seenInRace, focusInRace);
    QCOMPARE(focusName(), focusAfter);
    QCOMPARE(t.dialogs.messageTexts(), messages);
    QCOMPARE(t.ending.endCount, 0);
}

void TestKeyboard::wholeSessionWithKeysAlone()
{
    Table t;
    activate(t);
    t.random.append(stepDraws(2, StepsToWin, 79) + oddsDraws({2, 2, 2, 2}));
    press(Qt::Key_Tab, 2); // from the first bet button to the third cat's
    press(Qt::Key_Space, 3);
    QCOMPARE(t.betsShown(), QStringList({"0", "0", "300", "0"}));
    press(Qt::Key_Tab, 2);
    QCOMPARE(focusName(), QString("start"));
    press(Qt::Key_Space);
    t.settle(); // the race runs to its end; both boxes are answered with their first button
    QCOMPARE(t.dialogs.messageTexts(), textsOf({winnerAnnouncement(2), goOnQuestion()}));
    QCOMPARE(t.text("sum"), QString("2900")); // 1700 left, and the 300 back with three times 300 on top
    QVERIFY(t.bettingEnabled());
    QCOMPARE(t.ending.endCount, 0);
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("stop"));
    t.dialogs.answerNext(MessageAnswer::Ok);
    press(Qt::Key_Space);
    t.settle();
    QCOMPARE(t.dialogs.messageTexts(),
             textsOf({winnerAnnouncement(2), goOnQuestion(), quitQuestion(), verdictMessage(Verdict::Won)}));
    QCOMPARE(t.ending.endCount, 1);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
