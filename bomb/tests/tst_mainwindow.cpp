// The window driven by real presses and clicks: its layout, colours and menus, the loss with its
// picture, box and two beeps, the colour earlier presses leave for the mine, the win announced once
// its flood is over (Yes plays on, No ends the program, also through a real message box), closing the
// window while a box is up, the clock with PLAY and under a real help or about box, the label clicks
// after a loss, the level commands, help, about and exit, and where the mine picture comes from.
#include "bomb/icon.h"
#include "bomb/mainwindow.h"
#include "bomb/minepicture.h"
#include "bomb/tests/scriptedwindow.h"

#include "common/fonts.h"
#include "common/testing/accessibility.h"
#include "common/testing/faketimer.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/scriptedrandom.h"
#include "common/testing/testending.h"
#include "common/testing/windowicon.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>

using namespace bomb;
using namespace bomb::testing;
using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;
using common::testing::FakeTimer;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedRandom;
using common::testing::TestEnding;

namespace {

// Drives the game's real main window with mouse clicks, menu commands and timer ticks, then
// compares its labels, game state and drawn pixels with known results. Window shows the scripted
// set-up on screen and finds its controls by object name. A test hands in a mine layout and queues
// it again as random draws before a command whose new field it must know. A press or command can
// bring up a box: press() and trigger() settle it before they return, while the tests with a real
// box act on it while it is still open.
struct Window : ScriptedWindow {
    // Without realDialogs the boxes go to the scripted dialogs, where tests read them from
    // w.dialogs. A test that passes real ones declares them before the Window, so that they are
    // destroyed after it.
    explicit Window(const QList<QPoint> &mines = {}, common::Dialogs *realDialogs = nullptr)
        : ScriptedWindow(mines, realDialogs)
    {
        // The first show also lays the first field, so a test that has built a Window can press
        // cells at once. The wait for exposure comes before the first click or grab, which need
        // the window on the screen.
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }
    QWidget *client() const { return mainWindow.centralWidget(); }
    QLabel *label(const char *name) const { return mainWindow.findChild<QLabel *>(name); }
    QString text(const char *name) const { return label(name)->text(); }
    QLabel *picture() const { return label("Picture1"); }
    QTimer *clock() const { return mainWindow.findChild<QTimer *>("Timer1"); }
    QPushButton *play() const { return mainWindow.findChild<QPushButton *>("Command1"); }
    QAction *action(const char *name) const { return mainWindow.findChild<QAction *>(name); }
    // A reference to the running game's state, not a copy: a value read through it after a press
    // already holds the result of that press.
    const State &state() const { return mainWindow.game().state(); }

