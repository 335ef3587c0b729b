// The texts of the cat names and of the boxes, as the player reads them, in the player's language.
#include "cat_betting/messages.h"

#include "cat_betting/mainwindow.h"

using common::MessageButtons;
using common::MessageIcon;

namespace mirabow {

QString catName(int cat)
{
    // The macro only marks the names for translation and leaves the source text in the table. Its
    // context has to be the full class name, or the lookup through MainWindow::tr would not find
    // the entries.
    static const char *const names[CatCount] = {QT_TRANSLATE_NOOP("mirabow::MainWindow", "一號貓"),
                                                QT_TRANSLATE_NOOP("mirabow::MainWindow", "二號貓"),
                                                QT_TRANSLATE_NOOP("mirabow::MainWindow", "三號貓"),
                                                QT_TRANSLATE_NOOP("mirabow::MainWindow", "四號貓")};
    // Translated on each call, so the language installed by then counts. The index is held to 0 to
    // 3: -1 gives the first name and 7 the last.
    return MainWindow::tr(names[qBound(0, cat, CatCount - 1)]);
}

Message betRefusal()
{
    return {MainWindow::tr("好心的大爺,你所下注的錢已經多於你擁有的錢了!!"), MainWindow::tr("你是土匪啊!"),
            MessageIcon::Exclamation, MessageButtons::Ok};
}

Message noBetRefusal()
{
    return {MainWindow::tr("喂!你還沒下注喔!"), MainWindow::tr("下注啦!"), MessageIcon::Question,
            MessageButtons::Ok};
}

Message winnerAnnouncement(int cat)
{
    // Cat 2 makes "冠軍貓是三號貓". The name goes in through %1, so a translation can put it elsewhere in
    // the sentence.
    return {MainWindow::tr("冠軍貓是%1").arg(catName(cat)), MainWindow::tr("冠軍貓出現啦！"),
            MessageIcon::Exclamation, MessageButtons::Ok};
}

Message goOnQuestion()
{
    return {MainWindow::tr("想再玩就按確定吧!"), MainWindow::tr("想再來嗎?"), MessageIcon::Question,
            MessageButtons::OkCancel};
}

Message quitQuestion()
{
    return {MainWindow::tr("確定要離開就按確定吧!"), MainWindow::tr("要離開了嗎?"), MessageIcon::Question,
            MessageButtons::OkCancel};
}

Message verdictMessage(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Won:
        return {MainWindow::tr("你今天贏錢了!! *^_^*"), MainWindow::tr("恭喜!恭喜!"), MessageIcon::None,
                MessageButtons::Ok};
    case Verdict::Lost:
        return {MainWindow::tr("小輸而已,下回再來"), MainWindow::tr("不要傷心"), MessageIcon::None,
                MessageButtons::Ok};
    // A draw shares the return after the switch, which also gives every path a message.
    case Verdict::Even:
        break;
    }
    return {MainWindow::tr("沒輸沒贏,下回再努力吧!"), MainWindow::tr("有空再來"), MessageIcon::None,
            MessageButtons::Ok};
}

} // namespace mirabow
