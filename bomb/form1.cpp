// Layout and wiring of the window. Control positions are the design's twips at 15 to the pixel; the
// field and the mine picture are placed in client pixels.
#include "form1.h"

#include "beeper.h"
#include "clicklabel.h"
#include "fieldaccessible.h"
#include "icon.h"
#include "minepicture.h"

#include "common/dialogs.h"
#include "common/ending.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using common::designFont;
using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;
using common::twipsRect;

namespace bomb {

namespace {

// The same green as the surface's background, so the edge of the image does not show where the
// window is larger.
const QColor DarkGreen(0, 128, 0);
const QColor LightYellow(255, 255, 128);

// A label paints no background unless told to, so the window colour set here shows only with the
// fill switched on.
void colourLabel(QLabel *label, const QColor &background)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

// Side buttons and the like become NoButton; they are still passed on to the minefield, not
// dropped here.
int designButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        break;
    }
    return NoButton;
}

} // namespace

// Keeps references to the window and its surface, so both must outlive this widget.
FieldArea::FieldArea(Form1 &form, const FieldSurface &surface) : QWidget(&form), form(form), surface(surface)
{
    setObjectName(QStringLiteral("client"));
    // Before anything asks for this widget's accessible interface, which is then kept.
    static const bool cellsReadable = (QAccessible::installFactory(fieldAccessible), true);
    Q_UNUSED(cellsReadable);
    setAccessibleName(QStringLiteral("雷區"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, DarkGreen);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    // Fills the part of a large window that lies beyond the surface image.
    setAutoFillBackground(true);
}

// Nothing is drawn into the image here: a repaint copies what is already there, clipped to the
// part that needs it. The image carries its own pixel ratio, so (0, 0) and its size are in logical
// pixels.
void FieldArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPointF(0, 0), surface.image());
}

void FieldArea::mousePressEvent(QMouseEvent *event)
{
    form.fieldPressed(event->button(), event->position());
}

// The minefield takes this window as its view and calls back into it, so the controls are built
// before Load() at the end. The dialogs, beeper and ending are held by reference and must outlive
// the window.
Form1::Form1(common::Dialogs &dialogs, common::RandomSource &random, Beeper &beeper, common::Ending &ending,
             QWidget *parent)
    : QMainWindow(parent), dialogs(dialogs), beeper(beeper), ending(ending), drawing(devicePixelRatioF()),
      minefield(*this, random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Drevanto"));
    setWindowIcon(dynamiteIcon());
    drawing.setFont(font());

    client = new FieldArea(*this, drawing);
    setCentralWidget(client);
    buildControls(client);
    buildMenu();
    // The design's 4680 by 3210 twips are 312 by 214 pixels of client area. The menu bar takes its
    // height from the window, so that is added.
    resize(common::twipsSize(4680, 3210) + QSize(0, menuBar()->sizeHint().height()));

    minefield.Load();
}

// The client area reads the field and the drawing through references, and Qt would delete it only
// after they are gone: it goes first, so a paint or a screen reader's question during the teardown
// never reads a destroyed field.
Form1::~Form1()
{
    // Deleting a child also takes it out of its parent's list, so Qt does not delete it a second
    // time.
    delete client;
}