    // A press, then the box it brings up is answered from the script.
    void press(Qt::MouseButton button, int col, int row)
    {
        pressAlone(button, col, row);
        settle();
    }
    // Leaves the box that the press brings up unanswered, so a test can look at a real message box
    // and click its buttons itself.
    void pressAlone(Qt::MouseButton button, int col, int row) const
    {
        QTest::mouseClick(client(), button, {}, cellCentre(col, row));
    }
    // Presses PLAY with the test's own layout queued first. The click lays the new field at once,
    // so the draws must be waiting by then; with the column wall a left press on (0, 0) opens 24
    // cells again after it.
    void clickPlay()
    {
        random.append(fixture);
        QTest::mouseClick(play(), Qt::LeftButton);
    }
    // For Label1 and Label4, which lay a fresh field when clicked just as PLAY does, so they need
    // the layout queued first as well.
    void click(const char *name)
    {
        random.append(fixture);
        QTest::mouseClick(label(name), Qt::LeftButton);
    }
    void trigger(const char *name)
    {
        action(name)->trigger();
        settle();
    }
    // Fires the timer's signal by name, since QTimer's timeout is private and can't be emitted
    // from outside. The window gets a second's tick without the wait, and whether the timer is
    // running plays no part.
    void tick() const { QVERIFY(QMetaObject::invokeMethod(clock(), "timeout")); }
    // Reads the window's drawing, not the screen, so a widget laid over the field, such as the
    // mine picture, doesn't hide the pixels below it. Coordinates are the client area's: the
    // field's first cell starts at (20, 60).
    QColor pixel(int x, int y) const { return mainWindow.drawing().image().pixelColor(x, y); }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensWithItsLayout();
    void openCountIsEmptyUntilTheFirstField();
    void pressMapsToACell_data();
    void pressMapsToACell();
    void everyControlHasAnAccessibleName();
    void screenReadersReadEachCellAsItIsShown();
    void mineLosesWithItsPictureBoxAndTwoBeeps();
    void mineIsWrittenInTheColourThePressesLeft_data();
    void mineIsWrittenInTheColourThePressesLeft();
    void winIsAnnouncedOnceItsFloodIsOver_data();
    void winIsAnnouncedOnceItsFloodIsOver();
    void noInARealMessageBoxEndsTheProgram();
    void closingTheWindowDuringTheLossBoxEndsAtOnce();
    void clockRunsFromPlayAndLevelsKeepIt();
    void clockTicksUnderARealHelpOrAboutBox_data();
    void clockTicksUnderARealHelpOrAboutBox();
    void labelClicksAfterALossKeepTheLock_data();
    void labelClicksAfterALossKeepTheLock();
    void levelCommandsLayTheirField_data();
    void levelCommandsLayTheirField();
    void helpAboutAndExit();
    void minePictureFromTheFileOrOurOwn_data();
    void minePictureFromTheFileOrOurOwn();
    void shippedPictureIsFoundFromTheProgramsFolder();
    void minePictureKeepsItsPixelsAtTwiceTheScale();

private:
    // A member, so that the folder made current in initTestCase() lives as long as the test object
    // and is removed with it.
    QTemporaryDir workDir;
};

// Qt Test runs this once before the other tests. The picture's path goes up one folder and into a
// sibling, so the current directory is a "bin" inside an empty temporary folder: the path then
// leads to nothing, and the tests get the built-in picture unless they set up a folder of their
// own.
void TestMainWindow::initTestCase()
{
    common::installFontSubstitutes();
    // The picture is read relative to the current directory: start from one without it.
    QVERIFY(workDir.isValid());
    QVERIFY(QDir(workDir.path()).mkpath("bin"));
    QVERIFY(QDir::setCurrent(workDir.filePath("bin")));
}

// Checks the window before any press: sizes, texts, colours, fonts and menus, then the first
// field, both on the drawing and as the window paints it.
void TestMainWindow::opensWithItsLayout()
{
    Window w(columnWall());
    QCOMPARE(w.mainWindow.windowTitle(), QString("Drevanto"));
    // The helper returns a description of what differs, so an empty string means that the icon
    // matches at 16 and at 32 pixels.
    QCOMPARE(common::testing::iconMismatches(w.mainWindow.windowIcon(), dynamitePixmap, {16, 32}), QString());
    QCOMPARE(w.client()->size(), QSize(312, 214));
    QCOMPARE(w.play()->geometry(), QRect(8, 8, 49, 25));
    QCOMPARE(w.play()->text(), QString(" PLAY"));
    QVERIFY(w.play()->font().bold());
    QCOMPARE(w.label("Label2")->geometry(), QRect(72, 8, 25, 17));
    QCOMPARE(w.label("Label1")->geometry(), QRect(104, 8, 33, 17));
    QCOMPARE(w.label("Label3")->geometry(), QRect(152, 8, 25, 17));
    QCOMPARE(w.label("Label4")->geometry(), QRect(176, 8, 33, 17));
    QCOMPARE(w.text("Label2"), QString("open"));
    QCOMPARE(w.text("Label3"), QString("time"));
    QCOMPARE(w.text("Label1"), QString(" 0"));
    QCOMPARE(w.text("Label4"), QString(" 0"));
    QVERIFY(!w.picture()->isVisible());
    QCOMPARE(w.picture()->pos(), QPoint(280, 16));
    QCOMPARE(w.clock()->interval(), 1000);
    QVERIFY(!w.clock()->isActive());

    QCOMPARE(w.client()->palette().color(QPalette::Window), QColor(0, 128, 0));
    for (const char *name : {"Label2", "Label3"}) {
        QCOMPARE(w.label(name)->palette().color(QPalette::Window), QColor(0, 128, 0));
        QCOMPARE(w.label(name)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    for (const char *name : {"Label1", "Label4"}) {
        QLabel *counter = w.label(name);
        QCOMPARE(counter->palette().color(QPalette::Window), QColor(255, 255, 128));
        QCOMPARE(counter->palette().color(QPalette::WindowText), QColor(Qt::black));
        // A QLabel doesn't paint its palette's Window colour by itself; without this flag the
        // yellow checked above would be set but not seen.
        QVERIFY(counter->autoFillBackground());
        // Tests the one bit for right alignment, so the vertical alignment is left open.
        QVERIFY(counter->alignment() & Qt::AlignRight);
        QVERIFY(counter->font().bold());
        QCOMPARE(counter->font().pointSizeF(), 9.75);
    }

    const QList<QAction *> menus = w.mainWindow.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QString("遊戲"));
    QCOMPARE(menus[1]->text(), QString("說明"));
    QStringList items;
    for (const char *name : {"mnuBegin", "mnuPratice", "mnuExpert", "mnuover", "mnuabout", "mnuhow"})
        items << w.action(name)->text();
    QCOMPARE(items, QStringList({"初學", "中階", "高階", "結束", "關於...", "玩法"}));
    QCOMPARE(w.mainWindow.findChild<QMenu *>("mnugame")->actions().size(), 4);

    // The first field is on the surface, and the window shows it.
    QCOMPARE(w.pixel(20, 60), QColor(255, 255, 255));
    // The last cell's lower right corner: eight cells of 21 pixels from x 20 and y 60 end at 20 +
    // 168 - 1 = 187 and 60 + 168 - 1 = 227. One pixel further right is the green surface again.
    QCOMPARE(w.pixel(187, 227), QColor(0, 0, 0));
    QCOMPARE(w.pixel(188, 227), QColor(0, 128, 0));
    const QImage shown = w.client()->grab().toImage();
    QCOMPARE(shown.pixelColor(20, 60), QColor(255, 255, 255));
    QCOMPARE(shown.pixelColor(100, 150), w.pixel(100, 150));
    // Well to the right of the field, which ends at x 187, so the window must show the plain green
    // here.
    QCOMPARE(shown.pixelColor(300, 200), QColor(0, 128, 0));

    // It can be made large enough for the largest field.
    w.mainWindow.resize(700, 500);
    // The largest field is 28 by 16 cells, which needs 20 + 28 * 21 = 608 by 60 + 16 * 21 = 396
    // pixels. A resize may take effect only after some events have run, hence the retrying check.
    QTRY_VERIFY(w.client()->width() >= 608 && w.client()->height() >= 396);
}

// Builds MainWindow directly, because Window shows it in its constructor and the state before the
// first show would be gone. The objects passed by reference are declared first, so they outlive
// the window.
void TestMainWindow::openCountIsEmptyUntilTheFirstField()
{
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    CountingBeeper beeper;
    TestEnding ending;
    FakeTimer touchHold;
    MainWindow mainWindow(dialogs, random, beeper, ending, touchHold);
    QCOMPARE(mainWindow.findChild<QLabel *>("Label1")->text(), QString());
    QCOMPARE(mainWindow.findChild<QLabel *>("Label4")->text(), QString(" 0"));
    // Building the window lays no field: no random number has been drawn yet. The first show does
    // it, and the open count then changes from empty to " 0".
    QCOMPARE(random.drawCount(), 0);
    mainWindow.show();
    QCOMPARE(mainWindow.findChild<QLabel *>("Label1")->text(), QString(" 0"));
    const int draws = random.drawCount();
    // A lower bound, not an exact count: the first field has ten mines, and placing them may take
    // more draws than that.
    QVERIFY(draws >= 10);
    mainWindow.hide();
    mainWindow.show(); // shown again: no second field
    QCOMPARE(random.drawCount(), draws);
}

// Gives positions as doubles around the edges of an 8 by 8 field. A cell is 21 pixels wide, so
// 40.9 gives (40.9 - 20) / 21 = 0.995, column 0, and 41 gives exactly 1. The fractions matter on
// the left: 19.5 gives -0.02, which must round down to -1, as cutting off the fraction would make
// it column 0.
void TestMainWindow::pressMapsToACell_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("flagged"); // (-1, -1): the press is ignored
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("x 19 is left of the field") << 19.0 << 70.0 << QPoint(-1, -1);
    QTest::newRow("y 59 is above the field") << 30.0 << 59.0 << QPoint(-1, -1);
    QTest::newRow("20, 60 is the first cell") << 20.0 << 60.0 << QPoint(0, 0);
    QTest::newRow("x 40.9 is still column 0") << 40.9 << 80.9 << QPoint(0, 0);
    QTest::newRow("x 41 is column 1") << 41.0 << 60.0 << QPoint(1, 0);
    QTest::newRow("x 187, y 227 is the last cell") << 187.0 << 227.0 << QPoint(7, 7);
    QTest::newRow("x 188 is column 8, off an 8 by 8 field") << 188.0 << 70.0 << QPoint(-1, -1);
    QTest::newRow("y 228 is row 8") << 30.0 << 228.0 << QPoint(-1, -1);
    QTest::newRow("x 19.5 rounds down to column -1") << 19.5 << 70.0 << QPoint(-1, -1);
    QTest::newRow("negative") << -5000.0 << -3.0 << QPoint(-1, -1);
    // From here on the values don't fit an int, and converting such a double, an infinity or a NaN
    // to int is undefined in C++. The rows expect the press to be ignored, with no flag and no
    // drawing.
    QTest::newRow("huge") << 1e30 << 70.0 << QPoint(-1, -1);
    QTest::newRow("huge negative row") << 30.0 << -1e300 << QPoint(-1, -1);
    QTest::newRow("infinite") << inf << -inf << QPoint(-1, -1);
    QTest::newRow("not a number") << nan << 70.0 << QPoint(-1, -1);
}

// Presses with the right button, since a flag marks one cell without opening others. It then
// compares the whole field and the whole drawing with what they were before, so a flag or a pixel
// in the wrong place is noticed too.
void TestMainWindow::pressMapsToACell()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, flagged);
    Window w(columnWall());
    // A deep copy, so the press can't change it; "after" below is a reference and shows the
    // drawing as it is after the press.
    const QImage before = w.mainWindow.drawing().image().copy();
    // Called directly instead of through a mouse click, because infinities, NaN and positions far
    // outside the window can't be clicked.
    w.mainWindow.fieldPressed(Qt::RightButton, QPointF(x, y));
    const QImage &after = w.mainWindow.drawing().image();
    QSet<QPoint> flags;
    QRect changed;
    for (int row = 0; row < w.state().rowCount; ++row)
        for (int col = 0; col < w.state().colCount; ++col)
            if (w.state().cellState(col, row) == CellState::Flagged)
                flags.insert(QPoint(col, row));
    for (int py = 0; py < after.height(); ++py)
        for (int px = 0; px < after.width(); ++px)
            if (after.pixel(px, py) != before.pixel(px, py))
                changed |= QRect(px, py, 1, 1);
    // QRect starts out null and grows with each differing pixel, so a null rectangle means that
    // the drawing is the same pixel for pixel.
    if (flagged == QPoint(-1, -1)) {
        QVERIFY(flags.isEmpty());
        QVERIFY(changed.isNull()); // nothing drawn
    } else {
        QCOMPARE(flags, QSet<QPoint>{flagged});
        QCOMPARE(w.state().clickedCell, flagged);
        // The red "B" lies on the pressed cell's box, which starts at x 20 and y 60, 21 pixels apart.
        QVERIFY(!changed.isNull());
        // For the last cell, (7, 7), the box starts at x 20 + 147 = 167 and y 60 + 147 = 207 and
        // ends at 187 and 227; the changed area must lie wholly inside it.
        QVERIFY(QRect(20 + 21 * flagged.x(), 60 + 21 * flagged.y(), 21, 21).contains(changed));
        QCOMPARE(w.pixel(20 + 21 * flagged.x() + 8, 60 + 21 * flagged.y() + 8).red(), 255);
    }
}

