// Layout and wiring of the main window. Its layout was drawn at 12 twips to the pixel (120 dots per
// inch), the scale at which a tile picture of 30 by 26 pixels fills a cell.
#include "form1.h"

#include "artwork.h"
#include "controls.h"
#include "dialogs.h"

#include "common/dialogs.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/keycodes.h"
#include "common/numbertext.h"
#include "common/screenfit.h"
#include "common/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

using common::designFont;
using common::MessageButtons;
using common::MessageIcon;

namespace kellisto {

namespace {

constexpr int Scale = 12; // twips per pixel of this layout

QRect place(int left, int top, int width, int height)
{
    return common::twipsRect(left, top, width, height, Scale);
}

int pixels(int twips)
{
    return common::twipsToPixels(twips, Scale);
}

// Each cell reaches to where the next one starts, so the 26.25-pixel rows tile without gaps.
QRect cellPlace(int index)
{
    const int column = index % Columns;
    const int row = index / Columns;
    // The rows start at 32.5, 58.75 and 85 pixels before they become whole numbers. Width and
    // height are differences between converted edges, not converted sizes, so a cell ends exactly
    // where its neighbour begins.
    const int left = pixels(330 + 360 * column);
    const int top = pixels(390 + 315 * row);
    return QRect(left, top, pixels(330 + 360 * (column + 1)) - left, pixels(390 + 315 * (row + 1)) - top);
}

QString pictureName(Picture picture)
{
    // There is no default branch, so a compiler can warn when a new Picture has no name. NoPicture
    // and any value outside the enum end at the word for an empty cell.
    switch (picture) {
    case CartUp:
        return QStringLiteral("推車向上");
    case CartDown:
        return QStringLiteral("推車向下");
    case CartLeft:
        return QStringLiteral("推車向左");
    case CartRight:
        return QStringLiteral("推車向右");
    case FloorTile:
        return QStringLiteral("地板");
    case GoalTile:
        return QStringLiteral("定點");
    case BoxTile:
        return QStringLiteral("箱子");
    case BoxOnGoalTile:
        return QStringLiteral("定點上的箱子");
    case WallTile:
        return QStringLiteral("牆壁");
    case NoPicture:
        break;
    }
    return QStringLiteral("空");
}

QString cellName(int index, Picture picture)
{
    // Rows and columns are spoken from 1, row first: index 0 is row 1, cell 1.
    return QStringLiteral("第 %1 列第 %2 格 %3")
        .arg(index / Columns + 1)
        .arg(index % Columns + 1)
        .arg(pictureName(picture));
}

void setColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // A plain child widget does not fill its background by itself, so without this the Window
    // colour would not show.
    widget->setAutoFillBackground(true);
}

// The counters keep the design's 9-point LCD face while the text fits; longer counts (a hundred steps
// and more) shrink the face rather than lose digits at the label's edges.
void showCounter(QLabel *label, const QString &text)
{
    QFont font = label->font();
    // Each call starts again from 9 points, so the face grows back once the text is short, as
    // after a restart.
    font.setPointSizeF(9);
    // One pixel is kept free on either side inside the border. The step label is 372 twips or 31
    // pixels wide; less the one-pixel frame on both sides and this margin, 27 remain for the text.
    const int room = label->contentsRect().width() - 2;
    // Goes down in half points and stops at 5, even if the text is still too wide there.
    while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    label->setText(text);
}

} // namespace

