// Layout and wiring of the window. Control positions are written in twips, which common::twipsRect
// turns into pixels at 15 to the pixel; the field and the mine picture are placed in client pixels.
#include "bomb/mainwindow.h"

#include "bomb/beeper.h"
#include "bomb/fieldaccessible.h"
#include "bomb/fieldarea.h"
#include "bomb/minepicture.h"
#include "bomb/minepicturelabel.h"

#include "common/clicklabel.h"
#include "common/colours.h"
#include "common/dialogs.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/numbertext.h"
#include "common/screenfit.h"
#include "common/twips.h"
#include "common/windowicon.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

using common::ClickLabel;
using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;
using common::twipsRect;
using common::windowsFont;

namespace bomb {

namespace {

// Joins the window's widgets to the minefield in both directions. A click, key, menu choice or
// timer tick becomes a call on the minefield, which answers through the FieldView overrides; these
// change the drawing or a label and queue a repaint. Mouse and keyboard presses meet in
// cellPressed, which keeps the cell's old description so that a change can be told to a screen
// reader. A press can bring up a message box, and the window may be gone or the program ending
// when it returns, so both are checked before members are used again.
const QColor DarkGreen(0, 128, 0);
const QColor LightYellow(255, 255, 128);

// Side buttons become Button::None. The callers still pass that on, so it is the minefield that
// decides what such a press does.
Button gameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return Button::Left;
    case Qt::RightButton:
        return Button::Right;
    case Qt::MiddleButton:
        return Button::Middle;
    default:
        break;
    }
    return Button::None;
}

// A caption in a translation's Latin face can be wider than the original's in the Ming face: the label
// then grows to the right, into the gap before its counter, and never below its given size.
void widenToCaption(QLabel *label)
{
    // The width is fractional and is rounded up, so that the last letter is not cut: 30.2 pixels
    // of text ask for 31. A caption narrower than the label leaves the width as it was.
    const int wide = int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
    label->resize(std::max(label->width(), wide), label->height());
}

} // namespace

MainWindow::MainWindow(common::Dialogs &dialogs, common::RandomSource &random, Beeper &beeper,
                       common::Ending &ending, common::Timer &touchHold, QWidget *parent)
    : QMainWindow(parent), dialogs(dialogs), beeper(beeper), ending(ending),
      fieldDrawing(devicePixelRatioF()), minefield(*this, random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Drevanto"));
    setWindowIcon(common::windowIcon());
    fieldDrawing.setFont(font());

    fieldArea = new FieldArea(minefield.state(), fieldDrawing, touchHold, this);
    setCentralWidget(fieldArea);
    connect(fieldArea, &FieldArea::mousePressed, this, &MainWindow::fieldPressed);
    connect(fieldArea, &FieldArea::cellPressed, this, &MainWindow::cellPressed);
    buildControls();
    buildMenu();
    resize(common::twipsSize(4680, 3210) + QSize(0, menuBar()->sizeHint().height()));
    common::keepOnScreen(this);
    // The window opens with PLAY in the focus, as it always has, and Tab leads on to the field.
    playButton->setFocus();

    // The picture's path is fixed against the directory current at start-up, as the game reads it then.
    minePictureFile = QFileInfo(minePicturePath()).absoluteFilePath();
    minefield.load();
}

// The client area reads the field and the drawing through references, and Qt would delete it only
// after they are gone: it goes first, so a paint or a screen reader's question during the teardown
// never reads a destroyed field.
MainWindow::~MainWindow()
{
    delete fieldArea;
}

