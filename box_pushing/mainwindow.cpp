// Layout and wiring of the main window, its places in the game's twips (see layout.h).
#include "box_pushing/mainwindow.h"

#include "box_pushing/artwork.h"
#include "box_pushing/controls.h"
#include "box_pushing/dialogs.h"
#include "box_pushing/layout.h"

#include "common/colours.h"
#include "common/dialogs.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/modaldialog.h"
#include "common/numbertext.h"
#include "common/screenfit.h"
#include "common/windowicon.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

using common::MessageButtons;
using common::MessageIcon;
using common::windowsFont;

namespace kellisto {

namespace {

// Each cell reaches to where the next one starts, so the 26.25-pixel rows tile without gaps.
QRect cellPlace(int index)
{
    // Cells are numbered row by row from the top left. `tileChanged` and `cellClicked` use the
    // same numbering, so all three must change together.
    const int column = index % Columns;
    const int row = index / Columns;
    const int left = pixels(330 + 360 * column);
    const int top = pixels(390 + 315 * row);
    // Width and height are differences of converted edges, not conversions of 360 and 315 on their
    // own. Row 0 runs from 390 to 705 twips, 32.5 to 58.75 pixels, and the next row starts at that
    // same converted edge, so a row comes out 26 or 27 pixels high while the columns stay 30 wide.
    return QRect(left, top, pixels(330 + 360 * (column + 1)) - left, pixels(390 + 315 * (row + 1)) - top);
}

QString pictureName(Picture picture)
{
    // There is no default case, so a compiler can warn when a new picture has no name here.
    // `NoPicture` breaks out to the return below the switch.
    switch (picture) {
    case CartUp:
        return MainWindow::tr("推車向上");
    case CartDown:
        return MainWindow::tr("推車向下");
    case CartLeft:
        return MainWindow::tr("推車向左");
    case CartRight:
        return MainWindow::tr("推車向右");
    case FloorTile:
        return MainWindow::tr("地板");
    case GoalTile:
        return MainWindow::tr("定點");
    case BoxTile:
        return MainWindow::tr("箱子");
    case BoxOnGoalTile:
        return MainWindow::tr("定點上的箱子");
    case WallTile:
        return MainWindow::tr("牆壁");
    case NoPicture:
        break;
    }
    return MainWindow::tr("空");
}

QString cellName(int index, Picture picture)
{
    // Rows and columns are spoken from 1, so index 0 is row 1, cell 1. The numbered markers let a
    // translation put the three parts in another order.
    return MainWindow::tr("第 %1 列第 %2 格 %3")
        .arg(index / Columns + 1)
        .arg(index % Columns + 1)
        .arg(pictureName(picture));
}

// The counters keep their 9-point LCD face while the text fits; longer counts (a hundred steps
// and more) shrink the face rather than lose digits at the label's edges.
void showCounter(QLabel *label, const QString &text)
{
    QFont font = label->font();
    // The search restarts at 9 points for each text, so the face grows back when a long count
    // gives way to a short one, as after a restart.
    font.setPointSizeF(9);
    const int room = label->contentsRect().width() - 2;
    // Half-point steps from 9 down to 5, eight at most. The floor ends the loop even when the text
    // is still too wide or the label has no room at all.
    while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    label->setText(text);
}

} // namespace

MainWindow::MainWindow(common::Ending &ending, common::Dialogs &dialogs, LevelFile levelFile, QWidget *parent)
    : QMainWindow(parent), ending(ending), dialogs(dialogs), levelFile(std::move(levelFile)), rules(this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(common::windowIcon());
    // The buttons are listed one by one to leave out maximise, since the window has a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // 566 by 356 pixels at 12 twips to the pixel. The menu bar is not part of this area.
    client->setFixedSize(placeSize(6792, 4272));
    common::paintColours(client, QColor(0, 0, 192), QColor(255, 255, 255));
    setCentralWidget(client);

    buildBoard(client);
    buildPad(client);
    buildCounters(client);
    buildMenus();
    // Ties the window to its layout's size hint, menu bar included, so the user cannot resize it
    // and the fixed places below stay valid. `adjustSize` then applies that size before `size()`
    // is read for the placement.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // The wanted corner is 101 pixels across and 166 down for the client area, so the menu bar's
    // height is taken off the top.
    common::placeOnScreen(this,
                          QRect(QPoint(pixels(1212), pixels(1992) - menuBar()->sizeHint().height()), size()));

    // This comes last because the rules hold a pointer to this window, and a load can reach the
    // cells, counters and dialogs, which must exist by then.
    loadLevel(FirstLevel);
}

void MainWindow::buildBoard(QWidget *client)
{
    // Created before the tiles because later siblings stack above earlier ones in Qt, which keeps
    // the frame behind the cells.
    boardFrame = new Shape(client, Shape::Rectangle, QColor(0, 255, 0), 2);
    boardFrame->setObjectName(QStringLiteral("Shape1"));
    boardFrame->setAccessibleName(tr("棋盤框"));
    boardFrame->setGeometry(place(240, 276, 5220, 3336));

    // A hidden strip below the board with one sample of each picture, 40 pixels apart. The loop
    // index is cast straight to `Picture`, so the array's size and the enumerators' values must
    // agree.
    for (int i = 0; i < int(tilePictures.size()); ++i) {
        tilePictures[i] = new TileImage(client, pictureName);
        tilePictures[i]->setObjectName(QStringLiteral("Image3(%1)").arg(i));
        tilePictures[i]->setGeometry(place(240 + 480 * i, 3720, 360, 312));
        tilePictures[i]->setPicture(Picture(i));
        tilePictures[i]->hide();
    }
    for (int index = 0; index < CellCount; ++index) {
        // The name is passed as a function because it depends on the picture, which changes during
        // play. The index is captured by value, so each cell keeps its own position after the loop
        // ends.
        cellImages[index] =
            new TileImage(client, [index](Picture picture) { return cellName(index, picture); });
        cellImages[index]->setObjectName(QStringLiteral("Image1(%1)").arg(index));
        cellImages[index]->setGeometry(cellPlace(index));
        // Cells start hidden and appear when `tileChanged` reports a tile other than
        // `Tile::Hidden`.
        cellImages[index]->hide();
        connect(cellImages[index], &TileImage::clicked, this, [this, index] { cellClicked(index); });
    }
}

void MainWindow::buildPad(QWidget *client)
{
    // The round pad is created first so that the four arrow buttons lie on top of it.
    arrowPad = new Shape(client, Shape::FilledCircle, QColor(255, 255, 128));
    arrowPad->setObjectName(QStringLiteral("Shape2"));
    arrowPad->setAccessibleName(tr("方向鍵踏墊"));
    arrowPad->setGeometry(place(5640, 240, 1092, 1100));

    const auto arrow = [this, client](const char *name, const QString &caption, Direction direction,
                                      QRect where) {
        // Both lambdas below outlive this call, so they hold `direction` by value. The same value
        // picks the drawn arrow and the move, which keeps the two in step.
        auto *button =
            new PictureButton(client, [direction](QPainter &painter, bool down, const QRectF &area) {
                paintArrow(painter, direction, down, area);
            });
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(caption);
        button->setGeometry(where);
        // The arrow buttons alone get the filter, so `handleKey` runs only while one of them has
        // the focus.
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, direction] { moveCart(direction); });
        return button;
    };
    upButton = arrow("UpBut", tr("上"), Up, place(6000, 240, 372, 372));
    leftButton = arrow("LeftBut", tr("左"), Left, place(5640, 600, 372, 372));
    rightButton = arrow("RightBut", tr("右"), Right, place(6360, 600, 372, 372));
    downButton = arrow("DownBut", tr("下"), Down, place(6000, 960, 372, 372));

    const auto words = [client](const char *name, const QString &text, QRect where) {
        auto *button = new PictureButton(client, [text](QPainter &painter, bool down, const QRectF &area) {
            paintWordPad(painter, text, down, area);
        });
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(text);
        button->setGeometry(where);
        return button;
    };
    undoButton = words("backward", tr("倒退一步"), place(5760, 2280, 852, 612));
    // The second argument to `tr` is a disambiguation: the menu uses the same source text, and
    // this lets a translation give the button a shorter word than the menu entry.
    restartButton = words("restore", tr("本關重來", "the button's picture, with room for a short word"),
                          place(5760, 3000, 852, 612));
    connect(undoButton, &QAbstractButton::clicked, this, &MainWindow::undoLastMove);
    connect(restartButton, &QAbstractButton::clicked, this, &MainWindow::restartLevel);

    // Each call links one pair, so together they form the chain undo, restart, down, up, right,
    // left. The calls must stay in this order for the chain to hold.
    setTabOrder(undoButton, restartButton);
    setTabOrder(restartButton, downButton);
    setTabOrder(downButton, upButton);
    setTabOrder(upButton, rightButton);
    setTabOrder(rightButton, leftButton);
    // With the focus starting here, number-pad digits do not move the cart until an arrow button
    // takes the focus.
    undoButton->setFocus();
}

