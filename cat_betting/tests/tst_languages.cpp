// The cat race in each of its languages: the window before, during and after a race, and every box it
// shows, in the player's language alone (the game's name aside), with every text of the window fitting
// its control; Qt's own buttons of a real box in the same language; and the original texts as they
// were once another language has been installed and taken away. Run at scale 1 and 2.
#include "cat_betting/tests/table.h"

#include "common/language.h"
#include "common/testing/texts.h"

#include <QMessageBox>

#include <functional>
#include <utility>

using namespace mirabow;
using namespace mirabow::testing;
using common::MessageAnswer;
using common::testing::textsInAnotherLanguage;

namespace {

// Plays the table up to a box and returns the box it should have shown last.
using PlayToBox = std::function<Message(Table &)>;

const QStringList Languages{QStringLiteral("en"), QStringLiteral("zh_CN"), QString()};

QByteArray rowName(const QString &language, const char *what)
{
    return (language.isEmpty() ? QByteArray("original") : language.toUtf8()) + ", " + what;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void boxesSpeakTheLanguage_data();
    void boxesSpeakTheLanguage();
    void realBoxHasQtsButtonsInTheLanguage_data();
    void realBoxHasQtsButtonsInTheLanguage();
    void originalTextsStayAsTheyAre();
};

void TestLanguages::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("checkAtWait"); // 0: before the race
    for (const QString &language : Languages) {
        QTest::newRow(rowName(language, "betting")) << language << 0;
        QTest::newRow(rowName(language, "racing")) << language << 20;
        QTest::newRow(rowName(language, "settling")) << language << StepsToWin + 1;
    }
}

void TestLanguages::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, checkAtWait);
    common::installLanguage(QStringLiteral("mirabow"), language);
    Table t;
    t.betOnEveryCat();
    QString faults = QStringLiteral("not checked");
    if (checkAtWait == 0) {
        faults = common::testing::languageFaults(&t.window, language);
    } else {
        t.timer.atWait = [&](int wait) {
            if (wait == checkAtWait)
                faults = common::testing::languageFaults(&t.window, language);
        };
        t.raceWonBy(2);
    }
    QCOMPARE(faults, QString());
}

void TestLanguages::boxesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<PlayToBox>("play");
    for (const QString &language : Languages) {
        QTest::newRow(rowName(language, "no bet, then one too many")) << language << PlayToBox([](Table &t) {
            t.click("start");
            for (int bet = 0; bet <= 2000 / 100; ++bet)
                t.click("c2");
            return betRefusal();
        });
        QTest::newRow(rowName(language, "a win, then quitting richer"))
            << language << PlayToBox([](Table &t) {
                   t.click("c4");
                   t.dialogs.answerNext(MessageAnswer::Ok);     // the winner
                   t.dialogs.answerNext(MessageAnswer::Cancel); // no more races
                   t.raceWonBy(3);
                   return verdictMessage(Verdict::Won);
               });
        QTest::newRow(rowName(language, "quitting poorer")) << language << PlayToBox([](Table &t) {
            t.click("c1");
            t.click("stop");
            return verdictMessage(Verdict::Lost);
        });
        QTest::newRow(rowName(language, "quitting even")) << language << PlayToBox([](Table &t) {
            t.click("stop");
            return verdictMessage(Verdict::Even);
        });
    }
}

void TestLanguages::boxesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(PlayToBox, play);
    common::installLanguage(QStringLiteral("mirabow"), language);
    Table t;
    const Message last = play(t);
    QVERIFY(!t.dialogs.messages.isEmpty());
    verifyBox(t.dialogs.messages.last(), last);
    QStringList texts; // named as shownTexts names a widget's
    for (const common::testing::ShownMessage &shown : std::as_const(t.dialogs.messages))
        texts << QStringLiteral("title: ") + shown.title << QStringLiteral("text: ") + shown.text;
    QCOMPARE(textsInAnotherLanguage(texts, language).join('\n'), QString());
}

void TestLanguages::realBoxHasQtsButtonsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("en") << QString("en") << QStringList{"OK", "Cancel"};
    QTest::newRow("zh_CN") << QString("zh_CN") << QStringList{"确定", "取消"};
    QTest::newRow("original") << QString() << QStringList{"確定", "取消"};
}

// The quit question asks the player to press OK by the name Qt's button shows.
void TestLanguages::realBoxHasQtsButtonsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, buttons);
    common::installLanguage(QStringLiteral("mirabow"), language);
    common::WidgetDialogs real;
    Table t(oddsDraws({3, 3, 3, 3}), &real);
    t.click("stop");
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    const QString text = box->text();
    QStringList shownButtons;
    for (const QMessageBox::StandardButton which : {QMessageBox::Ok, QMessageBox::Cancel}) {
        if (QAbstractButton *button = box->button(which))
            shownButtons << button->text().remove('&');
    }
    box->button(QMessageBox::Cancel)->click();
    QCOMPARE(text, quitQuestion().text);
    QCOMPARE(shownButtons, buttons);
    QVERIFY(text.contains(buttons.first()));
    QCOMPARE(t.ending.endCount, 0);
}

void TestLanguages::originalTextsStayAsTheyAre()
{
    common::installLanguage(QStringLiteral("mirabow"), QStringLiteral("en"));
    common::installLanguage(QStringLiteral("mirabow"), {});
    Table t;
    QCOMPARE(t.window.windowTitle(), QString("Mirabow！"));
    QCOMPARE(t.text("Label1(4)"), QString("的賭資喔！"));
    QCOMPARE(t.button("c3")->text(), QString("三號貓"));
    QCOMPARE(t.label("rate(0)")->accessibleName(), QString("一號貓的賠率"));
    QCOMPARE(t.catBox(5)->accessibleName(), QString("二號貓（落地）"));
    QCOMPARE(winnerAnnouncement(2).text, QString("冠軍貓是三號貓"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