// The children are built before the first level is loaded, because loading draws into the cells
// and both counters. The window is placed only after the menus exist, since their height is part
// of its size.
Form1::Form1(common::Ending &ending, common::Dialogs &dialogs, LevelFile levelFile, QWidget *parent)
    : QMainWindow(parent), ending(ending), dialogs(dialogs), levelFile(std::move(levelFile))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(gameIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(common::twipsSize(6792, 4272, Scale));
    setColors(client, QColor(0, 0, 192), QColor(255, 255, 255));
    setCentralWidget(client);

    buildBoard(client);
    buildPad(client);
    buildCounters(client);
    buildMenus();
    // Ties the window to the size of its contents, the fixed client of 566 by 356 pixels plus the
    // menu bar. adjustSize() then applies that size at once, so that size() is right for the
    // placing below.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // The design gives the place of the client area, so the menu bar's height is taken off the
    // top: the client is meant to start at y 166, and with a bar 22 high the rectangle starts at
    // 144.
    common::placeOnScreen(this,
                          QRect(QPoint(pixels(1212), pixels(1992) - menuBar()->sizeHint().height()), size()));

    // A failed load shows a message from here, which means that events can be handled before the
    // constructor has returned.
    LoadLevel(FirstLevel);
}

void Form1::buildBoard(QWidget *client)
{
    // Made before the cells, since later siblings lie on top of earlier ones; the frame stays
    // beneath the board.
    Shape1 = new Shape(client, Shape::Rectangle, QColor(0, 255, 0), 2);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAccessibleName(QStringLiteral("棋盤框"));
    Shape1->setGeometry(place(240, 276, 5220, 3336));

    for (int i = 0; i < int(Image3.size()); ++i) {
        Image3[i] = new TileImage(client, pictureName);
        Image3[i]->setObjectName(QStringLiteral("Image3(%1)").arg(i));
        Image3[i]->setGeometry(place(240 + 480 * i, 3720, 360, 312));
        // The loop number is cast straight to a Picture, so the order of that enum and the size of
        // Image3 have to agree.
        Image3[i]->setPicture(Picture(i));
        Image3[i]->hide();
    }
    for (int index = 0; index < CellCount; ++index) {
        // The index is captured by value, because the function is called long after the loop,
        // whenever a reader asks for the cell's name.
        Image1[index] = new TileImage(client, [index](Picture picture) { return cellName(index, picture); });
        Image1[index]->setObjectName(QStringLiteral("Image1(%1)").arg(index));
        Image1[index]->setGeometry(cellPlace(index));
        // Cells stay hidden until drawCell() shows them, so a failed first load leaves none of
        // them visible.
        Image1[index]->hide();
        connect(Image1[index], &TileImage::clicked, this, [this, index] { Image1_Click(index); });
    }
}

void Form1::buildPad(QWidget *client)
{
    // Created before the arrow buttons so that it lies under them.
    Shape2 = new Shape(client, Shape::FilledCircle, QColor(255, 255, 128));
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setAccessibleName(QStringLiteral("方向鍵踏墊"));
    Shape2->setGeometry(place(5640, 240, 1092, 1100));

    const auto arrow = [this, client](const char *name, const QString &caption, Direction direction,
                                      QRect where) {
        // The painter keeps its own copy of the direction. The references captured by the outer
        // lambda are not needed once the button is built.
        auto *button =
            new PictureButton(client, [direction](QPainter &painter, bool down, const QRectF &area) {
                paintArrow(painter, direction, down, area);
            });
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(caption);
        button->setGeometry(where);
        // Sends key presses on a focused arrow through eventFilter() first, so that the number pad
        // moves the cart from there as well.
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, direction] { directionCommand(direction); });
        return button;
    };
    UpBut = arrow("UpBut", QStringLiteral("上"), Up, place(6000, 240, 372, 372));
    LeftBut = arrow("LeftBut", QStringLiteral("左"), Left, place(5640, 600, 372, 372));
    RightBut = arrow("RightBut", QStringLiteral("右"), Right, place(6360, 600, 372, 372));
    DownBut = arrow("DownBut", QStringLiteral("下"), Down, place(6000, 960, 372, 372));

    const auto words = [client](const char *name, const QString &text, QRect where) {
        auto *button = new PictureButton(client, [text](QPainter &painter, bool down, const QRectF &area) {
            paintWordPad(painter, text, down, area);
        });
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(text);
        button->setGeometry(where);
        return button;
    };
    backward = words("backward", QStringLiteral("倒退一步"), place(5760, 2280, 852, 612));
    restore = words("restore", QStringLiteral("本關重來"), place(5760, 3000, 852, 612));
    connect(backward, &QAbstractButton::clicked, this, &Form1::undoCommand);
    connect(restore, &QAbstractButton::clicked, this, &Form1::restartLevel);

    // Each call puts its second widget directly after its first, so the calls have to follow the
    // chain from backward to LeftBut. In another order a later call could pull a link apart.
    setTabOrder(backward, restore);
    setTabOrder(restore, DownBut);
    setTabOrder(DownBut, UpBut);
    setTabOrder(UpBut, RightBut);
    setTabOrder(RightBut, LeftBut);
    backward->setFocus();
}