void TestMainWindow::everyControlHasAnAccessibleName()
{
    Window w;
    QCOMPARE(common::testing::controlsWithoutAccessibleName(w.mainWindow.centralWidget()), QStringList());
    QCOMPARE(QAccessible::queryAccessibleInterface(w.mainWindow.centralWidget())->text(QAccessible::Name),
             QString("雷區"));
}

// The cells follow the ordinary controls among the area's children, row by row, so the cell at
// column c and row r of an 8 by 8 field is cells()[r * 8 + c]. The names count from 1 and give the
// row first: a press on (2, 4) is read from cells()[34] as row 5, cell 3.
void TestMainWindow::screenReadersReadEachCellAsItIsShown()
{
    Window w(columnWall());
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(w.client());
    // Asks the area again at each call, since a level command changes the number of cells and a
    // list kept from before would be out of date.
    const auto cells = [area] {
        QList<QAccessibleInterface *> found;
        for (int index = 0; index < area->childCount(); ++index) {
            if (area->child(index)->role() == QAccessible::Cell)
                found << area->child(index);
        }
        return found;
    };
    const auto name = [](QAccessibleInterface *cell) { return cell->text(QAccessible::Name); };
    QCOMPARE(cells().size(), 64);
    QVERIFY(area->child(0)->role() != QAccessible::Cell); // PLAY and the counters come first
    QCOMPARE(name(cells().first()), QString("第 1 列第 1 格 未開"));
    // The 64 cells are the last children, so cell 9 sits nine places after the first of them,
    // however many controls come before.
    QCOMPARE(area->indexOfChild(cells()[9]), area->childCount() - 64 + 9);

    w.press(Qt::RightButton, 5, 5);
    QCOMPARE(name(cells()[5 * 8 + 5]), QString("第 6 列第 6 格 插旗"));
    w.press(Qt::LeftButton, 2, 4); // beside three mines of the wall
    QCOMPARE(name(cells()[4 * 8 + 2]), QString("第 5 列第 3 格 已開 3"));
    // childAt() takes screen coordinates, so the cell's centre is mapped from the client area
    // first.
    const QPoint onScreen = w.client()->mapToGlobal(cellCentre(6, 1));
    QCOMPARE(name(area->childAt(onScreen.x(), onScreen.y())), QString("第 2 列第 7 格 未開"));
    w.press(Qt::LeftButton, 3, 2);
    QCOMPARE(name(cells()[2 * 8 + 3]), QString("第 3 列第 4 格 地雷"));

    w.random.append(w.fixture);
    w.action("mnuExpert")->trigger();
    QCOMPARE(cells().size(), 28 * 16);
    // Index 300 is row 10, column 20 of the 28 by 16 field (300 = 10 * 28 + 20). An 8 by 8 field
    // ends at index 63, so this cell is gone after the next command, yet the interface held here
    // must still be able to say that it is no longer valid.
    QAccessibleInterface *farCell = cells()[300];
    QVERIFY(farCell->isValid());
    w.random.append(w.fixture);
    w.action("mnuBegin")->trigger();
    QCOMPARE(cells().size(), 64);
    QVERIFY(!farCell->isValid()); // the smaller field has no such cell
    QCOMPARE(area->indexOfChild(farCell), -1);
}

