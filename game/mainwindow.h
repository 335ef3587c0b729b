// The main window: nine board buttons, the new-game and exit buttons, the outcome line and the help
// menu. It turns a click into one rules call and shows what the rules report, as their view.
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

class MainWindow : public QMainWindow, private BoardView {
    Q_OBJECT

public:
    explicit MainWindow(common::Ending &ending, QWidget *parent = nullptr);

    const NoughtsAndCrosses &game() const { return rules; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildBoard(QWidget *client);
    void buildButtons(QWidget *client);
    void buildMenu();
    void markPlaced(int cell, Mark mark) override;
    void gameOver(Outcome outcome) override;
    void boardCleared() override;
    void showCell(int index, Mark mark);
    void showOutcome(const QString &text);
    void focusFirstEmptyCell();

    common::Ending &ending;
    NoughtsAndCrosses rules{*this};

    std::array<QPushButton *, NoughtsAndCrosses::CellCount> cellButtons{};
    QPushButton *newGameButton = nullptr;
    QPushButton *exitButton = nullptr;
    QLabel *outcomeLabel = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *helpAction = nullptr;
    QAction *aboutAction = nullptr;
};

} // namespace noughts
