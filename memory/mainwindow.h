// The main window: the tries counter, the board of twenty framed cells with their faces, the hidden
// holders of the ten face pictures and the menus. It turns a click into one game call, draws what the
// game reports as faces, numbers and captions, and opens the game-over and About dialogs without
// blocking itself. The faces are drawn for the pixel ratio of the screen the window is on, and again
// when that changes. The board also plays from the keyboard: a card cursor that the arrow keys move
// and Space or Return turns, drawn only while the keyboard is in use.
#pragma once

#include "memory/aboutdialog.h"
#include "memory/gameoverdialog.h"
#include "memory/memorygame.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPixmap;

namespace common {
class ClickLabel;
class Dialogs;
class Ending;
class RandomSource;
class ScrollingClient;
class Timer;
} // namespace common

namespace memory {

class SystemAccess;

class MainWindow : public QMainWindow, private GameView {
    Q_OBJECT

public:
    // The mismatch pause runs on `timer`.
    MainWindow(common::RandomSource &random, common::Timer &timer, common::Ending &ending,
               common::Dialogs &dialogs, SystemAccess &system, QWidget *parent = nullptr);
    ~MainWindow() override;

    const MemoryGame &game() const { return rules; }
    GameOverDialog *gameOverDialog() const { return gameOverWindow; }
    AboutDialog *aboutDialog() const { return aboutWindow; }

    int cursorPosition() const { return cursor; }
    bool cursorShown() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBoard(QWidget *client);
    void buildMenu();
    void newDeal();
    bool boardKey(int key);
    void moveCursor(int position);
    void announceCursor();
    void showAbout();
    void nameCell(int position);
    void drawFacePictures();
    QPixmap facePixmap(int face);

    void dealt() override;
    void cardTurned(int position, bool faceUp) override;
    void triesCounted(int tries) override;
    void gameWon(int tries) override;

    common::Ending &ending;
    common::Dialogs &dialogs;
    SystemAccess &system;
    MemoryGame rules;
    SmileyPhases smileyPhases;
    int cursor = 0; // the card the keyboard turns, row by row from the top left
    QPointer<GameOverDialog> gameOverWindow;
    QPointer<AboutDialog> aboutWindow;

    QWidget *board = nullptr;
    common::ScrollingClient *boardView = nullptr; // scrolls where the screen is too small for the board
    QWidget *cursorMark = nullptr;
    QLabel *triesCaption = nullptr;
    QLabel *triesLabel = nullptr;
    std::array<common::ClickLabel *, CardCount> cellFrames{};
    std::array<common::ClickLabel *, CardCount> cardFaces{};
    std::array<QLabel *, FaceCount> faceHolders{};
    QMenu *gameMenu = nullptr;
    QAction *newGameAction = nullptr;
    QAction *exitAction = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *aboutAction = nullptr;
};

} // namespace memory
