// The game's one window: the PLAY button, the open and time counters, the mine picture, the clock,
// the menus, and the client area that shows the drawing surface and passes presses to the game.
// It draws and asks what the game tells it to (FieldView) and turns every event into one game call.
#pragma once

#include "bomb/fieldsurface.h"
#include "bomb/minefield.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace common {
class ClickLabel;
class Dialogs;
class Ending;
class RandomSource;
} // namespace common

namespace bomb {

class Beeper;
class FieldArea;

class MainWindow : public QMainWindow, private FieldView {
    Q_OBJECT

public:
    MainWindow(common::Dialogs &dialogs, common::RandomSource &random, Beeper &beeper, common::Ending &ending,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    const Minefield &game() const { return minefield; }
    const FieldSurface &surface() const { return fieldSurface; }
    // A press on the client area, at its position in client pixels; one off the field is ignored.
    void fieldPressed(Qt::MouseButton button, QPointF position);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void showHelp();
    void showAbout();

    void clearSurface() override;
    void drawRaisedCell(int col, int row) override;
    void drawOpenedCell(int col, int row, const QString &text, QRgb colour) override;
    void drawFlagMark(int col, int row, QRgb colour) override;
    void showOpenCount(const QString &text) override;
    void showSeconds(const QString &text) override;
    void startClock() override;
    void stopClock() override;
    void beep() override;
    void loadMinePicture() override;
    void showMinePicture(int col, int row) override;
    void hideMinePicture() override;
    bool announceLoss() override;
    bool announceWin() override;

    common::Dialogs &dialogs;
    Beeper &beeper;
    common::Ending &ending;
    FieldSurface fieldSurface;
    Minefield minefield;
    bool firstFieldLaid = false;
    // The mine picture is found when the game loads but read only when a mine is first shown, since
    // most games never show it.
    QString minePictureFile;
    bool minePictureRead = false;

    FieldArea *fieldArea = nullptr;
    QPushButton *playButton = nullptr;
    QLabel *openCaptionLabel = nullptr;
    common::ClickLabel *openCountLabel = nullptr;
    QLabel *timeCaptionLabel = nullptr;
    common::ClickLabel *secondsLabel = nullptr;
    QLabel *minePictureLabel = nullptr;
    QTimer *clockTimer = nullptr;
    QMenu *gameMenu = nullptr;
    QAction *beginnerAction = nullptr;
    QAction *practiceAction = nullptr;
    QAction *expertAction = nullptr;
    QAction *exitAction = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *aboutAction = nullptr;
    QAction *howToPlayAction = nullptr;
};

// The client area: dark green, showing the drawing surface from its top-left corner.
class FieldArea : public QWidget {
    Q_OBJECT

public:
    FieldArea(MainWindow &mainWindow, const FieldSurface &surface);

    const State &field() const { return mainWindow.game().state(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    MainWindow &mainWindow;
    const FieldSurface &surface;
};

} // namespace bomb