void Form1::buildCounters(QWidget *client)
{
    const auto counter = [client](const char *name, const QString &text, const QColor &color, QRect where) {
        auto *label = new LcdLabel(text, client);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(where);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setFont(designFont(QStringLiteral("VoyLCD"), 9, true));
        // LcdLabel paints with the WindowText colour, so the digit colour set here reaches its own
        // drawing.
        setColors(label, Qt::black, color);
        return label;
    };
    StepLabel = counter("StepLabel", QStringLiteral("000"), QColor(255, 0, 0), place(5760, 1680, 372, 252));
    GoalLabel = counter("GoalLabel", QStringLiteral("0/0"), QColor(192, 192, 0), place(6120, 1680, 492, 252));
    // Set as descriptions, not as names: a label's name for a reader is its text, and a fixed name
    // would hide the changing count.
    StepLabel->setAccessibleDescription(QStringLiteral("步數"));
    GoalLabel->setAccessibleDescription(QStringLiteral("已推到定點的箱子 / 定點"));
}

void Form1::buildMenus()
{
    const auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys,
                             void (Form1::*command)()) {
        // The action calls the member function on this window, so each command passed in has to be
        // a member without parameters. The menu owns the action.
        QAction *action = menu->addAction(caption, this, command);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        return action;
    };
    FileMnu = menuBar()->addMenu(QStringLiteral("迷宮[&F]"));
    FileMnu->setObjectName(QStringLiteral("FileMnu"));
    item(FileMnu, "PreMnu", QStringLiteral("上一關"), QKeySequence(Qt::CTRL | Qt::Key_P),
         &Form1::previousLevel);
    item(FileMnu, "NextMnu", QStringLiteral("下一關"), QKeySequence(Qt::CTRL | Qt::Key_N), &Form1::NextLevel);
    item(FileMnu, "mnuRestore", QStringLiteral("本關重來"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
         &Form1::restartLevel);
    item(FileMnu, "GotoMnu", QStringLiteral("到..."), QKeySequence(Qt::CTRL | Qt::Key_G), &Form1::gotoLevel);
    FileMnu->addSeparator()->setObjectName(QStringLiteral("mnuBrk"));
    FileMnu->addAction(QStringLiteral("結束"), this, [this] { ending.endProgram(); })
        ->setObjectName(QStringLiteral("EndMnu"));

    HelpMnu = menuBar()->addMenu(QStringLiteral("說明[&H]"));
    HelpMnu->setObjectName(QStringLiteral("HelpMnu"));
    HelpMnu->addAction(QStringLiteral("規則.."), this, &Form1::showRules)
        ->setObjectName(QStringLiteral("RuleMnu"));
    HelpMnu->addSeparator()->setObjectName(QStringLiteral("Brk2Mnu"));
    HelpMnu->addAction(QStringLiteral("About.."), this, &Form1::showAbout)
        ->setObjectName(QStringLiteral("AboutMnu"));
}

bool Form1::stopped() const
{
    return ending.isEnding();
}

void Form1::setCaption(qint16 level)
{
    // Takes the level as a parameter instead of reading it from the rules, because LoadLevel()
    // sets the caption before the rules hold the new level.
    setWindowTitle(QStringLiteral("Kellisto(第") + common::paddedNumber(level) + QStringLiteral("關)"));
}

