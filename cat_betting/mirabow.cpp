// Layout and wiring of the window. Places are the design's twips at 15 to the pixel; the cats keep
// their Left in twips and stand at the nearest pixel.
#include "mirabow.h"

#include "artwork.h"
#include "controls.h"

#include "common/clock.h"
#include "common/dialogs.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/screenfit.h"
#include "common/twips.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using common::ChineseBig5Charset;
using common::designFont;
using common::twipsRect;

namespace mirabow {

namespace {

// Top edge in twips of the row of cat k: 1320, 2040, 2760 and 3480 for 0 to 3. The cat boxes,
// odds, bets and bet buttons all take it from here, which keeps a row level. The dividing lines in
// buildTrack repeat the step of 720 by themselves, so a new step has to be made in both places.
int laneTop(int k)
{
    return 1320 + 720 * k;
}

// Both colours are set together, or a dark theme could leave light text on the white. A child
// widget does not fill its own background by default, so the white shows only with the auto fill
// switched on.
void paintWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont romanticFont(qreal points)
{
    return designFont(QStringLiteral("金梅浪漫體"), points, false, ChineseBig5Charset);
}

// A screen reader announces the table as a window, and the cats and lines as pictures with their
// names, not as empty fillers.
QAccessibleInterface *tableAccessible(const QString &className, QObject *object)
{
    // The factory is asked about objects of other kinds too, and the static_cast below is valid
    // only for widgets. A null result leaves the object to Qt's other factories.
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(Mirabow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(CatBox::staticMetaObject.className()) ||
        className == QLatin1String(LineShape::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

Mirabow::Mirabow(common::Dialogs &dialogs, common::RandomSource &random, const common::Clock &clock,
                 common::Ending &ending, QWidget *parent)
    : QWidget(parent), dialogs(dialogs), clock(clock), ending(ending), race(*this, random)
{
    // Before any accessible name is set, or the plain interfaces are already made.
    static const bool accessibleInstalled = (QAccessible::installFactory(tableAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("Mirabow"));
    setWindowTitle(QStringLiteral("Mirabow！"));
    setWindowIcon(catFaceIcon());
    setFont(designFont(QStringLiteral("細明體"), 9.75, false, ChineseBig5Charset));
    paintWhite(this);
    setAccessibleName(QStringLiteral("Mirabow！"));

    buildTrack(); // first, so that the cats run over the lines
    buildTable();
    buildButtons();
    placeOnScreen();

    // The race has held this window as its view since the initialiser list, but the labels, boxes
    // and buttons behind the view exist only after the build functions. Loading comes last for
    // that reason.
    race.Load();
}

void Mirabow::placeOnScreen()
{
    // The client area opens where it was placed, not centred, and moves only where the screen is too
    // small for that place (a high scale factor on a small desktop).
    common::placeOnScreen(this, QRect(QPoint(common::twipsToPixels(1665), common::twipsToPixels(1620)),
                                      common::twipsSize(8475, 5640)));
}

void Mirabow::buildTrack()
{
    const auto line = [this](const QString &name, const QString &role, QPoint from, QPoint to) {
        auto *shape = new LineShape(this, from, to);
        shape->setObjectName(name);
        shape->setAccessibleName(role);
        return shape;
    };
    finish = line(QStringLiteral("finish"), QStringLiteral("終點線"), {5280, 1200}, {5280, 4080});
    Line1[0] = line(QStringLiteral("Line1(0)"), QStringLiteral("跑道底線"), {480, 4080}, {5280, 4080});
    // Dividers at 1920, 2640 and 3360. Each runs 105 twips below the cat boxes of its lane: the
    // first lane's boxes end at 1320 + 495 = 1815.
    for (int i = 1; i <= 3; ++i)
        Line1[i] = line(QStringLiteral("Line1(%1)").arg(i), QStringLiteral("跑道分隔線"),
                        {480, 1920 + 720 * (i - 1)}, {5280, 1920 + 720 * (i - 1)});
    Line1[4] = line(QStringLiteral("Line1(4)"), QStringLiteral("跑道分隔線"), {600, 1920}, {5280, 1920});
    Line3 = line(QStringLiteral("Line3"), QStringLiteral("指向下注按鈕的箭頭"), {6480, 720}, {6480, 1200});
    Line4[0] = line(QStringLiteral("Line4(0)"), QStringLiteral("箭頭"), {6480, 1200}, {6600, 1080});
    Line4[1] = line(QStringLiteral("Line4(1)"), QStringLiteral("箭頭"), {6360, 1080}, {6480, 1200});

    // Boxes 0 to 3 hold the leaping cats and 4 to 7 the same cats landing, so box 6 is cat 2 on
    // landing. Both boxes of a cat start at the same place, and a change of pose is a matter of
    // which one is visible.
    for (int box = 0; box < 2 * CatCount; ++box) {
        const int k = box % CatCount;
        const Pose pose = box < CatCount ? Pose::Leap : Pose::Landing;
        cat[box] = new CatBox(this, k, pose, 480, laneTop(k), 615, 495);
        cat[box]->setObjectName(QStringLiteral("cat(%1)").arg(box));
        cat[box]->setAccessibleName(
            catName(k) + (pose == Pose::Leap ? QStringLiteral("（躍起）") : QStringLiteral("（落地）")));
    }
}

QLabel *Mirabow::addLabel(const QString &name, const QString &caption, const QFont &font, QRect place,
                          bool bordered)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    paintWhite(label);
    if (bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

void Mirabow::buildTable()
{
    const QFont numberFont = designFont(QStringLiteral("Arial"), 15.75);
    for (int k = 0; k < CatCount; ++k) {
        rate[k] = addLabel(QStringLiteral("rate(%1)").arg(k), QString(), numberFont,
                           twipsRect(5520, laneTop(k), 495, 495), true);
        rate[k]->setAccessibleName(catName(k) + QStringLiteral("的賠率"));
        money[k] = addLabel(QStringLiteral("money(%1)").arg(k), QStringLiteral("0"), numberFont,
                            twipsRect(7080, laneTop(k), 975, 495), true);
        money[k]->setAccessibleName(catName(k) + QStringLiteral("的下注金額"));
    }
    // The label's text is also what caption() hands back, so "2000" here, like the "0" of the
    // bets, is the value read until setCaption writes another.
    sum = addLabel(QStringLiteral("sum"), QStringLiteral("2000"), designFont(QStringLiteral("Arial"), 14.25),
                   twipsRect(2280, 360, 1095, 375), true);
    sum->setAccessibleName(QStringLiteral("賭資"));
    // The first captions went in through addLabel, not setCaption, so their descriptions are
    // filled in here. The odds are still empty at this point.
    for (QLabel *label : rate)
        label->setAccessibleDescription(label->text());
    for (QLabel *label : money)
        label->setAccessibleDescription(label->text());
    sum->setAccessibleDescription(sum->text());

    Label1[0] = addLabel(QStringLiteral("Label1(0)"), QStringLiteral("賠率"), romanticFont(14.25),
                         twipsRect(5520, 840, 615, 375), false);
    Label1[1] = addLabel(QStringLiteral("Label1(1)"), QStringLiteral("下注金額"), romanticFont(12),
                         twipsRect(7080, 840, 975, 375), false);
    Label1[2] = addLabel(QStringLiteral("Label1(2)"), QStringLiteral("哪隻貓會被看好呢"), romanticFont(14.25),
                         twipsRect(5520, 240, 2415, 375), false);
    Label1[3] = addLabel(QStringLiteral("Label1(3)"), QStringLiteral("你現在有"), romanticFont(14.25),
                         twipsRect(840, 360, 1455, 375), false);
    Label1[4] = addLabel(QStringLiteral("Label1(4)"), QStringLiteral("的賭資喔！"), romanticFont(14.25),
                         twipsRect(3360, 360, 1815, 375), false);
    // Later siblings are stacked higher, and the headings' white fill would cover the border: the
    // left one ends at 840 + 1455 = 2295, past the edge at 2280, and the right one starts at 3360,
    // before the edge at 3375.
    sum->raise(); // the headings beside it overlap its border by a pixel
}

void Mirabow::buildButtons()
{
    const QFont betFont = designFont(QStringLiteral("新細明體"), 9, false, ChineseBig5Charset);
    // Pointers to the four separate members, so that the loop can fill them. The order must match
    // the one in betButton, or a cat number would lead to another cat's button.
    std::array<QPushButton **, CatCount> bets{&c1, &c2, &c3, &c4};
    for (int k = 0; k < CatCount; ++k) {
        auto *button = new QPushButton(catName(k), this);
        button->setObjectName(QStringLiteral("c%1").arg(k + 1));
        button->setFont(betFont);
        button->setGeometry(twipsRect(6120, laneTop(k), 735, 495));
        // k is captured by value because the loop variable is gone when the click comes. Cats
        // count from 0 here, while the object names count from 1.
        connect(button, &QPushButton::clicked, this, [this, k] {
            if (!ending.isEnding())
                race.betClick(k);
        });
        *bets[k] = button;
    }
    start = new QPushButton(QStringLiteral("開跑囉！"), this);
    start->setObjectName(QStringLiteral("start"));
    start->setGeometry(twipsRect(600, 4440, 1695, 735));
    connect(start, &QPushButton::clicked, this, [this] {
        if (!ending.isEnding())
            race.startClick();
    });
    stop = new QPushButton(QStringLiteral("不玩了啦！"), this);
    stop->setObjectName(QStringLiteral("stop"));
    stop->setGeometry(twipsRect(3120, 4440, 1695, 735));
    connect(stop, &QPushButton::clicked, this, [this] {
        if (!ending.isEnding()) // a click still queued when the program ends finds it over
            race.stopClick();
    });
    for (QPushButton *button : {start, stop})
        button->setFont(romanticFont(14.25));
}

// k must be 0 to 3, as the index is not checked, and the buttons must have been built.
QPushButton *Mirabow::betButton(int k) const
{
    const std::array<QPushButton *, CatCount> bets{c1, c2, c3, c4};
    return bets[k];
}

// A close that arrives while the program is already ending does not call endProgram a second time.
// A message box still open further up the stack finds the program ending when it returns, and
// message() then gives no answer.
void Mirabow::closeEvent(QCloseEvent *event)
{
    // The close button ends the program at once, also from inside a race or a message box.
    if (!ending.isEnding())
        ending.endProgram();
    event->accept();
}

// Reading and writing a caption both pass through here, so they reach the same label. k picks the
// cat for Money and Rate and must be 0 to 3; for Sum it is ignored.
QLabel *Mirabow::captionLabel(Caption label, int k) const
{
    switch (label) {
    case Caption::Money:
        return money[k];
    case Caption::Rate:
        return rate[k];
    case Caption::Sum:
        break;
    }
    return sum;
}

QString Mirabow::caption(Caption label, int k) const
{
    return captionLabel(label, k)->text();
}

void Mirabow::setCaption(Caption label, int k, const QString &text)
{
    QLabel *shown = captionLabel(label, k);
    shown->setText(text);
    shown->setAccessibleDescription(text); // a screen reader hears the amount after the label's name
}

int Mirabow::catLeft(int box) const
{
    return cat[box]->leftTwips();
}

int Mirabow::catWidth(int box) const
{
    return cat[box]->widthTwips();
}

// Moves a single box. The cat's other pose, four boxes away, stays behind until it gets a call of
// its own.
void Mirabow::setCatLeft(int box, int left)
{
    cat[box]->setLeftTwips(left);
}

void Mirabow::setCatVisible(int box, bool visible)
{
    cat[box]->setVisible(visible);
}

int Mirabow::startX() const
{
    return Line1[0]->x1();
}

int Mirabow::finishX() const
{
    return finish->x1();
}

// The stop button is left out, so the player can still quit while betting is off.
void Mirabow::setBettingEnabled(bool enabled)
{
    start->setEnabled(enabled);
    for (int k = 0; k < CatCount; ++k)
        betButton(k)->setEnabled(enabled);
}

bool Mirabow::pause(double seconds)
{
    // The wait is made here rather than kept, so nothing of this window is touched once it is gone.
    const common::TimedWait wait(clock, ending);
    // Any result but a full wait gives false. The window may then be gone, and the race with it,
    // since the race is its member.
    return wait.wait(seconds, this) == common::WaitResult::Elapsed;
}

std::optional<common::MessageAnswer> Mirabow::message(const QString &text, const QString &title,
                                                      common::MessageIcon icon,
                                                      common::MessageButtons buttons)
{
    // The box runs while other events are handled, so the window can be destroyed before it
    // returns. The QPointer turns null in that case, and the reference to the ending is taken
    // beforehand because the member could no longer be read through this.
    const QPointer<Mirabow> self(this);
    common::Ending &programEnding = ending;
    const common::MessageAnswer answer = dialogs.message(this, text, title, icon, buttons);
    // The window is tested first, and either condition drops the answer. An empty result tells the
    // caller to stop, not that the player pressed Cancel.
    if (!self || programEnding.isEnding())
        return std::nullopt;
    return answer;
}

void Mirabow::endProgram()
{
    ending.endProgram();
}

} // namespace mirabow
