// The main window: the board of 140 cell images, the arrow buttons on their pad, the undo and restart
// buttons, the step and goal counters and the menus. It turns a click, key or menu command into one
// rules call, redraws the cells the call reports and shows the boxes that go with it.
#pragma once

#include "levelfile.h"
#include "puzzle.h"

#include <QMainWindow>

#include <array>

class QAction;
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

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Loads level 1 before the window is first shown.
    Form1(common::Ending &ending, common::Dialogs &dialogs, LevelFile levelFile, QWidget *parent = nullptr);

    const Puzzle &puzzle() const { return rules; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The key table of the arrow buttons, in Windows key codes.
    void HandleKey(int keycode);

    void buildBoard(QWidget *client);
    void buildPad(QWidget *client);
    void buildCounters(QWidget *client);
    void buildMenus();

    void LoadLevel(qint16 level);
    void NextLevel();
    void CheckLevelDone();
    void directionCommand(Direction movedir);
    void undoCommand();
    void Image1_Click(int Index);
    void previousLevel();
    void restartLevel();
    void gotoLevel();
    void showRules();
    void showAbout();

    void showOutcome(const Outcome &outcome);
    void drawCell(int index);
    void setCaption(qint16 level);
    void setGoalLabel();
    void setStepLabel();
    bool stopped() const;

    common::Ending &ending;
    common::Dialogs &dialogs;
    LevelFile levelFile;
    Puzzle rules;
    quint64 loadCount = 0; // level loads so far, so that a handler can tell its level was replaced

    std::array<TileImage *, CellCount> Image1{};
    std::array<TileImage *, 9> Image3{};
    Shape *Shape1 = nullptr;
    Shape *Shape2 = nullptr;
    PictureButton *UpBut = nullptr;
    PictureButton *DownBut = nullptr;
    PictureButton *LeftBut = nullptr;
    PictureButton *RightBut = nullptr;
    PictureButton *backward = nullptr;
    PictureButton *restore = nullptr;
    QLabel *StepLabel = nullptr;
    QLabel *GoalLabel = nullptr;
    QMenu *FileMnu = nullptr;
    QMenu *HelpMnu = nullptr;
};

} // namespace kellisto
