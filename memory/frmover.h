// The game-over dialog: an ordinary window that congratulates the player, shows the score copied from
// the main window, and switches the two faces beside the message between smiling and laughing every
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
    qint16 Picture1Phase = 0;
    qint16 Picture2Phase = 0;
};

class FrmOver : public QWidget {
    Q_OBJECT

public:
    explicit FrmOver(SmileyPhases &phases, QWidget *parent = nullptr);

    void showScore(const QString &text); // lblNum

private:
    void Timer1_Timer();
    void Timer2_Timer();

    SmileyPhases &phases;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblNum = nullptr;
    QPushButton *cmdOK = nullptr;
    std::array<QLabel *, 2> Picture1{};
    std::array<QLabel *, 2> Picture2{};
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
};

} // namespace memory
