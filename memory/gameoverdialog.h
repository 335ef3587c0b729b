// The game-over dialog: an ordinary window that congratulates the player, shows the score the game
// reported, and switches the two faces beside the message between smiling and laughing every
// 0.4 seconds for as long as it is open. It does not block the main window.
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace memory {

// Which picture of each pair the next tick hides. They live as long as the program, not the dialog.
struct SmileyPhases {
    qint16 leftPhase = 0;
    qint16 rightPhase = 0;
};

class GameOverDialog : public QWidget {
    Q_OBJECT

public:
    explicit GameOverDialog(SmileyPhases &phases, QWidget *parent = nullptr);

    void showScore(int tries);

private:
    void switchLeftSmileys();
    void switchRightSmileys();

    SmileyPhases &phases;
    QGroupBox *messageFrame = nullptr;
    QLabel *congratulationsLabel = nullptr;
    QLabel *scoreCaption = nullptr;
    QLabel *scoreLabel = nullptr;
    QPushButton *okButton = nullptr;
    std::array<QLabel *, 2> leftSmileys{};
    std::array<QLabel *, 2> rightSmileys{};
    QTimer *leftTimer = nullptr;
    QTimer *rightTimer = nullptr;
};

} // namespace memory