void MainWindow::buildCounters(QWidget *client)
{
    const auto counter = [client](const char *name, const QString &text, const QColor &color, QRect where) {
        auto *label = new LcdLabel(text, client);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(where);
        label->setAlignment(Qt::AlignCenter);
        // The sunken frame takes space from the contents rectangle, which `showCounter` measures
        // when it fits the text.
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setFont(windowsFont(QStringLiteral("VoyLCD"), 9, true));
        common::paintColours(label, Qt::black, color);
        return label;
    };
    stepLabel = counter("StepLabel", QStringLiteral("000"), QColor(255, 0, 0), place(5760, 1680, 372, 252));
    goalLabel = counter("GoalLabel", QStringLiteral("0/0"), QColor(192, 192, 0), place(6120, 1680, 492, 252));
    // The labels' text is bare numbers, so the description tells a screen reader what is being
    // counted.
    stepLabel->setAccessibleDescription(tr("步數"));
    goalLabel->setAccessibleDescription(tr("已推到定點的箱子 / 定點"));
}

void MainWindow::buildMenus()
{
    // Takes a member function pointer, so an entry made here must map to a command without
    // arguments. Entries that need other calls are added directly with a lambda.
    const auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys,
                             void (MainWindow::*command)()) {
        QAction *action = menu->addAction(caption, this, command);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        return action;
    };
    levelMenu = menuBar()->addMenu(tr("迷宮[&F]"));
    levelMenu->setObjectName(QStringLiteral("FileMnu"));
    item(levelMenu, "PreMnu", tr("上一關"), QKeySequence(Qt::CTRL | Qt::Key_P),
         &MainWindow::loadPreviousLevel);
    item(levelMenu, "NextMnu", tr("下一關"), QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::loadNextLevel);
    item(levelMenu, "mnuRestore", tr("本關重來"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
         &MainWindow::restartLevel);
    item(levelMenu, "GotoMnu", tr("到..."), QKeySequence(Qt::CTRL | Qt::Key_G), &MainWindow::askForLevel);
    levelMenu->addSeparator()->setObjectName(QStringLiteral("mnuBrk"));
    levelMenu->addAction(tr("結束"), this, [this] { ending.endProgram(); })
        ->setObjectName(QStringLiteral("EndMnu"));

    helpMenu = menuBar()->addMenu(tr("說明[&H]"));
    helpMenu->setObjectName(QStringLiteral("HelpMnu"));
    helpMenu->addAction(tr("規則.."), this, [this] { common::openModal<RulesDialog>(this); })
        ->setObjectName(QStringLiteral("RuleMnu"));
    helpMenu->addSeparator()->setObjectName(QStringLiteral("Brk2Mnu"));
    helpMenu->addAction(tr("About.."), this, [this] { common::openModal<AboutDialog>(this); })
        ->setObjectName(QStringLiteral("AboutMnu"));
}