void Form1::setGoalLabel()
{
    const State &state = rules.state();
    showCounter(GoalLabel, common::paddedNumber(state.CoveredCount) + QLatin1Char('/') +
                               common::paddedNumber(state.GoalCount));
}

void Form1::setStepLabel()
{
    showCounter(StepLabel, common::paddedNumber(rules.state().StepCount));
}

void Form1::drawCell(int index)
{
    const CellImage &image = rules.state().Image1[index];
    // The picture is set before the cell is shown, so a cell that appears does not flash its old
    // picture.
    Image1[index]->setPicture(image.picture);
    Image1[index]->setVisible(image.shown);
}

void Form1::LoadLevel(qint16 level)
{
    // Counts attempts, failed ones too. CheckLevelDone() compares the count to learn whether a
    // load was started while its message was up.
    ++loadCount;
    // Names the requested level already, so the caption matches the message if the load fails; it
    // is set back at the end.
    setCaption(level);
    const std::unique_ptr<LineSource> lines = levelFile.open();
    // A file that cannot be read holds no level: the board stays, as for a level that is missing.
    ListLines noLines{QStringList()};
    if (rules.LoadLevel(level, lines ? *lines : noLines) == LoadResult::Loaded) {
        for (int index = 0; index < CellCount; ++index)
            drawCell(index);
        setGoalLabel();
        setStepLabel();
        return;
    }
    // The message handles events while it is up, so the window can be destroyed before it returns.
    // The pointer then turns null and has to be tested before stopped(), which reads a member.
    const QPointer<Form1> self(this);
    if (lines)
        dialogs.message(this, QStringLiteral("找不到關卡"), QStringLiteral("Kellisto"));
    else
        dialogs.message(this, QStringLiteral("無法開啟關卡檔 map.dat"), QStringLiteral("Kellisto"),
                        MessageIcon::Exclamation);
    if (!self || stopped())
        return;
    setCaption(rules.state().Level); // the caption names the level still on the board
}

void Form1::NextLevel()
{
    // Past this test there is a next level number to ask for. On the last level the board stays as
    // it is after the message.
    if (rules.state().Level >= LastLevel) {
        dialogs.message(this, QStringLiteral("已經到最後一關"), QStringLiteral("訊息"),
                        MessageIcon::Exclamation);
        return;
    }
    LoadLevel(qint16(rules.state().Level + 1));
}

void Form1::CheckLevelDone()
{
    if (!rules.allGoalsCovered())
        return;
    const QPointer<Form1> self(this);
    // If the count is 4 when the level is completed and the player starts another load while the
    // message is up, it becomes 5, and the jump to the next level is dropped.
    const quint64 completedLoad = loadCount;
    dialogs.message(this, QStringLiteral("恭喜你成功了, 跳到下一關"), QStringLiteral("Great"),
                    MessageIcon::Exclamation);
    if (!self || stopped() || loadCount != completedLoad) // a level loaded meanwhile is not the one done
        return;
    // Has to come before NextLevel(): a load fills the counts anew, and a reset after it would hit
    // those of the new level.
    rules.clearCoveredCount();
    NextLevel();
}

void Form1::showOutcome(const Outcome &outcome)
{
    // Only the cells the move touched are redrawn; a full redraw happens only in LoadLevel().
    for (const int index : outcome.changedCells)
        drawCell(index);
    if (outcome.goalLabelSet)
        setGoalLabel();
    // A blocked move leaves the step count as it was. Each other kind, an undo included, refreshes
    // the label.
    if (outcome.kind != MoveKind::Blocked)
        setStepLabel();
}

void Form1::directionCommand(Direction movedir)
{
    if (!rules.hasLevel()) // map.dat could not be read: there is nothing to move yet
        return;
    // The move is drawn before the check, so the last crate already stands on its goal when the
    // message appears. The check can outlive the window, so nothing may follow it here.
    showOutcome(rules.move(movedir));
    CheckLevelDone();
}