// The widgets are children of the client area, which owns them and gives them its coordinates,
// below the menu bar. Their clicks go straight to the minefield, and it answers through the show
// and draw methods further down.
void Form1::buildControls(QWidget *client)
{
    Command1 = new QPushButton(QStringLiteral(" PLAY"), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    // At 15 twips to the pixel this is a button of 49 by 25 pixels at (8, 8).
    Command1->setGeometry(twipsRect(120, 120, 735, 375));
    Command1->setFont(designFont(QStringLiteral("新細明體"), 9, true, common::ChineseBig5Charset));
    connect(Command1, &QPushButton::clicked, this, [this] { minefield.PlayClick(); });

    const QFont counterFont = designFont(QStringLiteral("新細明體"), 9.75, true, common::ChineseBig5Charset);
    Label2 = new QLabel(QStringLiteral("open"), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(1080, 120, 375, 255));
    colourLabel(Label2, DarkGreen);

    // A counter takes left presses for itself. It leaves other buttons unaccepted, so Qt hands
    // those on to the client area, where they count as presses on the field.
    Label1 = new ClickLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(1560, 120, 495, 255));
    Label1->setAccessibleName(QStringLiteral("已開格數"));
    connect(Label1, &ClickLabel::clicked, this, [this] { minefield.OpenCountClick(); });

    Label3 = new QLabel(QStringLiteral("time"), client);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsRect(2280, 120, 375, 255));
    colourLabel(Label3, DarkGreen);

    Label4 = new ClickLabel(client);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(twipsRect(2640, 120, 495, 255));
    Label4->setAccessibleName(QStringLiteral("秒數"));
    connect(Label4, &ClickLabel::clicked, this, [this] { minefield.SecondsClick(); });

    for (ClickLabel *counter : {Label1, Label4}) {
        colourLabel(counter, LightYellow);
        counter->setFont(counterFont);
        counter->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    Picture1 = new QLabel(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A place holder of 17 by 17 pixels; showMinePicture sets the real size and place.
    Picture1->setGeometry(twipsRect(4200, 240, 255, 255));
    Picture1->setAccessibleName(QStringLiteral("地雷"));
    // Without an explicit hide, the picture would come up together with the window.
    Picture1->hide();

    // Set up but not started; startClock() and stopClock() run it for the minefield.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { minefield.TimerTick(); });
}

// The three levels go to the minefield and the last entry ends the program; the window keeps no
// note of the level itself.
void Form1::buildMenu()
{
    mnugame = menuBar()->addMenu(QStringLiteral("遊戲"));
    mnugame->setObjectName(QStringLiteral("mnugame"));
    mnuBegin =
        mnugame->addAction(QStringLiteral("初學"), this, [this] { minefield.ChooseLevel(Level::Begin); });
    mnuBegin->setObjectName(QStringLiteral("mnuBegin"));
    mnuPratice =
        mnugame->addAction(QStringLiteral("中階"), this, [this] { minefield.ChooseLevel(Level::Pratice); });
    mnuPratice->setObjectName(QStringLiteral("mnuPratice"));
    mnuExpert =
        mnugame->addAction(QStringLiteral("高階"), this, [this] { minefield.ChooseLevel(Level::Expert); });
    mnuExpert->setObjectName(QStringLiteral("mnuExpert"));
    mnuover = mnugame->addAction(QStringLiteral("結束"), this, [this] { ending.endProgram(); });
    mnuover->setObjectName(QStringLiteral("mnuover"));

    mnutext = menuBar()->addMenu(QStringLiteral("說明"));
    mnutext->setObjectName(QStringLiteral("mnutext"));
    mnuabout = mnutext->addAction(QStringLiteral("關於..."), this, &Form1::showAbout);
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
    mnuhow = mnutext->addAction(QStringLiteral("玩法"), this, &Form1::showHelp);
    mnuhow->setObjectName(QStringLiteral("mnuhow"));
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first field is laid when the window first comes up, whether or not the desktop makes it active.
    if (!activated) {
        // Show events come again after a hide or a restore, and the flag keeps the field from
        // being laid anew. It is set before the call, so a show event arriving during Activate()
        // does not start a second one.
        activated = true;
        minefield.Activate();
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Stopped first, so the clock does not tick on while the program ends.
    Timer1->stop();
    // The test keeps a close that comes during the ending from asking for it a second time.
    if (!ending.isEnding())
        ending.endProgram(); // closing the window ends the program, also from inside a message box
    event->accept();
}

void Form1::fieldPressed(Qt::MouseButton button, QPointF position)
{
    // A press can still arrive after the end was asked for, and it must not change the field then.
    if (ending.isEnding())
        return;
    minefield.MouseDown(designButton(button), position.x(), position.y());
}

void Form1::showHelp()
{
    dialogs.message(this, QStringLiteral("先將視窗最大化-->按下PLAY--> 可開始玩"),
                    QStringLiteral("How To Play"), MessageIcon::Exclamation, MessageButtons::Ok);
}

void Form1::showAbout()
{
    dialogs.message(this, QStringLiteral("@ Drevanto 1.0: 打開每一個沒有地雷的格子 @"),
                    QStringLiteral("About The Game"), MessageIcon::Exclamation, MessageButtons::Ok);
}

// Changes the image first and then asks for a repaint of the whole client area. The drawing
// methods below work in the same two steps, but repaint just the cell they touched.
void Form1::clearSurface()
{
    drawing.clear(colour::Background);
    client->update();
}

void Form1::drawRaisedCell(int x, int y, int width, int height)
{
    drawing.drawRaisedCell(x, y, width, height);
    // The box includes its far edge, so a width of 20 covers 21 pixels. Without the added 1, the
    // last column and row would keep their old look on the screen.
    client->update(x, y, width + 1, height + 1);
}

void Form1::drawOpenedCell(int x, int y, int width, int height, const QString &text, QRgb colour)
{
    drawing.drawOpenedCell(x, y, width, height, text, colour);
    client->update(x, y, width + 1, height + 1);
}

// Takes the cell's corner and adds the text offset of 5 and 3 itself. The letter has no
// background, so drawing it again in the face colour wipes it out.
void Form1::drawFlagMark(int x, int y, QRgb colour)
{
    drawing.text(x + 5, y + 3, QStringLiteral("B"), colour);
    client->update(x, y, 21, 21);
}

void Form1::showOpenCount(const QString &text)
{
    Label1->setText(text);
}

void Form1::showSeconds(const QString &text)
{
    Label4->setText(text);
}

// Starting a running timer begins its second anew, so the first tick comes a full second after the
// last call.
void Form1::startClock()
{
    Timer1->start();
}

void Form1::stopClock()
{
    Timer1->stop();
}

void Form1::beep()
{
    beeper.beep();
}

void Form1::loadMinePicture()
{
    // The path is fixed against the directory current now, as the game reads it at load.
    minePictureFile = QFileInfo(minePicturePath()).absoluteFilePath();
    // Makes the next showMinePicture() read the file again, even if one was read before.
    minePictureRead = false;
    Picture1->hide();
}

// The file is read at the first showing after a load and kept for later ones, along with the pixel
// ratio of that moment. The position is in client pixels.
void Form1::showMinePicture(int x, int y)
{
    if (!minePictureRead) {
        // The namespace is spelled out because the member function of the same name would hide the
        // free one.
        const QPixmap picture = bomb::loadMinePicture(minePictureFile, devicePixelRatioF());
        Picture1->setPixmap(picture);
        // Logical size: a picture of 34 pixels at ratio 2 takes up 17.
        Picture1->resize(picture.deviceIndependentSize().toSize());
        // Set whatever the reading gave, so an empty picture is not tried again until the next
        // load.
        minePictureRead = true;
    }
    Picture1->move(x, y);
    // Brings the picture above the other controls of the client area where they overlap.
    Picture1->raise();
    Picture1->show();
}

void Form1::hideMinePicture()
{
    Picture1->hide();
}

bool Form1::announceLoss()
{
    // The window can be closed or destroyed while the message is up, and this pointer turns null
    // if it is.
    const QPointer<Form1> self(this);
    dialogs.message(this, QStringLiteral("你陣亡了,按下開始可重玩"), QStringLiteral("Sorry"),
                    MessageIcon::Exclamation, MessageButtons::Ok);
    // True when play may go on. The pointer is tested first, since reading a member of a destroyed
    // window would be invalid.
    return self && !ending.isEnding();
}

// False tells the caller to leave the game alone: the window is gone, the program is already
// ending, or the player answered No.
bool Form1::announceWin()
{
    const QPointer<Form1> self(this);
    const MessageAnswer answer = dialogs.message(
        this,
        QStringLiteral("恭喜你成功了, 請問你要再玩嗎? ") + QChar(13) + QStringLiteral("如果要再玩, 請按開始"),
        QStringLiteral("Great"), MessageIcon::Exclamation, MessageButtons::YesNo);
    // This comes before the answer is looked at, so a box that went away with the window does not
    // ask for the ending again.
    if (!self || ending.isEnding())
        return false;
    // Just No ends the program; another answer returns true, and the player starts the next game
    // with the button.
    if (answer == MessageAnswer::No) {
        ending.endProgram();
        return false;
    }
    return true;
}

} // namespace bomb
