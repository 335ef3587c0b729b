// Layout and wiring of the window. Places are in twips, at 15 to the pixel; the cats keep their left
// edges in twips and stand at the nearest pixel.
#include "cat_betting/mainwindow.h"

#include "cat_betting/artwork.h"
#include "cat_betting/controls.h"

#include "common/accessiblefactory.h"
#include "common/colours.h"
#include "common/dialogs.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/numbertext.h"
#include "common/screenfit.h"
#include "common/twips.h"
#include "common/windowicon.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using common::ChineseBig5Charset;
using common::twipsRect;
using common::windowsFont;

namespace mirabow {

namespace {

// The table's client area: the size the window opens at, below which it scrolls.
QSize tableSize()
{
    return common::twipsSize(8475, 5640);
}

int laneTop(int cat)
{
    return 1320 + 720 * cat;
}

// In plain decimal; a screen reader hears the amount after the label's name.
void showNumber(QLabel *label, qint64 value)
{
    const QString text = common::plainNumber(value);
    label->setText(text);
    label->setAccessibleDescription(text);
}

QFont romanticFont(qreal points)
{
    return windowsFont(QStringLiteral("金梅浪漫體"), points, false, ChineseBig5Charset);
}

// A screen reader announces the table as a window, and the cats and lines as pictures with their
// names, not as empty fillers.
QAccessibleInterface *tableAccessible(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(CatBox::staticMetaObject.className()) ||
        className == QLatin1String(LineShape::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

MainWindow::MainWindow(common::Dialogs &dialogs, common::RandomSource &random, common::Timer &timer,
                       common::Ending &ending, QWidget *parent)
    : QWidget(parent), dialogs(dialogs), ending(ending), race(*this, random, timer)
{
    // Before any accessible name is set, or the plain interfaces are already made.
    common::installAccessibleFactory(tableAccessible);
    setObjectName(QStringLiteral("Mirabow"));
    setWindowTitle(tr("Mirabow！"));
    setWindowIcon(common::windowIcon());
    setFont(windowsFont(QStringLiteral("細明體"), 9.75, false, ChineseBig5Charset));
    common::paintColours(this, Qt::white, Qt::black);
    setAccessibleName(windowTitle());

    table = new QWidget(this);
    table->setObjectName(QStringLiteral("client"));
    common::paintColours(table, Qt::white, Qt::black);
    buildTrack(); // first, so that the cats run over the lines
    buildTable();
    buildButtons();
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(new common::ScrollingClient(table, tableSize(), this));
    placeOnScreen();

    race.load();
}

void MainWindow::placeOnScreen()
{
    // The client area opens where it was placed, not centred, and moves (or, too large, shrinks and
    // scrolls) only where the screen is too small for that place (a high scale factor on a small desktop).
    common::placeOnScreen(this, QRect(QPoint(common::twipsToPixels(1665), common::twipsToPixels(1620)),
                                      tableSize()));
}

void MainWindow::buildTrack()
{
    const auto line = [this](const QString &name, const QString &role, QPoint from, QPoint to) {
        auto *shape = new LineShape(table, from, to);
        shape->setObjectName(name);
        shape->setAccessibleName(role);
        return shape;
    };
    line(QStringLiteral("finish"), tr("終點線"), {FinishX, 1200}, {FinishX, 4080});
    // The bottom of the track, from the cats' start to the finish.
    line(QStringLiteral("Line1(0)"), tr("跑道底線"), {StartX, 4080}, {FinishX, 4080});
    for (int lane = 1; lane <= 3; ++lane)
        line(QStringLiteral("Line1(%1)").arg(lane), tr("跑道分隔線"), {StartX, 1920 + 720 * (lane - 1)},
             {FinishX, 1920 + 720 * (lane - 1)});
    line(QStringLiteral("Line1(4)"), tr("跑道分隔線"), {600, 1920}, {FinishX, 1920});
    // The arrow from the heading down to the bet buttons.
    line(QStringLiteral("Line3"), tr("指向下注按鈕的箭頭"), {6480, 720}, {6480, 1200});
    line(QStringLiteral("Line4(0)"), tr("箭頭"), {6480, 1200}, {6600, 1080});
    line(QStringLiteral("Line4(1)"), tr("箭頭"), {6360, 1080}, {6480, 1200});

    for (int box = 0; box < 2 * CatCount; ++box) {
        const int cat = box % CatCount;
        const Pose pose = box < CatCount ? Pose::Leap : Pose::Landing;
        catBoxes[box] = new CatBox(table, cat, pose, StartX, laneTop(cat), CatWidth, 495);
        catBoxes[box]->setObjectName(QStringLiteral("cat(%1)").arg(box));
        catBoxes[box]->setAccessibleName(
            (pose == Pose::Leap ? tr("%1（躍起）") : tr("%1（落地）")).arg(catName(cat)));
    }
}

QLabel *MainWindow::addLabel(const QString &name, const QString &caption, const QFont &font, QRect place,
                             bool bordered)
{
    auto *label = new QLabel(caption, table);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    common::paintColours(label, Qt::white, Qt::black);
    if (bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

void MainWindow::buildTable()
{
    const QFont numberFont = windowsFont(QStringLiteral("Arial"), 15.75);
    for (int cat = 0; cat < CatCount; ++cat) {
        oddsLabels[cat] = addLabel(QStringLiteral("rate(%1)").arg(cat), QString(), numberFont,
                                   twipsRect(5520, laneTop(cat), 495, 495), true);
        oddsLabels[cat]->setAccessibleName(tr("%1的賠率").arg(catName(cat)));
        betLabels[cat] = addLabel(QStringLiteral("money(%1)").arg(cat), QStringLiteral("0"), numberFont,
                                  twipsRect(7080, laneTop(cat), 975, 495), true);
        betLabels[cat]->setAccessibleName(tr("%1的下注金額").arg(catName(cat)));
    }
    bankrollLabel =
        addLabel(QStringLiteral("sum"), QStringLiteral("2000"), windowsFont(QStringLiteral("Arial"), 14.25),
                 twipsRect(2280, 360, 1095, 375), true);
    bankrollLabel->setAccessibleName(tr("賭資"));
    for (QLabel *label : oddsLabels)
        label->setAccessibleDescription(label->text());
    for (QLabel *label : betLabels)
        label->setAccessibleDescription(label->text());
    bankrollLabel->setAccessibleDescription(bankrollLabel->text());

    // The headings: of the odds and bet columns, of the table, and the bankroll's sentence around it.
    addLabel(QStringLiteral("Label1(0)"), tr("賠率"), romanticFont(14.25), twipsRect(5520, 840, 615, 375),
             false);
    addLabel(QStringLiteral("Label1(1)"), tr("下注金額"), romanticFont(12), twipsRect(7080, 840, 975, 375),
             false);
    addLabel(QStringLiteral("Label1(2)"), tr("哪隻貓會被看好呢"), romanticFont(14.25),
             twipsRect(5520, 240, 2415, 375), false);
    addLabel(QStringLiteral("Label1(3)"), tr("你現在有"), romanticFont(14.25), twipsRect(840, 360, 1455, 375),
             false);
    addLabel(QStringLiteral("Label1(4)"), tr("的賭資喔！"), romanticFont(14.25),
             twipsRect(3360, 360, 1815, 375), false);
    bankrollLabel->raise(); // the headings beside it overlap its border by a pixel
}

void MainWindow::buildButtons()
{
    const QFont betFont = windowsFont(QStringLiteral("新細明體"), 9, false, ChineseBig5Charset);
    for (int cat = 0; cat < CatCount; ++cat) {
        auto *button = new QPushButton(catName(cat), table);
        button->setObjectName(QStringLiteral("c%1").arg(cat + 1));
        button->setFont(betFont);
        button->setGeometry(twipsRect(6120, laneTop(cat), 735, 495));
        connect(button, &QPushButton::clicked, this, [this, cat, button] {
            lastBetButton = button;
            if (race.placeBet(cat) == BetResult::Refused)
                openBox(betRefusal());
        });
        betButtons[cat] = button;
    }
    startButton = new QPushButton(tr("開跑囉！"), table);
    startButton->setObjectName(QStringLiteral("start"));
    startButton->setGeometry(twipsRect(600, 4440, 1695, 735));
    connect(startButton, &QPushButton::clicked, this, [this] {
        if (race.runRace() == RaceResult::NoBet)
            openBox(noBetRefusal());
    });
    stopButton = new QPushButton(tr("不玩了啦！"), table);
    stopButton->setObjectName(QStringLiteral("stop"));
    stopButton->setGeometry(twipsRect(3120, 4440, 1695, 735));
    connect(stopButton, &QPushButton::clicked, this, [this] { race.stop(); });
    for (QPushButton *button : {startButton, stopButton})
        button->setFont(romanticFont(14.25));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close button ends the program at once, also in a race or under a message box.
    race.end();
    ending.endProgramOnClose();
    event->accept();
}

void MainWindow::showBankroll(qint64 bankroll)
{
    showNumber(bankrollLabel, bankroll);
}

void MainWindow::showBet(int cat, qint64 bet)
{
    showNumber(betLabels[cat], bet);
}

void MainWindow::showOdds(int cat, int odds)
{
    showNumber(oddsLabels[cat], odds);
}

void MainWindow::moveCat(int cat, int left)
{
    catBoxes[cat]->setLeftTwips(left);
    catBoxes[cat + CatCount]->setLeftTwips(left);
}

void MainWindow::showPose(int cat, Pose pose)
{
    catBoxes[cat]->setVisible(pose == Pose::Leap);
    catBoxes[cat + CatCount]->setVisible(pose == Pose::Landing);
}

void MainWindow::setBettingEnabled(bool enabled)
{
    QWidget *const focused = focusWidget();
    const auto isBetting = [this](const QWidget *widget) {
        return widget == startButton ||
               std::find(betButtons.begin(), betButtons.end(), widget) != betButtons.end();
    };
    if (!enabled) {
        focusAfterRace = isBetting(focused) ? static_cast<QPushButton *>(focused) : lastBetButton;
        // Qt hands the focus of a disabled button to the next one, the stop button, where one more
        // Space would quit; the window holds it instead until the race is over.
        if (focused && focused != stopButton)
            setFocus(Qt::OtherFocusReason);
    }
    startButton->setEnabled(enabled);
    for (QPushButton *button : betButtons)
        button->setEnabled(enabled);
    // Back where the player left it, unless they moved it themselves during the race.
    if (enabled && focusAfterRace && (!focused || focused == this))
        focusAfterRace->setFocus(Qt::OtherFocusReason);
}

void MainWindow::announceWinner(int cat)
{
    openBox(winnerAnnouncement(cat), [this](common::MessageAnswer) { race.winnerAnnounced(); });
}

void MainWindow::askToGoOn()
{
    openBox(goOnQuestion(),
         [this](common::MessageAnswer answer) { race.goOnAnswered(answer == common::MessageAnswer::Ok); });
}

void MainWindow::askToQuit()
{
    openBox(quitQuestion(),
         [this](common::MessageAnswer answer) { race.quitAnswered(answer == common::MessageAnswer::Ok); });
}

void MainWindow::showVerdict(Verdict verdict)
{
    openBox(verdictMessage(verdict), [this](common::MessageAnswer) { race.verdictShown(); });
}

void MainWindow::endProgram()
{
    ending.endProgram();
}

void MainWindow::openBox(const Message &message, common::MessageAnswered answered)
{
    dialogs.message(this, message.text, message.title, message.icon, message.buttons, std::move(answered));
}

} // namespace mirabow
