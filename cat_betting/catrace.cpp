// The betting table, the race and the settlement, in the order the game plays them.
#include "catrace.h"

#include "common/numbertext.h"
#include "common/randomsource.h"

#include <QLocale>

#include <cmath>

using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;

namespace mirabow {

QString catName(int k)
{
    static const QString names[CatCount] = {QStringLiteral("一號貓"), QStringLiteral("二號貓"),
                                            QStringLiteral("三號貓"), QStringLiteral("四號貓")};
    return names[qBound(0, k, CatCount - 1)];
}

QString captionNumber(double value)
{
    // Whole numbers as integers while a double holds them exactly; anything else in its shortest form.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        return common::plainNumber(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double CatRace::number(Caption label, int k) const
{
    return common::leadingNumber(view.caption(label, k));
}

void CatRace::setNumber(Caption label, int k, double value)
{
    view.setCaption(label, k, captionNumber(value));
}

void CatRace::Load()
{
    random.reseedFromClock();
    for (int k = 0; k < CatCount; ++k) {
        drawOdds(k);
        view.setCatVisible(k + CatCount, false);
        poses[k + 1] = 1;
    }
}

void CatRace::drawOdds(int k)
{
    // The caption is the odds: a draw that reads back as 0 is drawn again, so odds are 1 to 5.
    do {
        setNumber(Caption::Rate, k, random.below(6));
    } while (!(number(Caption::Rate, k) > 0));
}

void CatRace::betClick(int k)
{
    // The buttons are disabled during a race; a click that reaches us anyway changes nothing.
    if (racing || quitting || k < 0 || k >= CatCount)
        return;
    const double bankroll = number(Caption::Sum);
    if (bankroll - Stake < 0) {
        view.message(QStringLiteral("好心的大爺,你所下注的錢已經多於你擁有的錢了!!"),
                     QStringLiteral("你是土匪啊!"), MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    setNumber(Caption::Sum, 0, bankroll - Stake);
    setNumber(Caption::Money, k, number(Caption::Money, k) + Stake);
}

bool CatRace::anyBet() const
{
    for (int k = 0; k < CatCount; ++k) {
        if (number(Caption::Money, k) != 0)
            return true;
    }
    return false;
}

void CatRace::changePose(int k)
{
    const bool leap = poses[k + 1] != 0;
    view.setCatVisible(k, leap);
    view.setCatVisible(k + CatCount, !leap);
    poses[k + 1] = leap ? 0 : 1;
}

bool CatRace::passedFinish(int k) const
{
    return static_cast<float>(view.catLeft(k) + view.catWidth(k)) > static_cast<float>(view.finishX());
}

void CatRace::startClick()
{
    if (racing || quitting)
        return;
    if (!anyBet()) {
        view.message(QStringLiteral("喂!你還沒下注喔!"), QStringLiteral("下注啦!"), MessageIcon::Question,
                     MessageButtons::Ok);
        return;
    }
    racing = true;
    view.setBettingEnabled(false);

    // After every wait the window may be gone: the game then returns without another look at itself.
    int k = 0;
    do {
        k = random.below(CatCount);
        const int step = random.below(StepSpread) + ShortestStep;
        if (!view.pause(StepWait))
            return;
        changePose(k);
        view.setCatLeft(k, view.catLeft(k) + step);
        view.setCatLeft(k + CatCount, view.catLeft(k + CatCount) + step);
    } while (!passedFinish(k));

    const double payout = number(Caption::Money, k) * (number(Caption::Rate, k) + 1);
    if (!view.pause(ResultWait))
        return;
    if (!view.message(QStringLiteral("冠軍貓是") + catName(k), QStringLiteral("冠軍貓出現啦！"),
                      MessageIcon::Exclamation, MessageButtons::Ok))
        return;
    setNumber(Caption::Sum, 0, number(Caption::Sum) + payout);

    const std::optional<MessageAnswer> goOn =
        view.message(QStringLiteral("想再玩就按確定吧!"), QStringLiteral("想再來嗎?"), MessageIcon::Question,
                     MessageButtons::OkCancel);
    if (!goOn || (*goOn != MessageAnswer::Ok && quit() == QuitResult::Ended))
        return;
    resetTable();
    racing = false;
    view.setBettingEnabled(true);
}

void CatRace::resetTable()
{
    for (int k = 0; k < CatCount; ++k) {
        view.setCatLeft(k, view.startX());
        view.setCatLeft(k + CatCount, view.startX());
        view.setCaption(Caption::Money, k, QStringLiteral("0"));
        drawOdds(k);
        view.setCatVisible(k, true);
        view.setCatVisible(k + CatCount, false);
    }
}

void CatRace::stopClick()
{
    if (!quitting)
        quit();
}

CatRace::QuitResult CatRace::quit()
{
    quitting = true;
    const std::optional<MessageAnswer> sure =
        view.message(QStringLiteral("確定要離開就按確定吧!"), QStringLiteral("要離開了嗎?"),
                     MessageIcon::Question, MessageButtons::OkCancel);
    if (!sure)
        return QuitResult::Ended;
    if (*sure != MessageAnswer::Ok) {
        quitting = false;
        return QuitResult::Stayed;
    }

    // Bets still on the table are not given back: only the bankroll counts.
    const double bankroll = number(Caption::Sum);
    QString text = QStringLiteral("沒輸沒贏,下回再努力吧!");
    QString title = QStringLiteral("有空再來");
    if (bankroll > StartingBankroll) {
        text = QStringLiteral("你今天贏錢了!! *^_^*");
        title = QStringLiteral("恭喜!恭喜!");
    } else if (bankroll < StartingBankroll) {
        text = QStringLiteral("小輸而已,下回再來");
        title = QStringLiteral("不要傷心");
    }
    if (!view.message(text, title, MessageIcon::None, MessageButtons::Ok))
        return QuitResult::Ended;
    view.endProgram();
    return QuitResult::Ended;
}

} // namespace mirabow