void Form1::undoCommand()
{
    // Unlike a move, an undo is not followed by the check for a completed level.
    showOutcome(rules.UndoLastMove());
}

void Form1::HandleKey(int keycode)
{
    // The codes are virtual key codes, in which the number pad digits follow each other from
    // Numpad0. The 5 moves down just as the 2 does, and other keys are ignored.
    switch (keycode) {
    case common::vk::Backspace:
        undoCommand();
        break;
    case common::vk::Numpad0 + 8:
        directionCommand(Up);
        break;
    case common::vk::Numpad0 + 2:
    case common::vk::Numpad0 + 5:
        directionCommand(Down);
        break;
    case common::vk::Numpad0 + 4:
        directionCommand(Left);
        break;
    case common::vk::Numpad0 + 6:
        directionCommand(Right);
        break;
    default:
        break;
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        (watched == UpBut || watched == DownBut || watched == LeftBut || watched == RightBut)) {
        // A key can complete the level and open its message, during which the window and this
        // button may be destroyed. Only this local pointer is read afterwards.
        const QPointer<QObject> alive(watched);
        HandleKey(common::virtualKeyCode(*static_cast<QKeyEvent *>(event)));
        return !alive; // the key goes on to the button, unless the button went away meanwhile
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::Image1_Click(int Index)
{
    const int column = Index % Columns;
    const int row = Index / Columns;
    const qint16 code = rules.cell(column, row);
    // Only a crate reacts to a click, on a goal or off it; floor, walls and the cart do nothing.
    if (code != Box && code != BoxOnGoal)
        return;
    const State &state = rules.state();
    // The crate has to be directly beside the cart, and rows count downwards. With the cart at
    // column 4, row 3, a click on column 4, row 4 moves down and one on column 5, row 3 moves
    // right. A diagonal or distant crate matches no branch.
    if (column == state.CartX && row == state.CartY + 1)
        directionCommand(Down);
    else if (column == state.CartX && row == state.CartY - 1)
        directionCommand(Up);
    else if (row == state.CartY && column == state.CartX + 1)
        directionCommand(Right);
    else if (row == state.CartY && column == state.CartX - 1)
        directionCommand(Left);
}

void Form1::previousLevel()
{
    // On the first level the command does nothing and shows no message, unlike NextLevel() at the
    // other end.
    if (rules.state().Level > FirstLevel)
        LoadLevel(qint16(rules.state().Level - 1));
}

void Form1::restartLevel()
{
    // Goes through a full load, so the level file is opened again and the load counter rises.
    LoadLevel(rules.state().Level);
}

void Form1::gotoLevel()
{
    const QPointer<Form1> self(this);
    const QString answer =
        dialogs.input(this, QStringLiteral("請問要到哪一關(1-9)?"), QStringLiteral("到(Goto)"));
    // A cancelled box and an empty answer both end here without a message.
    if (!self || stopped() || answer.isEmpty())
        return;
    // Zero stands for an answer that names no level, so the value serves as the condition too.
    if (const int level = levelFromAnswer(answer))
        LoadLevel(qint16(level));
    else
        dialogs.message(this, QStringLiteral("抱歉,沒有這一關"), QStringLiteral("Error"),
                        MessageIcon::Exclamation);
}

// The dialogs live on the heap: a window destroyed while one is up deletes it as its child.
void Form1::showRules()
{
    const QPointer<Rule> dialog = new Rule(this);
    dialog->exec();
    // If the window was destroyed during exec(), the dialog went with it and the pointer is null,
    // which delete accepts. No member is used after exec().
    delete dialog.data();
}

void Form1::showAbout()
{
    const QPointer<AboutBox> dialog = new AboutBox(this);
    dialog->exec();
    delete dialog.data();
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A close that arrives while the program is already ending is only accepted, so the ending is
    // not started a second time.
    if (!ending.isEnding())
        ending.endProgram(); // closing the main window ends the program, dialogs and all
}

} // namespace kellisto