// Plays a whole loss: a flag, an opened number, then a mine. It reads the beeps and the picture
// both while the box is up and afterwards, checks that the field is locked, and that PLAY brings
// back a playable one.
void TestMainWindow::mineLosesWithItsPictureBoxAndTwoBeeps()
{
    Window w(columnWall());
    w.clickPlay();
    QVERIFY(w.clock()->isActive());
    w.press(Qt::RightButton, 5, 5);
    QCOMPARE(w.pixel(20 + 21 * 5 + 8, 60 + 21 * 5 + 8).red(), 255); // somewhere in the red "B"
    w.press(Qt::LeftButton, 2, 4);
    QCOMPARE(w.text("Label1"), QString(" 1"));

    // Starting values that the callback must overwrite: if no box were shown, -1 beeps and no
    // picture would fail the checks below.
    int beepsDuringTheBox = -1;
    bool pictureDuringTheBox = false;
    w.dialogs.whileMessageShown = [&](const common::testing::ShownMessage &) {
        beepsDuringTheBox = w.beeper.beeps;
        pictureDuringTheBox = w.picture()->isVisible();
    };
    w.press(Qt::LeftButton, 3, 2);
    QCOMPARE(w.dialogs.messages.size(), 1);
    QCOMPARE(w.dialogs.messages[0].text, LossText);
    QCOMPARE(w.dialogs.messages[0].title, QString("Sorry"));
    QCOMPARE(w.dialogs.messages[0].icon, MessageIcon::Exclamation);
    QCOMPARE(w.dialogs.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(w.dialogs.messages[0].parent.data(), &w.mainWindow);
    // One beep comes before the box and the second after it is answered; the total alone would not
    // show that order.
    QCOMPARE(beepsDuringTheBox, 1);
    QVERIFY(pictureDuringTheBox);
    QCOMPARE(w.beeper.beeps, 2);
    // The picture covers the pressed mine at (3, 2): 20 + 21 * 3 = 83 and 60 + 21 * 2 = 102.
    QCOMPARE(w.picture()->geometry(), QRect(83, 102, 21, 21));
    // The mine counts as an opened cell: one for (2, 4) and one for the mine itself.
    QCOMPARE(w.text("Label1"), QString(" 2"));
    QVERIFY(!w.clock()->isActive());

    // After a loss the field ignores the three buttons: the count, the boxes and the beeps stay as
    // they were.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        w.press(button, 0, 0);
    QCOMPARE(w.text("Label1"), QString(" 2"));
    QCOMPARE(w.dialogs.messages.size(), 1);
    QCOMPARE(w.beeper.beeps, 2);

    w.clickPlay();
    QVERIFY(!w.picture()->isVisible());
    QVERIFY(w.clock()->isActive());
    QCOMPARE(w.text("Label1"), QString(" 0"));
    // 192 is the red part of a closed cell's grey face, where the flag's "B" gave 255 before.
    QCOMPARE(w.pixel(20 + 21 * 5 + 8, 60 + 21 * 5 + 8).red(), 192); // the new field has no flag
    w.press(Qt::LeftButton, 0, 0);
    // The wall fills column 3, so the flood from (0, 0) opens the three columns to its left: 3 * 8
    // = 24 cells.
    QCOMPARE(w.text("Label1"), QString(" 24"));
}

// The mine takes the text colour that the presses before it left behind. Each row therefore gives
// the presses that leave a certain colour, the cell they fall on, and that colour.
void TestMainWindow::mineIsWrittenInTheColourThePressesLeft_data()
{
    QTest::addColumn<QList<Qt::MouseButton>>("buttons");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("a middle press on a closed 3")
        << QList<Qt::MouseButton>{Qt::MiddleButton} << QPoint(2, 4) << QColor(128, 0, 0);
    QTest::newRow("a left press on a flagged 0")
        << QList<Qt::MouseButton>{Qt::RightButton, Qt::LeftButton} << QPoint(5, 5) << QColor(0, 0, 0);
    QTest::newRow("a flag taken away, the face's grey")
        << QList<Qt::MouseButton>{Qt::RightButton, Qt::RightButton} << QPoint(5, 5) << QColor(192, 192, 192);
}

// Makes the row's presses, hits the mine at (3, 4) and collects the colours in that cell's box.
// They must be the face's grey and the expected colour alone, so a blended edge pixel would fail
// too. In the last row both are the same grey, and the expected set shrinks to one colour: the
// mine's text can't be seen.
void TestMainWindow::mineIsWrittenInTheColourThePressesLeft()
{
    QFETCH(QList<Qt::MouseButton>, buttons);
    QFETCH(QPoint, cell);
    QFETCH(QColor, colour);
    Window w(columnWall());
    for (const Qt::MouseButton button : buttons)
        w.press(button, cell.x(), cell.y());
    w.press(Qt::LeftButton, 3, 4);
    QSet<QRgb> drawn; // under the mine picture, on the drawing
    for (int y = 60 + 21 * 4; y < 60 + 21 * 5; ++y)
        for (int x = 20 + 21 * 3; x < 20 + 21 * 4; ++x)
            drawn.insert(w.pixel(x, y).rgb());
    QCOMPARE(drawn, QSet<QRgb>({qRgb(192, 192, 192), colour.rgb()}));
}

void TestMainWindow::winIsAnnouncedOnceItsFloodIsOver_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("Yes plays on") << MessageAnswer::Yes;
    QTest::newRow("No ends the program") << MessageAnswer::No;
}