// The controls are children of the client area: their positions count from its top-left corner,
// and they lie over the drawing.
void MainWindow::buildControls()
{
    playButton = new QPushButton(tr(" PLAY"), fieldArea);
    playButton->setObjectName(QStringLiteral("Command1"));
    playButton->setGeometry(twipsRect(120, 120, 735, 375));
    playButton->setFont(windowsFont(QStringLiteral("新細明體"), 9, true, common::ChineseBig5Charset));
    connect(playButton, &QPushButton::clicked, this, [this] { minefield.playClicked(); });

    const QFont counterFont = windowsFont(QStringLiteral("新細明體"), 9.75, true, common::ChineseBig5Charset);
    openCaptionLabel = new QLabel(tr("open"), fieldArea);
    openCaptionLabel->setObjectName(QStringLiteral("Label2"));
    openCaptionLabel->setGeometry(twipsRect(1080, 120, 375, 255));
    common::paintColours(openCaptionLabel, DarkGreen, Qt::black);
    // The label starts at pixel 72 and its counter at pixel 104, so a caption of up to 32 pixels
    // fits between them.
    widenToCaption(openCaptionLabel);

    openCountLabel = new ClickLabel(fieldArea);
    openCountLabel->setObjectName(QStringLiteral("Label1"));
    openCountLabel->setGeometry(twipsRect(1560, 120, 495, 255));
    openCountLabel->setAccessibleName(tr("已開格數"));
    connect(openCountLabel, &ClickLabel::clicked, this, [this] { minefield.openCountClicked(); });

    timeCaptionLabel = new QLabel(tr("time"), fieldArea);
    timeCaptionLabel->setObjectName(QStringLiteral("Label3"));
    timeCaptionLabel->setGeometry(twipsRect(2280, 120, 375, 255));
    common::paintColours(timeCaptionLabel, DarkGreen, Qt::black);
    widenToCaption(timeCaptionLabel);

    secondsLabel = new ClickLabel(fieldArea);
    secondsLabel->setObjectName(QStringLiteral("Label4"));
    secondsLabel->setGeometry(twipsRect(2640, 120, 495, 255));
    secondsLabel->setAccessibleName(tr("秒數"));
    connect(secondsLabel, &ClickLabel::clicked, this, [this] { minefield.secondsClicked(); });

    for (ClickLabel *counter : {openCountLabel, secondsLabel}) {
        common::paintColours(counter, LightYellow, Qt::black);
        counter->setFont(counterFont);
        counter->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    minePictureLabel = new MinePictureLabel(fieldArea);
    minePictureLabel->setObjectName(QStringLiteral("Picture1"));
    // Only the size of 17 by 17 pixels lasts; fatalMineMarked moves the label to the mine's cell
    // before showing it.
    minePictureLabel->setGeometry(twipsRect(4200, 240, 255, 255));
    minePictureLabel->setAccessibleName(tr("地雷"));
    minePictureLabel->hide();

    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats every second once started, but it is not started here: the minefield does
    // that through startClock.
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, [this] { minefield.clockTicked(); });
}

