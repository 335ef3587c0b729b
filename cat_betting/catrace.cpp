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

void CatRace::setBankroll(double value)
{
    table.bankroll = value;
    view.showBankroll(captionNumber(value));
}

void CatRace::setBet(int cat, double value)
{
    table.bets[cat] = value;
    view.showBet(cat, captionNumber(value));
}

void CatRace::moveCat(int cat, int left)
{
    table.catLefts[cat] = left;
    view.moveCat(cat, left);
}

void CatRace::load()
{
    random.reseedFromClock();
    view.showBankroll(captionNumber(table.bankroll));
    for (int cat = 0; cat < CatCount; ++cat) {
        drawOdds(cat);
        view.showBet(cat, captionNumber(table.bets[cat]));
        view.moveCat(cat, table.catLefts[cat]);
        showPose(cat, Pose::Leap);
        table.nextPoses[cat] = Pose::Leap;
    }
}

void CatRace::drawOdds(int cat)
{
    // A draw of 0 is drawn again: odds are 1 to 5.
    do {
        table.odds[cat] = random.below(6);
    } while (!(table.odds[cat] > 0));
    view.showOdds(cat, captionNumber(table.odds[cat]));
}

void CatRace::placeBet(int cat)
{
    // The buttons are disabled during a race; a click that reaches us anyway changes nothing.
    if (racing || quitting || cat < 0 || cat >= CatCount)
        return;
    if (table.bankroll - Stake < 0) {
        view.message(QStringLiteral("好心的大爺,你所下注的錢已經多於你擁有的錢了!!"),
                     QStringLiteral("你是土匪啊!"), MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    setBankroll(table.bankroll - Stake);
    setBet(cat, table.bets[cat] + Stake);
}

bool CatRace::anyBet() const
{
    for (const double bet : table.bets) {
        if (bet != 0)
            return true;
    }
    return false;
}

void CatRace::showPose(int cat, Pose pose)
{
    table.poses[cat] = pose;
    view.showPose(cat, pose);
}

void CatRace::changePose(int cat)
{
    const Pose pose = table.nextPoses[cat];
    showPose(cat, pose);
    table.nextPoses[cat] = pose == Pose::Leap ? Pose::Landing : Pose::Leap;
}

bool CatRace::passedFinish(int cat) const
{
    return static_cast<float>(table.catLefts[cat] + CatWidth) > static_cast<float>(FinishX);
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

    // After every wait the window may be gone, and this game with it: it then returns at once.
    int cat = 0;
    do {
        cat = random.below(CatCount);
        const int step = random.below(StepSpread) + ShortestStep;
        if (!view.pause(StepWait))
            return;
        changePose(cat);
        moveCat(cat, table.catLefts[cat] + step);
    } while (!passedFinish(cat));

    const double payout = table.bets[cat] * (table.odds[cat] + 1);
    if (!view.pause(ResultWait))
        return;
    if (!view.message(QStringLiteral("冠軍貓是") + catName(cat), QStringLiteral("冠軍貓出現啦！"),
                      MessageIcon::Exclamation, MessageButtons::Ok))
        return;
    setBankroll(table.bankroll + payout);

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
        moveCat(cat, StartX);
        setBet(cat, 0);
        drawOdds(cat);
        showPose(cat, Pose::Leap);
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
    const double bankroll = table.bankroll;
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
