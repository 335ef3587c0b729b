// Every text the window makes from what the race reports: the box for each refusal, winner, question
// and verdict, word for word with its title, icon and buttons. The other tests of the window find
// these boxes through the same functions.
#include "cat_betting/messages.h"

#include <QTest>

using namespace mirabow;
using common::MessageButtons;
using common::MessageIcon;

// Checks the wording of the message boxes without opening any. Each data row pairs a message built
// by one of the functions with the text, title, icon and buttons written out by hand, and a single
// test compares the four fields. Since only plain values are involved, the tests run without an
// application object.
class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void everyBoxSaysItsWords_data();
    void everyBoxSaysItsWords();
};

// The values of a row must follow the order of the columns: the message first, then text before
// title, icon and buttons.
void TestTexts::everyBoxSaysItsWords_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::newRow("bet beyond the bankroll")
        << betRefusal() << "好心的大爺,你所下注的錢已經多於你擁有的錢了!!"
        << "你是土匪啊!" << MessageIcon::Exclamation << MessageButtons::Ok;
    QTest::newRow("race without a bet") << noBetRefusal() << "喂!你還沒下注喔!"
                                        << "下注啦!" << MessageIcon::Question << MessageButtons::Ok;
    // The list is indexed by cat number, counted from 0, so cat 0 is announced as number one. It
    // needs an entry for each of the CatCount cats.
    const QStringList winners = {"冠軍貓是一號貓", "冠軍貓是二號貓", "冠軍貓是三號貓", "冠軍貓是四號貓"};
    for (int cat = 0; cat < CatCount; ++cat)
        QTest::addRow("winner %d", cat) << winnerAnnouncement(cat) << winners[cat] << "冠軍貓出現啦！"
                                        << MessageIcon::Exclamation << MessageButtons::Ok;
    QTest::newRow("go on") << goOnQuestion() << "想再玩就按確定吧!"
                           << "想再來嗎?" << MessageIcon::Question << MessageButtons::OkCancel;
    QTest::newRow("quit") << quitQuestion() << "確定要離開就按確定吧!"
                          << "要離開了嗎?" << MessageIcon::Question << MessageButtons::OkCancel;
    QTest::newRow("won") << verdictMessage(Verdict::Won) << "你今天贏錢了!! *^_^*"
                         << "恭喜!恭喜!" << MessageIcon::None << MessageButtons::Ok;
    QTest::newRow("lost") << verdictMessage(Verdict::Lost) << "小輸而已,下回再來"
                          << "不要傷心" << MessageIcon::None << MessageButtons::Ok;
    QTest::newRow("even") << verdictMessage(Verdict::Even) << "沒輸沒贏,下回再努力吧!"
                          << "有空再來" << MessageIcon::None << MessageButtons::Ok;
}

// The first field that differs ends the check of its row, and the remaining rows still run.
void TestTexts::everyBoxSaysItsWords()
{
    QFETCH(Message, message);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(MessageIcon, icon);
    QFETCH(MessageButtons, buttons);
    QCOMPARE(message.text, text);
    QCOMPARE(message.title, title);
    QCOMPARE(message.icon, icon);
    QCOMPARE(message.buttons, buttons);
}

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