// A press on (7, 7) opens the 54 free cells (64 less ten mines) in one flood and wins. The counter
// is read while the box is up, to show that the flood is finished and written out by then. After
// Yes the field stays playable; after No the program has ended and presses do nothing.
void TestMainWindow::winIsAnnouncedOnceItsFloodIsOver()
{
    QFETCH(MessageAnswer, answer);
    Window w(topLeftBlock());
    w.clickPlay();
    // Queued before the press, because press() has the box answered before it returns.
    w.dialogs.answerNext(answer);
    QString openUnderTheBox;
    w.dialogs.whileMessageShown = [&](const common::testing::ShownMessage &) {
        openUnderTheBox = w.text("Label1");
    };
    w.press(Qt::LeftButton, 7, 7);
    QCOMPARE(openUnderTheBox, QString(" 54"));

    QCOMPARE(w.dialogs.messages.size(), 1);
    const common::testing::ShownMessage &shown = w.dialogs.messages[0];
    QCOMPARE(shown.text, WinText);
    // The message breaks its line with a single carriage return and has no line feed. The real
    // box, in the next test, is expected to show that break as a line feed.
    QCOMPARE(shown.text.count(QChar(13)), 1);
    QVERIFY(!shown.text.contains(QChar(10)));
    QCOMPARE(shown.title, QString("Great"));
    QCOMPARE(shown.icon, MessageIcon::Exclamation);
    QCOMPARE(shown.buttons, MessageButtons::YesNo);
    QCOMPARE(w.text("Label1"), QString(" 54"));
    QVERIFY(!w.clock()->isActive());
    QCOMPARE(w.beeper.beeps, 0);

    if (answer == MessageAnswer::Yes) {
        QCOMPARE(w.ending.endCount, 0);
        QVERIFY(w.mainWindow.isVisible());
        QCOMPARE(w.pixel(20, 60), QColor(255, 255, 255)); // the mine at (0, 0) is still raised
        // The win doesn't lock the field: the mines are still closed after Yes, and pressing one
        // is a loss with its own box.
        w.press(Qt::LeftButton, 0, 0);
        QCOMPARE(w.dialogs.messageTexts(), QStringList({WinText, LossText}));
    } else {
        QCOMPARE(w.ending.endCount, 1);
        QVERIFY(!w.mainWindow.isVisible());
        w.press(Qt::LeftButton, 0, 0);
        QCOMPARE(w.dialogs.messages.size(), 1);
    }
}

