// The texts of the cat names and of the boxes, as the player reads them.
#include "cat_betting/messages.h"

using common::MessageButtons;
using common::MessageIcon;

namespace mirabow {

QString catName(int cat)
{
    static const QString names[CatCount] = {QStringLiteral("一號貓"), QStringLiteral("二號貓"),
                                            QStringLiteral("三號貓"), QStringLiteral("四號貓")};
    return names[qBound(0, cat, CatCount - 1)];
}

Message betRefusal()
{
    return {QStringLiteral("好心的大爺,你所下注的錢已經多於你擁有的錢了!!"), QStringLiteral("你是土匪啊!"),
            MessageIcon::Exclamation, MessageButtons::Ok};
}

Message noBetRefusal()
{
    return {QStringLiteral("喂!你還沒下注喔!"), QStringLiteral("下注啦!"), MessageIcon::Question,
            MessageButtons::Ok};
}

Message winnerAnnouncement(int cat)
{
    return {QStringLiteral("冠軍貓是") + catName(cat), QStringLiteral("冠軍貓出現啦！"),
            MessageIcon::Exclamation, MessageButtons::Ok};
}

Message goOnQuestion()
{
    return {QStringLiteral("想再玩就按確定吧!"), QStringLiteral("想再來嗎?"), MessageIcon::Question,
            MessageButtons::OkCancel};
}

Message quitQuestion()
{
    return {QStringLiteral("確定要離開就按確定吧!"), QStringLiteral("要離開了嗎?"), MessageIcon::Question,
            MessageButtons::OkCancel};
}

Message verdictMessage(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Won:
        return {QStringLiteral("你今天贏錢了!! *^_^*"), QStringLiteral("恭喜!恭喜!"), MessageIcon::None,
                MessageButtons::Ok};
    case Verdict::Lost:
        return {QStringLiteral("小輸而已,下回再來"), QStringLiteral("不要傷心"), MessageIcon::None,
                MessageButtons::Ok};
    case Verdict::Even:
        break;
    }
    return {QStringLiteral("沒輸沒贏,下回再努力吧!"), QStringLiteral("有空再來"), MessageIcon::None,
            MessageButtons::Ok};
}

} // namespace mirabow
