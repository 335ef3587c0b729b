// Layout and wiring of the main window. Positions are the design's twips at 15 to the pixel.
#include "form1.h"

#include "artwork.h"
#include "cellimage.h"
#include "frmabout.h"
#include "palette.h"

#include "common/clock.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using common::ChineseBig5Charset;
using common::designFont;
using common::twipsRect;

namespace memory {

// The game receives this window as its board while the label and cell pointers are still null, and
// the view methods use them unchecked. So the widgets are built first and the game is started
// last.
Form1::Form1(common::RandomSource &random, const common::Clock &clock, common::Ending &ending,
             common::Dialogs &dialogs, SystemAccess &system, QWidget *parent)
    : QMainWindow(parent), clock(clock), ending(ending), dialogs(dialogs), system(system),
      rules(*this, random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zembrik"));
    setWindowIcon(eyeIcon());
    // Must come before buildBoard, which names the cells from this array: a 0 would count as face
    // 0 and be announced as a card already showing.
    faceAt.fill(-1);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAccessibleName(QStringLiteral("牌桌"));
    paintFormColours(client);
    setCentralWidget(client);
    buildBoard(client);
    buildMenu();
    // The client area is 419 by 366 pixels (6285 / 15 and 5490 / 15). The menu bar takes its
    // height out of the window, so that is added, and the menus must be filled before their size
    // hint is read.
    resize(common::twipsSize(6285, 5490) + QSize(0, menuBar()->sizeHint().height()));

    rules.Start();
}

// Dialogs that are still open when the window goes away go with it.
Form1::~Form1()
{
    // The dialogs have no parent, so Qt would not delete them with the window. frmOver also refers
    // to overPhases, a member that outlives this body but not the window. A dialog already deleted
    // has left its pointer null, which delete ignores.
    delete frmOver.data();
    delete frmAbout.data();
}

void Form1::buildBoard(QWidget *client)
{
    const QFont counterFont = designFont(QStringLiteral("新細明體"), 12, true, ChineseBig5Charset);
    Label1 = new QLabel(QStringLiteral("次數："), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(counterFont);
    Label1->move(twipsRect(2520, 240, 780, 240).topLeft());
    Label1->adjustSize(); // sized to its text
    Label2 = new QLabel(QStringLiteral("0"), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(counterFont);
    Label2->setGeometry(twipsRect(3360, 240, 975, 240));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int k = 0; k < CardCount; ++k) {
        const int column = k % ColumnCount;
        const int row = k / ColumnCount;
        Image2[k] = new CellImage(client);
        Image2[k]->setObjectName(QStringLiteral("Image2(%1)").arg(k));
        // Cells repeat every 72 pixels and are 65 wide, leaving a gap of 7. In column 1 the frame
        // starts at 1560 twips, pixel 104, and its face at 1800, pixel 120.
        Image2[k]->setGeometry(twipsRect(480 + 1080 * column, 840 + 1080 * row, 975, 975));
        Image2[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        Image2[k]->setLineWidth(1);
        Image1[k] = new CellImage(client);
        Image1[k]->setObjectName(QStringLiteral("Image1(%1)").arg(k));
        Image1[k]->setGeometry(twipsRect(720 + 1080 * column, 1080 + 1080 * row, 540, 540));
        Image1[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The face is a sibling lying over the frame, so a click reaches one of the two; both pass
        // on the same index.
        for (CellImage *image : {Image2[k], Image1[k]})
            connect(image, &CellImage::clicked, this, [this, k] { Image1_Click(k); });
        nameCell(k);
    }

    for (int k = 0; k < FaceCount; ++k) {
        Picture1[k] = new QLabel(client);
        Picture1[k]->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        // Five holders to a column, starting at pixel 440, right of the 419 pixel client area.
        // Holder 7 goes to column 1, row 2.
        Picture1[k]->setGeometry(twipsRect(6600 + 480 * (k / 5), 600 + 480 * (k % 5), 480, 480));
        Picture1[k]->setAccessibleName(faceName(k));
        Picture1[k]->hide();
    }
}

void Form1::buildMenu()
{
    gameMenu = menuBar()->addMenu(QStringLiteral("遊戲(&G)"));
    gameMenu->setObjectName(QStringLiteral("game"));
    newItem = gameMenu->addAction(QStringLiteral("新遊戲(&N)"), this, [this] { rules.Deal(); });
    newItem->setObjectName(QStringLiteral("new"));
    newItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    exitItem = gameMenu->addAction(QStringLiteral("離開遊戲(&E)"), this, [this] { ending.endProgram(); });
    exitItem->setObjectName(QStringLiteral("exit"));
    exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    helpMenu = menuBar()->addMenu(QStringLiteral("說明(&H)"));
    helpMenu->setObjectName(QStringLiteral("help"));
    aboutItem = helpMenu->addAction(QStringLiteral("關於(&A)"), this, &Form1::showAbout);
    aboutItem->setObjectName(QStringLiteral("about"));
    aboutItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

// Closing the main window leaves the dialogs open: the program ends when its last window closes.
void Form1::closeEvent(QCloseEvent *event)
{
    closed = true;
    event->accept();
}

void Form1::Image1_Click(int Index)
{
    // Events still arrive while pause() waits, so a click can come after the window was closed or
    // the program began to end; the game must not see it.
    if (closed || ending.isEnding())
        return;
    rules.CellClicked(Index);
}

void Form1::showAbout()
{
    // The pointer turns null when the closed dialog deletes itself, so the next call makes a new
    // one.
    if (frmAbout)
        return; // the open one stays as it is
    frmAbout = new FrmAbout(system, dialogs);
    frmAbout->setAttribute(Qt::WA_DeleteOnClose);
    frmAbout->show();
}

// A screen reader hears where a cell is and, once its card is face up, which face it shows.
void Form1::nameCell(int position)
{
    const QString place =
        QStringLiteral("第 %1 列第 %2 格，").arg(position / ColumnCount + 1).arg(position % ColumnCount + 1);
    // isVisibleTo asks whether the face would show with its window, so the answer is right even
    // before the window is on screen.
    const bool faceUp = faceAt[position] >= 0 && Image1[position]->isVisibleTo(this);
    const QString name = place + (faceUp ? faceName(faceAt[position]) : QStringLiteral("蓋著"));
    Image2[position]->setAccessibleName(name);
    Image1[position]->setAccessibleName(name);
}

void Form1::showFace(int position, bool visible)
{
    // Visibility is set first because nameCell reads it.
    Image1[position]->setVisible(visible);
    nameCell(position);
}

void Form1::setFacePicture(int position, int face)
{
    // A holder gets its picture at the first deal that uses it: no face shows before a game starts.
    QLabel *holder = Picture1[face];
    // Later deals reuse the picture drawn here, at the pixel ratio of that first use.
    if (holder->pixmap().isNull())
        holder->setPixmap(facePicture(face, devicePixelRatioF()));
    Image1[position]->setPixmap(holder->pixmap());
    faceAt[position] = face;
    nameCell(position);
}

void Form1::showTries(const QString &text)
{
    Label2->setText(text);
}

void Form1::showCaption(const QString &caption)
{
    setWindowTitle(caption);
}

// A win while an earlier game-over dialog is still open brings that one forward with the new score.
void Form1::openGameOver()
{
    if (!frmOver) {
        frmOver = new FrmOver(overPhases);
        frmOver->setAttribute(Qt::WA_DeleteOnClose);
    }
    frmOver->show();
    frmOver->raise();
    setWindowTitle(QStringLiteral("遊戲過關"));
    // The score is whatever showTries last wrote, so the final count must be shown before this
    // call.
    frmOver->showScore(Label2->text());
}

bool Form1::pause(double seconds)
{
    const QPointer<Form1> self(this);
    const common::WaitResult result = common::TimedWait(clock, ending).wait(seconds, this);
    // The window may be deleted during the wait, so self is tested before the member closed is
    // read. False tells the caller that the pause was cut short or the window is closed or gone.
    return self && result == common::WaitResult::Elapsed && !closed;
}

} // namespace memory