// The same win through Qt's own message box. The press returns while the box is still open, so the
// test can find it as the active modal widget, check that nothing has ended yet, and click No
// itself.
void TestMainWindow::noInARealMessageBoxEndsTheProgram()
{
    common::WidgetDialogs real;
    Window w(topLeftBlock(), &real);
    w.pressAlone(Qt::LeftButton, 7, 7);
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("恭喜你成功了, 請問你要再玩嗎? \n如果要再玩, 請按開始"));
    QCOMPARE(box->parentWidget(), &w.mainWindow);
    QCOMPARE(w.text("Label1"), QString(" 54"));
    QCOMPARE(w.ending.endCount, 0);
    box->button(QMessageBox::No)->click();
    QCOMPARE(w.ending.endCount, 1);
    QVERIFY(!w.mainWindow.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(w.text("Label1"), QString(" 54"));
}

// The callback closes the window while the loss box is up. The program must end once, and the rest
// of the loss, its second beep, must not follow.
void TestMainWindow::closingTheWindowDuringTheLossBoxEndsAtOnce()
{
    Window w(columnWall());
    w.dialogs.whileMessageShown = [&](const common::testing::ShownMessage &) { w.mainWindow.close(); };
    w.press(Qt::LeftButton, 3, 0);
    QCOMPARE(w.ending.endCount, 1);
    QCOMPARE(w.beeper.beeps, 1); // the box closed without an answer: no beep after it
    QVERIFY(!w.mainWindow.isVisible());
    w.press(Qt::LeftButton, 0, 0);
    // The 1 is the mine that was pressed; the later press on (0, 0) would have added 24 if it had
    // been taken.
    QCOMPARE(w.text("Label1"), QString(" 1"));
}

// PLAY sets the time to 0 and starts the clock. A level command changes neither: a running clock
// runs on from its time, and a stopped one stays stopped with its time still shown.
void TestMainWindow::clockRunsFromPlayAndLevelsKeepIt()
{
    Window w(columnWall());
    w.press(Qt::LeftButton, 2, 4);
    QCOMPARE(w.text("Label1"), QString(" 1"));
    QCOMPARE(w.text("Label4"), QString(" 0")); // no clock before PLAY
    QVERIFY(!w.clock()->isActive());

    w.clickPlay();
    QCOMPARE(w.text("Label1"), QString(" 0"));
    QCOMPARE(w.text("Label4"), QString(" 0"));
    QTRY_COMPARE_WITH_TIMEOUT(w.text("Label4"), QString(" 1"), 2500); // the real timer ticks once a second
    w.tick();
    QCOMPARE(w.text("Label4"), QString(" 2"));

    w.action("mnuPratice")->trigger();
    QCOMPARE(w.state().colCount, 16);
    QVERIFY(w.clock()->isActive());
    // At least 2 and not exactly 2, since the real timer is still running and may tick again in
    // between.
    QVERIFY(w.state().seconds >= 2);
    QVERIFY(w.text("Label4") != QString(" 0"));
    QCOMPARE(w.text("Label1"), QString(" 0"));

    w.clock()->stop(); // as a press on a mine would
    const QString stoppedAt = w.text("Label4");
    w.action("mnuBegin")->trigger();
    QVERIFY(!w.clock()->isActive());
    QCOMPARE(w.text("Label4"), stoppedAt);
}

void TestMainWindow::clockTicksUnderARealHelpOrAboutBox_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("help") << "mnuhow"
                          << "How To Play";
    QTest::newRow("about") << "mnuabout"
                           << "About The Game";
}

// The command returns with the box open, and the retrying check then runs the event loop. The
// count can thus go up only if the real timer's ticks still reach the window while the modal box
// blocks its input.
void TestMainWindow::clockTicksUnderARealHelpOrAboutBox()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    common::WidgetDialogs real;
    Window w(columnWall(), &real);
    w.clickPlay();
    w.action(qPrintable(command))->trigger();
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QTRY_COMPARE_WITH_TIMEOUT(w.text("Label4"), QString(" 1"), 2500); // the real timer, under the box
    box->button(QMessageBox::Ok)->click();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(w.clock()->isActive());
    QCOMPARE(w.ending.endCount, 0);
}

// Both labels lay a fresh field and set the game's seconds to 0, but they differ in what the time
// label shows: after two ticks Label1 leaves the old " 2" standing, and Label4 writes " 0".
void TestMainWindow::labelClicksAfterALossKeepTheLock_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("timeAfter");
    QTest::newRow("Label1 leaves the time label") << "Label1"
                                                  << " 2";
    QTest::newRow("Label4 shows the time from 0") << "Label4"
                                                  << " 0";
}

