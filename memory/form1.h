// The main window: the tries counter, the board of twenty framed cells with their faces, the hidden
// holders of the ten face pictures and the menus. It turns a click into one game call, shows what the
// game reports, keeps the window live through the mismatch pause, and opens the game-over and About
// dialogs without blocking itself.
#pragma once

#include "frmabout.h"
#include "frmover.h"
#include "memorygame.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QLabel;
class QMenu;

namespace common {
class Clock;
class Dialogs;
class Ending;
class RandomSource;
} // namespace common

namespace memory {

class CellImage;
class SystemAccess;

class Form1 : public QMainWindow, private BoardView {
    Q_OBJECT

public:
    Form1(common::RandomSource &random, const common::Clock &clock, common::Ending &ending,
          common::Dialogs &dialogs, SystemAccess &system, QWidget *parent = nullptr);
    ~Form1() override;

    const MemoryGame &game() const { return rules; }
    FrmOver *gameOverDialog() const { return frmOver; }
    FrmAbout *aboutDialog() const { return frmAbout; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildBoard(QWidget *client);
    void buildMenu();
    void Image1_Click(int Index);
    void showAbout();
    void nameCell(int position);

    void showFace(int position, bool visible) override;
    void setFacePicture(int position, int face) override;
    void showTries(const QString &text) override;
    void showCaption(const QString &caption) override;
    void openGameOver() override;
    bool pause(double seconds) override;

    const common::Clock &clock;
    common::Ending &ending;
    common::Dialogs &dialogs;
    SystemAccess &system;
    MemoryGame rules;
    SmileyPhases overPhases;
    bool closed = false;
    std::array<int, CardCount> faceAt{}; // the face picture each Image1 holds, -1 for none
    QPointer<FrmOver> frmOver;
    QPointer<FrmAbout> frmAbout;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    std::array<CellImage *, CardCount> Image2{};
    std::array<CellImage *, CardCount> Image1{};
    std::array<QLabel *, FaceCount> Picture1{};
    // `new` and `exit` of the design, named apart from the C++ words.
    QMenu *gameMenu = nullptr;
    QAction *newItem = nullptr;
    QAction *exitItem = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *aboutItem = nullptr;
};

} // namespace memory
