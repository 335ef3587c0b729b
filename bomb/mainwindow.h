// The game's one window: the PLAY button, the open and time counters, the mine picture, the clock,
// the menus, and the client area that shows the drawing surface and passes presses to the game.
// It turns what the game reports (FieldView) into drawings, texts, sounds and boxes, and every event
// into one game call; the keyboard reaches the field through a cell cursor, so that the game is played
// without a mouse.
#pragma once

#include "bomb/fielddrawing.h"
#include "bomb/minefield.h"

#include <QMainWindow>

#include <optional>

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
class Timer;
} // namespace common

namespace bomb {

class Beeper;
class FieldArea;
class MinePictureLabel;

class MainWindow : public QMainWindow, private FieldView {
    Q_OBJECT

public:
    // `touchHold` times a finger held on a cell of the field.
    MainWindow(common::Dialogs &dialogs, common::RandomSource &random, Beeper &beeper, common::Ending &ending,
               common::Timer &touchHold, QWidget *parent = nullptr);
    ~MainWindow() override;

    const Minefield &game() const { return minefield; }
    const FieldDrawing &drawing() const { return fieldDrawing; }
    // A press on the client area, at its position in client pixels; one off the field is ignored.
    void fieldPressed(Qt::MouseButton button, QPointF position);
    // A press on a cell of the field by the keyboard, taking the same path as the mouse's.
    void cellPressed(Qt::MouseButton button, QPoint cell);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void showHelp();
    void showAbout();

    void fieldCleared() override;
    void fieldLaid() override;
    void pressAccepted(QPoint cell) override;
    void cellOpened(QPoint cell, int value) override;
    void flagSet(QPoint cell) override;
    void flagTaken(QPoint cell) override;
    void showOpenCount(int count) override;
    void showSeconds(int seconds) override;
    void startClock() override;
    void stopClock() override;
    void beep() override;
    void fatalMineMarked(QPoint cell) override;
    void fatalMineCleared() override;
    void announceLoss() override;
    void announceWin() override;
    void endProgram() override;
    // Tells a screen reader the pressed cell's new name, once, before any box the press brings up.
    void tellPressedCell();

    common::Dialogs &dialogs;
    Beeper &beeper;
    common::Ending &ending;
    FieldDrawing fieldDrawing;
    Minefield minefield;
    bool firstFieldLaid = false;
    // The mine picture is found when the game loads but read only when a mine is first shown, since
    // most games never show it.
    QString minePictureFile;
    // The cell being pressed and its name before the press.
    std::optional<QPoint> pressedCell;
    QString pressedCellName;

    FieldArea *fieldArea = nullptr;
    QPushButton *playButton = nullptr;
    QLabel *openCaptionLabel = nullptr;
    common::ClickLabel *openCountLabel = nullptr;
    QLabel *timeCaptionLabel = nullptr;
    common::ClickLabel *secondsLabel = nullptr;
    MinePictureLabel *minePictureLabel = nullptr;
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

} // namespace bomb