// Loses a game, then clicks a label. The new field looks ready to play, but the loss still holds:
// the mine picture stays, the clock stays stopped and a press opens nothing. PLAY then lifts the
// lock, and the same press opens 24 cells.
void TestMainWindow::labelClicksAfterALossKeepTheLock()
{
    QFETCH(QString, label);
    QFETCH(QString, timeAfter);
    Window w(columnWall());
    w.clickPlay();
    w.tick();
    w.tick();
    w.press(Qt::LeftButton, 3, 0);
    QVERIFY(w.state().gameOver);

    w.click(qPrintable(label));
    QCOMPARE(w.text("Label1"), QString(" 0"));
    QCOMPARE(w.text("Label4"), timeAfter);
    QCOMPARE(int(w.state().seconds), 0);
    QVERIFY(w.picture()->isVisible());
    QVERIFY(!w.clock()->isActive());
    QCOMPARE(w.pixel(20, 60), QColor(255, 255, 255)); // a fresh field of closed cells
    w.press(Qt::LeftButton, 0, 0);
    QCOMPARE(w.text("Label1"), QString(" 0")); // still locked
    QCOMPARE(w.dialogs.messages.size(), 1);

    w.clickPlay();
    QVERIFY(!w.picture()->isVisible());
    w.press(Qt::LeftButton, 0, 0);
    QCOMPARE(w.text("Label1"), QString(" 24"));
}

void TestMainWindow::levelCommandsLayTheirField_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("mines");
    QTest::newRow("初學") << "mnuBegin" << 8 << 8 << 10;
    QTest::newRow("中階") << "mnuPratice" << 16 << 16 << 50;
    QTest::newRow("高階") << "mnuExpert" << 28 << 16 << 99;
}

// Starts from the worst case for each level: a 28 by 16 field has been drawn, and the game after
// it is lost. The command must then clear the old drawing, the picture, the counter and the lock.
void TestMainWindow::levelCommandsLayTheirField()
{
    QFETCH(QString, command);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, mines);
    Window w(columnWall());
    w.action("mnuExpert")->trigger(); // a larger field first, so the surface must be cleared
    // The layout is queued for this one field, so that (3, 0) is sure to be a mine. The level
    // under test gets no such layout, which is why its first free cell is searched for below.
    w.random.append(w.fixture);
    w.action("mnuBegin")->trigger();
    w.press(Qt::LeftButton, 3, 0); // lost
    QVERIFY(w.picture()->isVisible());

    w.action(qPrintable(command))->trigger();
    QCOMPARE(w.state().colCount, cols);
    QCOMPARE(w.state().rowCount, rows);
    QCOMPARE(w.state().mineCount, mines);
    QVERIFY(!w.state().gameOver);
    QCOMPARE(w.state().openCount, 0);
    QVERIFY(!w.picture()->isVisible());
    QCOMPARE(w.text("Label1"), QString(" 0"));
    // The field's last pixels: 187 and 227 for 8 by 8, 355 and 395 for 16 by 16, 607 and 395 for
    // 28 by 16. The pixels just beyond must be the surface's green.
    const int right = 20 + 21 * cols - 1;
    const int bottom = 60 + 21 * rows - 1;
    QCOMPARE(w.pixel(right, bottom), QColor(0, 0, 0));
    QCOMPARE(w.pixel(right + 1, bottom), QColor(0, 128, 0));
    QCOMPARE(w.pixel(right, bottom + 1), QColor(0, 128, 0));
    // The lower right corner of the 28 by 16 field laid at the start: black while that level is
    // shown, and green again for a smaller one, which shows that the old field was wiped.
    QCOMPARE(w.pixel(607, 395), cols == 28 ? QColor(0, 0, 0) : QColor(0, 128, 0));

    // The first free cell from the top-left opens and counts; the field plays.
    for (int index = 0; index < cols * rows; ++index) {
        if (w.state().value(index % cols, index / cols) != Mine) {
            w.press(Qt::LeftButton, index % cols, index / cols);
            break;
        }
    }
    // At least one, as a cell with no mines around it opens its neighbours too.
    QVERIFY(w.state().openCount >= 1);
    QCOMPARE(w.text("Label1"), QStringLiteral(" %1").arg(w.state().openCount));
    // Still the one box of the loss at the start.
    QCOMPARE(w.dialogs.messages.size(), 1);
}

void TestMainWindow::helpAboutAndExit()
{
    Window w(columnWall());
    // Opens one cell, so that the count checked after the two boxes shows that they left the game
    // alone.
    w.press(Qt::LeftButton, 2, 4);
    w.trigger("mnuhow");
    w.trigger("mnuabout");
    QCOMPARE(w.dialogs.messages.size(), 2);
    QCOMPARE(w.dialogs.messages[0].text, QString("先將視窗最大化-->按下PLAY--> 可開始玩"));
    QCOMPARE(w.dialogs.messages[0].title, QString("How To Play"));
    const QString about = w.dialogs.messages[1].text;
    // More than four characters means that there is some text between the two marks, which take up
    // four by themselves.
    QVERIFY(about.startsWith("@ ") && about.endsWith(" @") && about.size() > 4);
    QVERIFY(!about.contains('\n') && !about.contains('\r'));
    QCOMPARE(w.dialogs.messages[1].title, QString("About The Game"));
    for (const auto &shown : w.dialogs.messages) {
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    }
    QCOMPARE(w.text("Label1"), QString(" 1"));
    QCOMPARE(w.ending.endCount, 0);

    w.action("mnuover")->trigger();
    QCOMPARE(w.ending.endCount, 1);
    QCOMPARE(w.dialogs.messages.size(), 2); // no question
    QVERIFY(!w.mainWindow.isVisible());
}

