// The betting table, the race and the settlement, in the order the game plays them.
#include "cat_betting/catrace.h"

#include "common/numbertext.h"
#include "common/randomsource.h"

#include <QLocale>

#include <cmath>

using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;

namespace mirabow {

QString catName(int cat)
{
    static const QString names[CatCount] = {QStringLiteral("一號貓"), QStringLiteral("二號貓"),
                                            QStringLiteral("三號貓"), QStringLiteral("四號貓")};
    return names[qBound(0, cat, CatCount - 1)];
}

QString captionNumber(double value)
{
    // Whole numbers as integers while a double holds them exactly; anything else in its shortest form.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        return common::plainNumber(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double CatRace::number(Caption label, int cat) const
{
    return common::leadingNumber(view.caption(label, cat));
}

void CatRace::setNumber(Caption label, int cat, double value)
{
    view.setCaption(label, cat, captionNumber(value));
}

void CatRace::load()
{
    random.reseedFromClock();
    for (int cat = 0; cat < CatCount; ++cat) {
        drawOdds(cat);
        view.setCatVisible(cat + CatCount, false);
        poses[cat] = 1;
    }
}

void CatRace::drawOdds(int cat)
{
    // The caption is the odds: a draw that reads back as 0 is drawn again, so odds are 1 to 5.
    do {
        setNumber(Caption::Rate, cat, random.below(6));
    } while (!(number(Caption::Rate, cat) > 0));
}

void CatRace::placeBet(int cat)
{
    // The buttons are disabled during a race; a click that reaches us anyway changes nothing.
    if (racing || quitting || cat < 0 || cat >= CatCount)
        return;
    const double bankroll = number(Caption::Sum);
    if (bankroll - Stake < 0) {
        view.message(QStringLiteral("好心的大爺,你所下注的錢已經多於你擁有的錢了!!"),
                     QStringLiteral("你是土匪啊!"), MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    setNumber(Caption::Sum, 0, bankroll - Stake);
    setNumber(Caption::Money, cat, number(Caption::Money, cat) + Stake);
}

bool CatRace::anyBet() const
{
    for (int cat = 0; cat < CatCount; ++cat) {
        if (number(Caption::Money, cat) != 0)
            return true;
    }
    return false;
}

void CatRace::changePose(int cat)
{
    const bool leap = poses[cat] != 0;
    view.setCatVisible(cat, leap);
    view.setCatVisible(cat + CatCount, !leap);
    poses[cat] = leap ? 0 : 1;
}

bool CatRace::passedFinish(int cat) const
{
    return static_cast<float>(view.catLeft(cat) + view.catWidth(cat)) > static_cast<float>(view.finishX());
}

void CatRace::runRace()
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
    int cat = 0;
    do {
        cat = random.below(CatCount);
        const int step = random.below(StepSpread) + ShortestStep;
        if (!view.pause(StepWait))
            return;
        changePose(cat);
        view.setCatLeft(cat, view.catLeft(cat) + step);
        view.setCatLeft(cat + CatCount, view.catLeft(cat + CatCount) + step);
    } while (!passedFinish(cat));

    const double payout = number(Caption::Money, cat) * (number(Caption::Rate, cat) + 1);
    if (!view.pause(ResultWait))
        return;
    if (!view.message(QStringLiteral("冠軍貓是") + catName(cat), QStringLiteral("冠軍貓出現啦！"),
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
    for (int cat = 0; cat < CatCount; ++cat) {
        view.setCatLeft(cat, view.startX());
        view.setCatLeft(cat + CatCount, view.startX());
        view.setCaption(Caption::Money, cat, QStringLiteral("0"));
        drawOdds(cat);
        view.setCatVisible(cat, true);
        view.setCatVisible(cat + CatCount, false);
    }
}

void CatRace::stop()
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
