// The main window: nine board buttons, the new-game and exit buttons, the outcome line and the help
// menu. It turns a click into one rules call and shows what the rules report.
#pragma once

#include "game/noughtsandcrosses.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace common {
class Ending;
}

namespace noughts {

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(common::Ending &ending, QWidget *parent = nullptr);

    const NoughtsAndCrosses &game() const { return rules; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildBoard(QWidget *client);
    void buildButtons(QWidget *client);
    void buildMenu();
    void chessClicked(int index);
    void showOutcome(const QString &text);
    void newGame();
    void showContent();
    void showAbout();

    common::Ending &ending;
    NoughtsAndCrosses rules;

    std::array<QPushButton *, NoughtsAndCrosses::CellCount> Chess{};
    QPushButton *cmdNewGame = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *Label1 = nullptr;
    QMenu *Help = nullptr;
    QAction *mnuContent = nullptr;
    QAction *mnuAbout = nullptr;
};

} // namespace noughts