// The expected size tells which picture was used: the test's own file is 12 by 10, and the
// built-in one, taken when the file is missing or can't be read, is 21 by 21.
void TestMainWindow::minePictureFromTheFileOrOurOwn_data()
{
    QTest::addColumn<QString>("content"); // "picture", "garbage", "folder" or "" for no file
    QTest::addColumn<QSize>("size");
    QTest::newRow("our file") << "picture" << QSize(12, 10);
    QTest::newRow("missing") << "" << QSize(21, 21);
    QTest::newRow("unreadable") << "garbage" << QSize(21, 21);
    QTest::newRow("a folder in its place") << "folder" << QSize(21, 21);
}

// Builds the folders the relative path expects, a "bin" to start from and the picture's folder
// beside it, puts the row's content in the picture's place, and loses a game to see which picture
// comes up.
void TestMainWindow::minePictureFromTheFileOrOurOwn()
{
    QFETCH(QString, content);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Drevanto遊戲")));
    const QString file = dir.filePath(QStringLiteral("Drevanto遊戲/3.bmp"));
    if (content == "picture") {
        QImage blue(12, 10, QImage::Format_RGB32);
        blue.fill(qRgb(0, 0, 255));
        QVERIFY(blue.save(file, "BMP"));
    } else if (content == "garbage") {
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("BM not really a bitmap");
    } else if (content == "folder") {
        QVERIFY(QDir().mkpath(file));
    }
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath("bin")));
    Window w(columnWall());
    // The window has read the picture by now, so the directory can go back before the mine is
    // pressed. It must go back before "dir" is removed, or the later tests would start from a
    // folder that is gone.
    QVERIFY(QDir::setCurrent(before));

    w.press(Qt::LeftButton, 3, 2);
    QVERIFY(w.picture()->isVisible());
    QCOMPARE(w.picture()->geometry(), QRect(QPoint(83, 102), size));
    const QImage shown = w.picture()->grab().toImage();
    if (content == "picture")
        QCOMPARE(shown.pixelColor(5, 5), QColor(0, 0, 255));
    else
        QCOMPARE(shown.pixelColor(10, 10), QColor(0, 0, 0)); // our mine: a black ball
    // Near the left edge the file's picture is still its plain blue, while the built-in one has
    // its red background there.
    QCOMPARE(shown.pixelColor(1, 5), content == "picture" ? QColor(0, 0, 255) : QColor(255, 0, 0));
}

// Loads the picture file that goes with the program, by the path the program uses from its own
// folder, and compares it with the built-in one pixel by pixel. A change to paintMine() therefore
// needs a new file as well.
void TestMainWindow::shippedPictureIsFoundFromTheProgramsFolder()
{
    // The programs' folder sits beside the tests' one; found from this program, since a build path
    // without a drive letter would name the current drive on Windows.
    const QDir programs(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    const QString shipped = programs.filePath(minePicturePath());
    QCOMPARE(minePicturePath(), QDir::toNativeSeparators(QStringLiteral("../Drevanto遊戲/3.bmp")));
    QImage picture;
    QVERIFY2(picture.load(shipped, "BMP"), qPrintable(shipped));
    QCOMPARE(picture.size(), QSize(21, 21));
    // colorCount() is 0 for an image without a colour table, so this asks for a palette of at most
    // 16 colours.
    QVERIFY(picture.colorCount() > 0 && picture.colorCount() <= 16);
    const QImage ours = paintMine();
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            QCOMPARE(picture.pixelColor(x, y), ours.pixelColor(x, y));
}

// At scale 2 a picture gets twice the pixels each way but keeps its size in the layout. A 2 by 2
// checkerboard shows any smoothing at once: pixel (3, 0) must be exactly the file's pixel (1, 0),
// white, since 3 / 2 is 1 in whole numbers.
void TestMainWindow::minePictureKeepsItsPixelsAtTwiceTheScale()
{
    QTemporaryDir dir;
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.fill(qRgb(0, 0, 0));
    checker.setPixel(1, 0, qRgb(255, 255, 255));
    checker.setPixel(0, 1, qRgb(255, 255, 255));
    const QString file = dir.filePath("3.bmp");
    QVERIFY(checker.save(file, "BMP"));

    const QImage fromFile = minePicture(readMinePicture(file), 2.0).toImage();
    QCOMPARE(fromFile.size(), QSize(4, 4));
    QCOMPARE(fromFile.deviceIndependentSize(), QSizeF(2, 2));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(fromFile.pixelColor(x, y), checker.pixelColor(x / 2, y / 2)); // whole pixels, no blur

    // With no file to read, the built-in picture follows the same rule: 21 * 2 = 42 pixels, shown
    // at a size of 21.
    const QImage ours = minePicture(readMinePicture(dir.filePath("missing.bmp")), 2.0).toImage();
    QCOMPARE(ours.size(), QSize(42, 42));
    QCOMPARE(ours.deviceIndependentSize(), QSizeF(21, 21));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
