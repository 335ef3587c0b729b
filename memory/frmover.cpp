// Layout of the game-over dialog in twips at 15 to the pixel; its controls sit in the frame. The two
// timers each drive one pair of faces.
#include "frmover.h"

#include "artwork.h"
#include "palette.h"

#include "common/fonts.h"
#include "common/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using common::ChineseBig5Charset;
using common::designFont;
using common::twipsRect;

namespace memory {

namespace {

// The box keeps the given size whatever the text, and its place counts from the parent's corner.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(designFont(QStringLiteral("新細明體"), 12, false, ChineseBig5Charset));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Both pictures of a pair at one place, the laughing one over the smiling one until the first tick.
std::array<QLabel *, 2> makePair(QWidget *parent, const QString &name, int left, int top)
{
    std::array<QLabel *, 2> pair{};
    for (int index = 0; index < 2; ++index) {
        auto *picture = new QLabel(parent);
        picture->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
        // A picture is 32 pixels square, the same as 480 twips at 15 to the pixel, so it fills its
        // label.
        picture->setPixmap(smileyPicture(index == 1, parent->devicePixelRatioF()));
        picture->setGeometry(twipsRect(left, top, 480, 480));
        picture->setAccessibleName(index == 1 ? QStringLiteral("大笑的臉") : QStringLiteral("微笑的臉"));
        pair[index] = picture;
    }
    return pair;
}

// Hides the picture the phase names, shows the other one, and turns the phase over.
void switchPair(std::array<QLabel *, 2> &pair, qint16 &phase)
{
    // The phase must be 0 or 1, as it indexes the pair. From 0 this hides the smiling face, shows
    // the laughing one and leaves 1; the next tick does the reverse. In a new dialog both faces
    // are visible, so a first tick at phase 0 changes nothing on screen, while one at phase 1
    // uncovers the smile.
    pair[phase]->hide();
    pair[1 - phase]->show();
    phase = static_cast<qint16>(1 - phase);
}

} // namespace

// The phases are kept by reference and changed by the timers, so their owner must outlive the
// dialog. A dialog opened later carries on from the values the last one left. Qt::Window makes
// this a window of its own even when a parent is given.
FrmOver::FrmOver(SmileyPhases &phases, QWidget *parent) : QWidget(parent, Qt::Window), phases(phases)
{
    setObjectName(QStringLiteral("frmOver"));
    setWindowTitle(QStringLiteral("遊戲過關"));
    setWindowIcon(eyeIcon());
    paintFormColours(this);
    setFont(designFont(QStringLiteral("新細明體"), 9, false, ChineseBig5Charset));
    resize(common::twipsSize(3990, 2580));

    Frame1 = new QGroupBox(QStringLiteral(" 遊戲過關 "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(240, 240, 3492, 2052));

    Label1 =
        makeLabel(Frame1, "Label1", QStringLiteral("非常恭喜您過關了..."), twipsRect(720, 360, 2295, 375));
    Label2 = makeLabel(Frame1, "Label2", QStringLiteral("您的成績是："), twipsRect(720, 720, 1452, 252));
    // Holds 0 until showScore replaces it, which the opener does after construction.
    lblNum = makeLabel(Frame1, "lblNum", QStringLiteral("0"), twipsRect(2280, 720, 492, 252));

    cmdOK = new QPushButton(QStringLiteral("確定"), Frame1);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(1200, 1320, 975, 495));
    cmdOK->setFont(designFont(QStringLiteral("新細明體"), 12, true, ChineseBig5Charset));
    // Closing alone just hides the window; it is deleted because the opener sets WA_DeleteOnClose.
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    Picture1 = makePair(Frame1, QStringLiteral("Picture1"), 120, 480);
    Picture2 = makePair(Frame1, QStringLiteral("Picture2"), 3000, 480);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1, &QTimer::timeout, this, &FrmOver::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &FrmOver::Timer2_Timer);
    // Repeating timers, 400 milliseconds a tick. They are children of the dialog, so they end with
    // it and cannot tick on deleted labels.
    for (QTimer *timer : {Timer1, Timer2})
        timer->start(400);
}

void FrmOver::showScore(const QString &text)
{
    lblNum->setText(text);
}

void FrmOver::Timer1_Timer()
{
    switchPair(Picture1, phases.Picture1Phase);
}

void FrmOver::Timer2_Timer()
{
    switchPair(Picture2, phases.Picture2Phase);
}

} // namespace memory
