// Layout and wiring of the main window, the board drawn from the game's state, and the keyboard's card
// cursor. Places and sizes are in twips, 15 to the pixel at scale 1.
#include "memory/mainwindow.h"

#include "memory/aboutdialog.h"
#include "memory/artwork.h"
#include "memory/buildsettings.h"
#include "memory/palette.h"

#include "common/clicklabel.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/numbertext.h"
#include "common/screenfit.h"
#include "common/twips.h"
#include "common/windowicon.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

using common::ChineseBig5Charset;
using common::ClickLabel;
using common::twipsRect;
using common::windowsFont;

namespace memory {

namespace {

inline constexpr int RowCount = CardCount / ColumnCount;

// The cursor's ring, laid over one cell: a black and a white band in the gap between the cell's frame
// and its face, so it shows on the grey board whichever face is up, and clicks go through it.
class CursorMark : public QWidget {
public:
    explicit CursorMark(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("cursorMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(MainWindow::tr("選牌框")); // the card it marks is what the reader hears
        hide();
    }

protected:
    static QPainterPath ring(const QRect &outside, const QRect &inside)
    {
        QPainterPath path;
        path.addRect(outside);
        path.addRect(inside); // the odd-even fill leaves the inside open
        return path;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect outer = rect().adjusted(3, 3, -3, -3);
        const QRect middle = outer.adjusted(2, 2, -2, -2);
        painter.fillPath(ring(outer, middle), Qt::black);
        painter.fillPath(ring(middle, middle.adjusted(2, 2, -2, -2)), Qt::white);
    }
};

// What a player hears for each face, in the order of the pictures.
QString faceName(int face)
{
    static const std::array<const char *, FaceCount> names{
        QT_TRANSLATE_NOOP("memory::MainWindow", "笑臉"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "白雲"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "地球"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "房子和紅色汽車"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "閃電"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "聖誕樹"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "客機"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "一道雲"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "雪花"),
        QT_TRANSLATE_NOOP("memory::MainWindow", "紫紅色汽車"),
    };
    return MainWindow::tr(names.at(static_cast<std::size_t>(face)));
}

} // namespace

MainWindow::MainWindow(common::RandomSource &random, common::Timer &timer, common::Ending &ending,
                       common::Dialogs &dialogs, SystemAccess &system, QWidget *parent)
    : QMainWindow(parent), ending(ending), dialogs(dialogs), system(system), rules(*this, random, timer)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(programTitle());
    setWindowIcon(common::windowIcon());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAccessibleName(tr("牌桌"));
    client->setFocusPolicy(Qt::StrongFocus); // by Tab and by a click on any card
    client->installEventFilter(this);
    board = client;
    paintWindowColours(client);
    const QSize boardSize = common::twipsSize(6285, 5490);
    boardView = new common::ScrollingClient(client, boardSize, this);
    setCentralWidget(boardView);
    buildBoard(client);
    buildMenu();
    resize(boardSize + QSize(0, menuBar()->sizeHint().height()));
    common::keepOnScreen(this);
}

// Dialogs that are still open when the window goes away go with it.
MainWindow::~MainWindow()
{
    delete gameOverWindow.data();
    delete aboutWindow.data();
}

void MainWindow::buildBoard(QWidget *client)
{
    const QFont counterFont = windowsFont(QStringLiteral("新細明體"), 12, true, ChineseBig5Charset);
    triesCaption = new QLabel(tr("次數："), client);
    triesCaption->setObjectName(QStringLiteral("Label1"));
    triesCaption->setFont(counterFont);
    triesCaption->move(twipsRect(2520, 240, 780, 240).topLeft());
    triesCaption->adjustSize(); // sized to its text
    triesLabel = new QLabel(QStringLiteral("0"), client);
    triesLabel->setObjectName(QStringLiteral("Label2"));
    triesLabel->setFont(counterFont);
    triesLabel->setGeometry(twipsRect(3360, 240, 975, 240));
    triesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int k = 0; k < CardCount; ++k) {
        const int column = k % ColumnCount;
        const int row = k / ColumnCount;
        cellFrames[k] = new ClickLabel(client, ClickLabel::ReadAs::Picture);
        cellFrames[k]->setObjectName(QStringLiteral("Image2(%1)").arg(k));
        cellFrames[k]->setGeometry(twipsRect(480 + 1080 * column, 840 + 1080 * row, 975, 975));
        cellFrames[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        cellFrames[k]->setLineWidth(1);
        cardFaces[k] = new ClickLabel(client, ClickLabel::ReadAs::Picture);
        cardFaces[k]->setObjectName(QStringLiteral("Image1(%1)").arg(k));
        cardFaces[k]->setGeometry(twipsRect(720 + 1080 * column, 1080 + 1080 * row, 540, 540));
        cardFaces[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        for (ClickLabel *image : {cellFrames[k], cardFaces[k]}) {
            connect(image, &ClickLabel::clicked, this, [this, k] { rules.clickCell(k); });
            image->installEventFilter(this); // a press here hides the cursor
        }
        nameCell(k);
    }

    for (int k = 0; k < FaceCount; ++k) {
        faceHolders[k] = new QLabel(client);
        faceHolders[k]->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        faceHolders[k]->setGeometry(twipsRect(6600 + 480 * (k / 5), 600 + 480 * (k % 5), 480, 480));
        faceHolders[k]->setAccessibleName(faceName(k));
        faceHolders[k]->hide();
    }

    cursorMark = new CursorMark(client);
    cursorMark->setGeometry(cellFrames[cursor]->geometry());
}

void MainWindow::buildMenu()
{
    gameMenu = menuBar()->addMenu(tr("遊戲(&G)"));
    gameMenu->setObjectName(QStringLiteral("game"));
    newGameAction = gameMenu->addAction(tr("新遊戲(&N)"), this, &MainWindow::newDeal);
    newGameAction->setObjectName(QStringLiteral("new"));
    newGameAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    exitAction = gameMenu->addAction(tr("離開遊戲(&E)"), this, [this] { ending.endProgram(); });
    exitAction->setObjectName(QStringLiteral("exit"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    helpMenu = menuBar()->addMenu(tr("說明(&H)"));
    helpMenu->setObjectName(QStringLiteral("help"));
    aboutAction = helpMenu->addAction(tr("關於(&A)"), this, &MainWindow::showAbout);
    aboutAction->setObjectName(QStringLiteral("about"));
    aboutAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

// Closing the main window leaves the dialogs open: the program ends when its last window closes. The
// game ends with the window, so that a pause under way never turns its pair back on a closed board.
void MainWindow::closeEvent(QCloseEvent *event)
{
    rules.end();
    event->accept();
}

void MainWindow::newDeal()
{
    moveCursor(0);
    rules.deal();
}

bool MainWindow::cursorShown() const
{
    return cursorMark->isVisibleTo(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        // The board paints before its cards: a face drawn for another pixel ratio (the window moved to
        // another screen, or the screen's scale changed) is drawn again for this one first.
        if (watched == board && rules.state().dealt &&
            cardFaces[0]->pixmap().devicePixelRatio() != devicePixelRatioF())
            drawFacePictures();
        break;
    case QEvent::MouseButtonPress:
        cursorMark->hide(); // a mouse player sees the board as it always was
        break;
    case QEvent::FocusIn:
        if (watched == board) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                announceCursor();
        }
        break;
    case QEvent::KeyPress:
        if (watched == board) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && boardKey(key->key()))
                return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Arrows move the cursor and stop at the board's edges; Space and Return turn the card under it as a
// click does. Any of them shows the cursor.
bool MainWindow::boardKey(int key)
{
    const int row = cursor / ColumnCount;
    const int column = cursor % ColumnCount;
    switch (key) {
    case Qt::Key_Left:
        moveCursor(row * ColumnCount + qMax(column - 1, 0));
        break;
    case Qt::Key_Right:
        moveCursor(row * ColumnCount + qMin(column + 1, ColumnCount - 1));
        break;
    case Qt::Key_Up:
        moveCursor(qMax(row - 1, 0) * ColumnCount + column);
        break;
    case Qt::Key_Down:
        moveCursor(qMin(row + 1, RowCount - 1) * ColumnCount + column);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cursorMark->show();
        rules.clickCell(cursor);
        return true;
    default:
        return false;
    }
    cursorMark->show();
    announceCursor();
    return true;
}

void MainWindow::moveCursor(int position)
{
    cursor = position;
    cursorMark->setGeometry(cellFrames[cursor]->geometry());
    cursorMark->raise();
    boardView->ensureWidgetVisible(cellFrames[cursor], 0, 0);
}

// A screen reader follows the cursor: the card under it is read as if it had the focus.
void MainWindow::announceCursor()
{
    QAccessibleEvent event(cellFrames[cursor], QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void MainWindow::showAbout()
{
    if (aboutWindow)
        return; // the open one stays as it is
    aboutWindow = new AboutDialog(system, dialogs);
    aboutWindow->setAttribute(Qt::WA_DeleteOnClose);
    aboutWindow->show();
}

// A screen reader hears where a cell is and, once its card is face up, which face it shows.
void MainWindow::nameCell(int position)
{
    const State &state = rules.state();
    const bool faceUp = state.dealt && state.cardOpen[position];
    const QString shown = faceUp ? faceName(MemoryGame::faceOf(state.cardValues[position])) : tr("蓋著");
    //: %1 the row, %2 the column, %3 the face shown or that the card is face down
    const QString name =
        tr("第 %1 列第 %2 格，%3").arg(position / ColumnCount + 1).arg(position % ColumnCount + 1).arg(shown);
    cellFrames[position]->setAccessibleName(name);
    cardFaces[position]->setAccessibleName(name);
}

void MainWindow::drawFacePictures()
{
    const State &state = rules.state();
    for (int p = 0; p < CardCount; ++p)
        cardFaces[p]->setPixmap(facePixmap(MemoryGame::faceOf(state.cardValues[p])));
}

// A holder gets its picture at the first deal that uses it, so no face is drawn before a game starts,
// and a new one when the window's pixel ratio is no longer the one it was drawn at.
QPixmap MainWindow::facePixmap(int face)
{
    QLabel *holder = faceHolders[face];
    if (holder->pixmap().isNull() || holder->pixmap().devicePixelRatio() != devicePixelRatioF())
        holder->setPixmap(facePicture(face, devicePixelRatioF()));
    return holder->pixmap();
}

// A new deal: every card face down with its face ready, and the counter back to 0.
void MainWindow::dealt()
{
    const State &state = rules.state();
    for (int p = 0; p < CardCount; ++p)
        cardTurned(p, state.cardOpen[p]);
    drawFacePictures();
    triesCounted(state.tryCount);
    setWindowTitle(tr("遊戲進行中"));
}

void MainWindow::cardTurned(int position, bool faceUp)
{
    cardFaces[position]->setVisible(faceUp);
    nameCell(position);
}

void MainWindow::triesCounted(int tries)
{
    triesLabel->setText(common::plainNumber(tries));
}

// A win while an earlier game-over dialog is still open brings that one forward with the new score.
void MainWindow::gameWon(int tries)
{
    if (!gameOverWindow) {
        gameOverWindow = new GameOverDialog(smileyPhases);
        gameOverWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    gameOverWindow->show();
    gameOverWindow->raise();
    setWindowTitle(tr("遊戲過關"));
    gameOverWindow->showScore(tries);
}

} // namespace memory
