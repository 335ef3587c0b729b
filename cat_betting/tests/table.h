// The window under test with its scripted dialogs, random source, fake timer and ending, the ways the
// tests of the window click it and read it, and the boxes they expect to see.
#pragma once

#include "cat_betting/catrace.h"
#include "cat_betting/controls.h"
#include "cat_betting/mainwindow.h"
#include "cat_betting/messages.h"
#include "cat_betting/tests/racescript.h"

#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/settle.h"
#include "common/testing/testending.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace mirabow::testing {

// The objectNames of the four bet buttons, cat 0 first.
inline const char *const BetButtons[] = {"c1", "c2", "c3", "c4"};

// The texts of the boxes, in order, as ScriptedDialogs::messageTexts lists the ones shown.
inline QStringList textsOf(const QList<Message> &messages)
{
    QStringList texts;
    for (const Message &message : messages)
        texts << message.text;
    return texts;
}

// Numbers as the captions show them.
inline QStringList captionsOf(const QList<int> &numbers)
{
    QStringList captions;
    for (const int number : numbers)
        captions << QString::number(number);
    return captions;
}

// The box on the screen is `expected`, with its title, icon and buttons.
inline void verifyBox(const common::testing::ShownMessage &shown, const Message &expected)
{
    QCOMPARE(shown.text, expected.text);
    QCOMPARE(shown.title, expected.title);
    QCOMPARE(shown.icon, expected.icon);
    QCOMPARE(shown.buttons, expected.buttons);
}

struct Table {
    common::testing::ScriptedDialogs dialogs;
    common::testing::ScriptedRandom random;
    common::testing::FakeTimer timer;
    common::testing::TestEnding ending;
    MainWindow window;

    explicit Table(const QList<double> &draws = oddsDraws({3, 3, 3, 3}),
                   common::Dialogs *realDialogs = nullptr)
        : random(draws, 7), window(realDialogs ? *realDialogs : dialogs, random, timer, ending)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QLabel *label(const QString &name) const { return window.findChild<QLabel *>(name); }
    QString text(const QString &name) const { return label(name)->text(); }
    QPushButton *button(const char *name) const { return window.findChild<QPushButton *>(name); }
    CatBox *catBox(int box) const { return window.findChild<CatBox *>(QStringLiteral("cat(%1)").arg(box)); }
    // A click, then whatever it sets going runs to its end: every wait ends and every box is
    // answered, as the scripted dialogs and the timer's hook say.
    void click(const char *name)
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        settle();
    }
    void settle() { common::testing::settle(dialogs, &timer); }
    // A click alone, as from a hook in a wait or under a box: what it sets going runs on from there.
    void clickAlone(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void betOnEveryCat()
    {
        for (const char *name : BetButtons)
            click(name);
    }
    // Runs a race in which `cat` wins after 53 steps of 79 twips, with the reset's odds after it.
    void raceWonBy(int cat, const QList<int> &nextOdds = {2, 2, 2, 2})
    {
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
        for (int cat = 0; cat < CatCount; ++cat) {
            QCOMPARE(catBox(cat)->leftTwips(), 480);
            QCOMPARE(catBox(cat + CatCount)->leftTwips(), 480);
            QCOMPARE(catBox(cat)->pos(), QPoint(32, 88 + 48 * cat));
            QVERIFY(catBox(cat)->isVisible());
            QVERIFY(!catBox(cat + CatCount)->isVisible());
        }
    }
};

} // namespace mirabow::testing