void MainWindow::buildMenu()
{
    gameMenu = menuBar()->addMenu(tr("遊戲"));
    gameMenu->setObjectName(QStringLiteral("mnugame"));
    beginnerAction =
        gameMenu->addAction(tr("初學"), this, [this] { minefield.chooseLevel(Level::Beginner); });
    beginnerAction->setObjectName(QStringLiteral("mnuBegin"));
    practiceAction =
        gameMenu->addAction(tr("中階"), this, [this] { minefield.chooseLevel(Level::Practice); });
    practiceAction->setObjectName(QStringLiteral("mnuPratice"));
    expertAction = gameMenu->addAction(tr("高階"), this, [this] { minefield.chooseLevel(Level::Expert); });
    expertAction->setObjectName(QStringLiteral("mnuExpert"));
    exitAction = gameMenu->addAction(tr("結束"), this, [this] { ending.endProgram(); });
    exitAction->setObjectName(QStringLiteral("mnuover"));

    helpMenu = menuBar()->addMenu(tr("說明"));
    helpMenu->setObjectName(QStringLiteral("mnutext"));
    aboutAction = helpMenu->addAction(tr("關於..."), this, &MainWindow::showAbout);
    aboutAction->setObjectName(QStringLiteral("mnuabout"));
    howToPlayAction = helpMenu->addAction(tr("玩法"), this, &MainWindow::showHelp);
    howToPlayAction->setObjectName(QStringLiteral("mnuhow"));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first field is laid when the window first comes up, whether or not the desktop makes it active.
    if (!firstFieldLaid) {
        // Set before the field is laid, so that neither a show event arriving meanwhile nor a
        // later one, as after the window was hidden, replaces the game in progress.
        firstFieldLaid = true;
        minefield.layFirstField();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close button ends the program at once, also under a message box.
    clockTimer->stop();
    minefield.end();
    ending.endProgramOnClose();
    event->accept();
}

void MainWindow::fieldPressed(Qt::MouseButton button, QPointF position)
{
    const State &field = minefield.state();
    if (const std::optional<QPoint> cell = cellAt(position, field.colCount, field.rowCount))
        cellPressed(button, *cell);
}

void MainWindow::cellPressed(Qt::MouseButton button, QPoint cell)
{
    pressedCell = cell;
    pressedCellName = cellDescription(minefield.state(), cell.x(), cell.y());
    minefield.pressCell(gameButton(button), cell);
    tellPressedCell();
}

void MainWindow::tellPressedCell()
{
    if (!pressedCell)
        return;
    // Emptying pressedCell while reading it makes a second call for the same press return at once.
    const QPoint cell = *std::exchange(pressedCell, std::nullopt);
    const State &field = minefield.state();
    // The press may have led to a smaller field, so the cell is checked against the present counts
    // before it is described. An unchanged description is not announced.
    if (cell.x() < field.colCount && cell.y() < field.rowCount &&
        cellDescription(field, cell.x(), cell.y()) != pressedCellName)
        fieldArea->tellCellNameChanged(cell);
}

void MainWindow::showHelp()
{
    dialogs.message(this, tr("先將視窗最大化-->按下PLAY--> 可開始玩"), tr("How To Play"),
                    MessageIcon::Exclamation, MessageButtons::Ok);
}

void MainWindow::showAbout()
{
    dialogs.message(this, tr("@ Drevanto 1.0: 打開每一個沒有地雷的格子 @"), tr("About The Game"),
                    MessageIcon::Exclamation, MessageButtons::Ok);
}

void MainWindow::fieldCleared()
{
    fieldDrawing.clear();
    fieldArea->update();
    // Every new field or level is laid on a cleared surface.
    fieldArea->resetCursor();
}

void MainWindow::fieldLaid()
{
    fieldDrawing.layField(minefield.state());
    fieldArea->update();
    fieldArea->updateGeometry(); // a level's field has a size of its own
}

void MainWindow::pressAccepted(QPoint cell)
{
    // Only passes the cell's value to the drawing; no repaint is queued here, unlike in the
    // overrides that open or flag a cell.
    fieldDrawing.readCell(minefield.state().value(cell.x(), cell.y()));
}

void MainWindow::cellOpened(QPoint cell, int value)
{
    fieldDrawing.openCell(cell, value);
    fieldArea->updateCell(cell);
}

void MainWindow::flagSet(QPoint cell)
{
    fieldDrawing.setFlag(cell);
    fieldArea->updateCell(cell);
}

void MainWindow::flagTaken(QPoint cell)
{
    fieldDrawing.takeFlag(cell);
    fieldArea->updateCell(cell);
}

void MainWindow::showOpenCount(int count)
{
    openCountLabel->setText(common::paddedNumber(count));
}

void MainWindow::showSeconds(int seconds)
{
    secondsLabel->setText(common::paddedNumber(seconds));
}

void MainWindow::startClock()
{
    // Starting a running QTimer begins its interval anew, so the next tick comes a full second
    // after this call.
    clockTimer->start();
}

void MainWindow::stopClock()
{
    clockTimer->stop();
}

void MainWindow::beep()
{
    beeper.beep();
}

void MainWindow::fatalMineMarked(QPoint cell)
{
    // The file is read only while the label has no picture, so later losses use the one already
    // loaded.
    if (!minePictureLabel->hasPicture())
        minePictureLabel->setPicture(readMinePicture(minePictureFile));
    minePictureLabel->move(cellCorner(cell.x(), cell.y()));
    // Brings the picture in front of the other controls, which share its parent and could
    // otherwise cover it.
    minePictureLabel->raise();
    minePictureLabel->show();
}

void MainWindow::fatalMineCleared()
{
    minePictureLabel->hide();
}

void MainWindow::announceLoss()
{
    tellPressedCell();
    dialogs.message(this, tr("你陣亡了,按下開始可重玩"), tr("Sorry"), MessageIcon::Exclamation,
                    MessageButtons::Ok, [this](MessageAnswer) { minefield.lossAnnounced(); });
}

void MainWindow::announceWin()
{
    tellPressedCell();
    // Two texts, so that the lone carriage return that parts the box's lines stays out of the translations.
    dialogs.message(this, tr("恭喜你成功了, 請問你要再玩嗎? ") + QChar(13) + tr("如果要再玩, 請按開始"),
                    tr("Great"), MessageIcon::Exclamation, MessageButtons::YesNo,
                    [this](MessageAnswer answer) { minefield.winAnswered(answer == MessageAnswer::Yes); });
}

void MainWindow::endProgram()
{
    ending.endProgram();
}

} // namespace bomb
