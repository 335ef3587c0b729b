// Layout of the game-over dialog in twips at 15 to the pixel; its controls sit in the frame. The two
// timers each drive one pair of faces.
#include "memory/gameoverdialog.h"

#include "memory/artwork.h"
#include "memory/palette.h"

#include "common/dialogparts.h"
#include "common/fonts.h"
#include "common/numbertext.h"
#include "common/screenfit.h"
#include "common/twips.h"
#include "common/windowicon.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using common::ChineseBig5Charset;
using common::twipsRect;
using common::windowsFont;

namespace memory {

namespace {

// The name becomes the object name as Latin-1 text, while the visible text arrives already
// translated from the caller.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    return common::placedLabel(parent, QLatin1String(name), text, place,
                               windowsFont(QStringLiteral("新細明體"), 12, false, ChineseBig5Charset));
}

// Both pictures of a pair at one place, the laughing one over the smiling one until the first tick.
std::array<QLabel *, 2> makePair(QWidget *parent, const QString &name, int left, int top)
{
    std::array<QLabel *, 2> pair{};
    for (int index = 0; index < 2; ++index) {
        auto *picture = new QLabel(parent);
        picture->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
        picture->setPixmap(smileyPicture(index == 1, parent->devicePixelRatioF()));
        picture->setGeometry(twipsRect(left, top, 480, 480));
        // A free function has no tr of its own; naming the class puts these texts in the same
        // translation context as the rest of the dialog.
        picture->setAccessibleName(index == 1 ? GameOverDialog::tr("大笑的臉")
                                              : GameOverDialog::tr("微笑的臉"));
        pair[index] = picture;
    }
    return pair;
}

// Hides the picture the phase names, shows the other one, and turns the phase over.
void switchPair(std::array<QLabel *, 2> &pair, qint16 &phase)
{
    // The phase is an index and must stay 0 or 1, which 1 - phase ensures once it starts so. At 0
    // the smiling face goes and the laughing one shows, and the phase becomes 1; at 1 the reverse.
    // A new dialog has both faces visible, so a first tick at 0 makes no visible change.
    pair[phase]->hide();
    pair[1 - phase]->show();
    phase = static_cast<qint16>(1 - phase);
}

} // namespace

// The dialog keeps a reference to the phases and its timers write through it, so they must outlive
// it. Since they are not reset here, a new dialog continues from where the previous one stopped.
GameOverDialog::GameOverDialog(SmileyPhases &phases, QWidget *parent)
    : QWidget(parent, Qt::Window), phases(phases)
{
    // The object names differ from the member names, here and below; code that looks a widget up
    // by name needs these strings.
    setObjectName(QStringLiteral("frmOver"));
    setWindowTitle(tr("遊戲過關"));
    setWindowIcon(common::windowIcon());
    paintWindowColours(this);
    setFont(windowsFont(QStringLiteral("新細明體"), 9, false, ChineseBig5Charset));
    resize(common::twipsSize(3990, 2580));
    // Comes after resize, so that the call sees the final size of 266 by 172 pixels.
    common::keepOnScreen(this);

    messageFrame = new QGroupBox(tr(" 遊戲過關 "), this);
    messageFrame->setObjectName(QStringLiteral("Frame1"));
    messageFrame->setGeometry(twipsRect(240, 240, 3492, 2052));

    congratulationsLabel =
        makeLabel(messageFrame, "Label1", tr("非常恭喜您過關了..."), twipsRect(720, 360, 2295, 375));
    scoreCaption = makeLabel(messageFrame, "Label2", tr("您的成績是："), twipsRect(720, 720, 1452, 252));
    // A plain 0 stands here until showScore is called; being a number, it is not passed through
    // tr.
    scoreLabel = makeLabel(messageFrame, "lblNum", QStringLiteral("0"), twipsRect(2280, 720, 492, 252));

    okButton = new QPushButton(tr("確定"), messageFrame);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setGeometry(twipsRect(1200, 1320, 975, 495));
    okButton->setFont(windowsFont(QStringLiteral("新細明體"), 12, true, ChineseBig5Charset));
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);

    leftSmileys = makePair(messageFrame, QStringLiteral("Picture1"), 120, 480);
    // The frame is the parent, so 3000 twips puts this pair 200 pixels from the frame's left edge,
    // against 8 for the left pair.
    rightSmileys = makePair(messageFrame, QStringLiteral("Picture2"), 3000, 480);

    leftTimer = new QTimer(this);
    leftTimer->setObjectName(QStringLiteral("Timer1"));
    rightTimer = new QTimer(this);
    rightTimer->setObjectName(QStringLiteral("Timer2"));
    connect(leftTimer, &QTimer::timeout, this, &GameOverDialog::switchLeftSmileys);
    connect(rightTimer, &QTimer::timeout, this, &GameOverDialog::switchRightSmileys);
    // Both timers repeat every 400 milliseconds, and each turns over its own phase. As children of
    // the dialog they are destroyed with it.
    for (QTimer *timer : {leftTimer, rightTimer})
        timer->start(400);
}

void GameOverDialog::showScore(int tries)
{
    // Takes the number itself and formats it here, so the caller needs no text of its own.
    scoreLabel->setText(common::plainNumber(tries));
}

void GameOverDialog::switchLeftSmileys()
{
    switchPair(leftSmileys, phases.leftPhase);
}

void GameOverDialog::switchRightSmileys()
{
    switchPair(rightSmileys, phases.rightPhase);
}

} // namespace memory