void MainWindow::showLevelInTitle(qint16 level)
{
    // The level is a parameter rather than read from the rules because the title can name a level
    // that is not on the board, as during a failed load.
    setWindowTitle(tr("Kellisto(第%1關)").arg(common::paddedNumber(level)));
}

void MainWindow::tileChanged(QPoint cell, Tile tile)
{
    // The inverse of the division in `cellPlace`. The cell must lie on the board, since the index
    // is used as it comes.
    TileImage *image = cellImages[cell.y() * Columns + cell.x()];
    // The picture is set before the cell is shown, so a cell coming out of hiding does not appear
    // with its former picture.
    image->setPicture(pictureOf(tile));
    image->setVisible(tile != Tile::Hidden);
}

void MainWindow::goalsCounted(qint16 covered, qint16 goals)
{
    showCounter(goalLabel, common::paddedNumber(covered) + QLatin1Char('/') + common::paddedNumber(goals));
}

void MainWindow::stepsCounted(qint16 steps)
{
    showCounter(stepLabel, common::paddedNumber(steps));
}

void MainWindow::loadLevel(qint16 level)
{
    // Set before the attempt, so the title already names the requested level while an error box is
    // open. Asking for level 7 from level 3 shows 7 until the box is answered, then 3 again.
    showLevelInTitle(level);
    const std::unique_ptr<LineSource> lines = levelFile.open();
    // A file that cannot be read holds no level: the board stays, as for a level that is missing.
    ListLines noLines{QStringList()};
    // `noLines` reports its end at the first read, so an unopened file takes the same path through
    // the rules as a file without the level. `lines` stays null in that case and selects the
    // message below.
    if (rules.loadLevel(level, lines ? *lines : noLines) == LoadResult::Loaded)
        return;
    // Until the box is answered the caption names the level asked for; then the one still on the board.
    const auto showBoardInTitle = [this](common::MessageAnswer) { showLevelInTitle(rules.state().level); };
    if (lines)
        dialogs.message(this, tr("找不到關卡"), QStringLiteral("Kellisto"), MessageIcon::None,
                        MessageButtons::Ok, showBoardInTitle);
    else
        dialogs.message(this, tr("無法開啟關卡檔 map.dat"), QStringLiteral("Kellisto"),
                        MessageIcon::Exclamation, MessageButtons::Ok, showBoardInTitle);
}

