// The game's one window: the PLAY button, the open and time counters, the mine picture, the clock,
// the menus, and the client area that shows the drawing surface and passes presses to the game.
// It draws and asks what the game tells it to (FieldView) and turns every event into one game call.
#pragma once

#include "fieldsurface.h"
#include "minefield.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace common {
class Dialogs;
class Ending;
class RandomSource;
} // namespace common

namespace bomb {

class Beeper;
class ClickLabel;
class FieldArea;

class Form1 : public QMainWindow, private FieldView {
    Q_OBJECT

public:
    Form1(common::Dialogs &dialogs, common::RandomSource &random, Beeper &beeper, common::Ending &ending,
          QWidget *parent = nullptr);
    ~Form1() override;

    const Minefield &game() const { return minefield; }
    const FieldSurface &surface() const { return drawing; }
    // The client area's press, as the window's MouseDown reports it.
    void fieldPressed(Qt::MouseButton button, QPointF position);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls(QWidget *client);
    void buildMenu();
    void showHelp();
    void showAbout();

    void clearSurface() override;
    void drawRaisedCell(int x, int y, int width, int height) override;
    void drawOpenedCell(int x, int y, int width, int height, const QString &text, QRgb colour) override;
    void drawFlagMark(int x, int y, QRgb colour) override;
    void showOpenCount(const QString &text) override;
    void showSeconds(const QString &text) override;
    void startClock() override;
    void stopClock() override;
    void beep() override;
    void loadMinePicture() override;
    void showMinePicture(int x, int y) override;
    void hideMinePicture() override;
    bool announceLoss() override;
    bool announceWin() override;

    common::Dialogs &dialogs;
    Beeper &beeper;
    common::Ending &ending;
    FieldSurface drawing;
    Minefield minefield;
    bool activated = false;
    // The mine picture is found when the game loads but read only when a mine is first shown, since
    // most games never show it.
    QString minePictureFile;
    bool minePictureRead = false;

    FieldArea *client = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label2 = nullptr;
    ClickLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    ClickLabel *Label4 = nullptr;
    QLabel *Picture1 = nullptr;
    QTimer *Timer1 = nullptr;
    QMenu *mnugame = nullptr;
    QAction *mnuBegin = nullptr;
    QAction *mnuPratice = nullptr;
    QAction *mnuExpert = nullptr;
    QAction *mnuover = nullptr;
    QMenu *mnutext = nullptr;
    QAction *mnuabout = nullptr;
    QAction *mnuhow = nullptr;
};

// The client area: dark green, showing the drawing surface from its top-left corner.
class FieldArea : public QWidget {
    Q_OBJECT

public:
    FieldArea(Form1 &form, const FieldSurface &surface);

    const State &field() const { return form.game().state(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Form1 &form;
    const FieldSurface &surface;
};

} // namespace bomb
