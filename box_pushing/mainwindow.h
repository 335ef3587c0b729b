// The main window: the board of 140 cell images, the arrow buttons on their pad, the undo and restart
// buttons, the step and goal counters and the menus. It turns a click, key or menu command into one
// rules call, draws each cell and count the rules report and shows the boxes that go with the outcome.
#pragma once

#include "box_pushing/levelfile.h"
#include "box_pushing/puzzle.h"

#include <QMainWindow>

#include <array>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;

namespace common {
class Dialogs;
class Ending;
} // namespace common

namespace kellisto {

class PictureButton;
class Shape;
class TileImage;

class MainWindow : public QMainWindow, private PuzzleView {
    Q_OBJECT

public:
    // Loads level 1 before the window is first shown; the box that says it could not is left open, for
    // the window to show under it.
    MainWindow(common::Ending &ending, common::Dialogs &dialogs, LevelFile levelFile,
               QWidget *parent = nullptr);

    const Puzzle &puzzle() const { return rules; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The keys an arrow button with the focus passes on: the number pad moves, Backspace undoes.
    void handleKey(const QKeyEvent &event);

    void buildBoard(QWidget *client);
    void buildPad(QWidget *client);
    void buildCounters(QWidget *client);
    void buildMenus();

    void loadLevel(qint16 level);
    void loadNextLevel();
    void checkLevelDone(const Outcome &outcome);
    void moveCart(Direction direction);
    void undoLastMove();
    void cellClicked(int index);
    void loadPreviousLevel();
    void restartLevel();
    void askForLevel();
    void goToAnswered(const QString &answer);

    void tileChanged(QPoint cell, Tile tile) override;
    void goalsCounted(qint16 covered, qint16 goals) override;
    void stepsCounted(qint16 steps) override;
    void showLevelInTitle(qint16 level);

    common::Ending &ending;
    common::Dialogs &dialogs;
    LevelFile levelFile;
    Puzzle rules;

    std::array<TileImage *, CellCount> cellImages{};
    std::array<TileImage *, 9> tilePictures{}; // hidden, one of each picture in Picture order
    Shape *boardFrame = nullptr;
    Shape *arrowPad = nullptr;
    PictureButton *upButton = nullptr;
    PictureButton *downButton = nullptr;
    PictureButton *leftButton = nullptr;
    PictureButton *rightButton = nullptr;
    PictureButton *undoButton = nullptr;
    PictureButton *restartButton = nullptr;
    QLabel *stepLabel = nullptr;
    QLabel *goalLabel = nullptr;
    QMenu *levelMenu = nullptr;
    QMenu *helpMenu = nullptr;
};

} // namespace kellisto