void MainWindow::loadNextLevel()
{
    // Past the last level nothing is loaded: the finished or skipped board stays on show after the
    // message.
    if (rules.state().level >= LastLevel) {
        dialogs.message(this, tr("已經到最後一關"), tr("訊息"), MessageIcon::Exclamation);
        return;
    }
    // The sum is an `int` by promotion, hence the cast back. The check above keeps it at
    // `LastLevel` or lower.
    loadLevel(qint16(rules.state().level + 1));
}

// The box is application-modal, so nothing reaches the board before it is answered: the level it
// congratulates is still the one on show when the next is loaded.
void MainWindow::checkLevelDone(const Outcome &outcome)
{
    if (!outcome.levelDone)
        return;
    dialogs.message(this, tr("恭喜你成功了, 跳到下一關"), tr("Great"), MessageIcon::Exclamation,
                    MessageButtons::Ok, [this](common::MessageAnswer) {
                        // Cleared before the load because a new level may not replace this board:
                        // after the last level `loadNextLevel` just shows a message, and a failed
                        // load leaves the board standing.
                        rules.clearCoveredCount();
                        loadNextLevel();
                    });
}

void MainWindow::moveCart(Direction direction)
{
    // Arrow buttons and number-pad digits both end up here, so either way of moving can finish a
    // level.
    checkLevelDone(rules.move(direction));
}

void MainWindow::undoLastMove()
{
    // An undo goes without the check for a finished level, so it cannot open the congratulation
    // box.
    rules.undoLastMove();
}

// A number-pad digit counts only with Num Lock on, where it carries the keypad modifier; with Num Lock
// off the pad gives the cursor keys, which move nothing. Shift and Control make no difference.
void MainWindow::handleKey(const QKeyEvent &event)
{
    // Tested before the keypad modifier, which an ordinary Backspace does not carry and would be
    // turned away by.
    if (event.key() == Qt::Key_Backspace) {
        undoLastMove();
        return;
    }
    // Turns away the top-row digits, which have the same key codes as those of the number pad.
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        return;
    // Matches digits, so a pad key pressed with Num Lock off arrives as a cursor key and falls to
    // the default, even though it carries the keypad modifier.
    switch (event.key()) {
    case Qt::Key_8:
        moveCart(Up);
        break;
    case Qt::Key_2:
    case Qt::Key_5:
        moveCart(Down);
        break;
    case Qt::Key_4:
        moveCart(Left);
        break;
    case Qt::Key_6:
        moveCart(Right);
        break;
    default:
        break;
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The type is checked first, which makes the cast to `QKeyEvent` valid. A held key repeats as
    // further key presses, so it repeats the move or undo as well.
    if (event->type() == QEvent::KeyPress &&
        (watched == upButton || watched == downButton || watched == leftButton || watched == rightButton)) {
        handleKey(*static_cast<QKeyEvent *>(event));
        return false; // the key goes on to the button
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::cellClicked(int index)
{
    // Column becomes x and row becomes y: index `Columns + 2` is the point (2, 1). A push can
    // finish the level, so its outcome is checked like that of a move.
    checkLevelDone(rules.pushBoxAt(QPoint(index % Columns, index / Columns)));
}

void MainWindow::loadPreviousLevel()
{
    // On the first level the command does nothing and shows no message, unlike `loadNextLevel` on
    // the last.
    if (rules.state().level > FirstLevel)
        loadLevel(qint16(rules.state().level - 1));
}

void MainWindow::restartLevel()
{
    // Restarting is a full load that opens the level file again, so edits to the file show up and
    // a file that has gone missing brings up the error box.
    loadLevel(rules.state().level);
}

void MainWindow::askForLevel()
{
    dialogs.input(this, tr("請問要到哪一關(1-9)?"), tr("到(Goto)"), QString(),
                  [this](const QString &answer) { goToAnswered(answer); });
}

void MainWindow::goToAnswered(const QString &answer)
{
    // An empty answer ends the command quietly, without the error box.
    if (answer.isEmpty())
        return;
    // Zero means the answer names no level. A number accepted here may still be absent from the
    // file, which `loadLevel` then reports itself.
    if (const int level = levelFromAnswer(answer))
        loadLevel(qint16(level));
    else
        dialogs.message(this, tr("抱歉,沒有這一關"), tr("Error"), MessageIcon::Exclamation);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing the window goes through its own call, apart from the `endProgram` that the menu's
    // end entry uses.
    ending.endProgramOnClose();
}

} // namespace kellisto
