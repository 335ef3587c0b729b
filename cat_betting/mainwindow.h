// The game's one window: four lanes of cats, the odds and bet columns with their bet buttons, the
// bankroll, the start and stop buttons and the lines of the track. It shows the game's table
// (TableView): it writes every caption from the game's numbers, picks the cat box of each pose and
// shows the message boxes, and it turns every click and every answer into one call of the game.
#pragma once

#include "cat_betting/catrace.h"
#include "cat_betting/messages.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace common {
class Dialogs;
class Ending;
class RandomSource;
class Timer;
} // namespace common

namespace mirabow {

class CatBox;

class MainWindow : public QWidget, private TableView {
    Q_OBJECT

public:
    // The race's waits run on `timer`.
    MainWindow(common::Dialogs &dialogs, common::RandomSource &random, common::Timer &timer,
               common::Ending &ending, QWidget *parent = nullptr);

    const CatRace &game() const { return race; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void placeOnScreen();
    void buildTrack();
    void buildTable();
    void buildButtons();
    QLabel *addLabel(const QString &name, const QString &caption, const QFont &font, QRect place,
                     bool bordered);

    void showBankroll(qint64 bankroll) override;
    void showBet(int cat, qint64 bet) override;
    void showOdds(int cat, int odds) override;
    void moveCat(int cat, int left) override;
    void showPose(int cat, Pose pose) override;
    void setBettingEnabled(bool enabled) override;
    void announceWinner(int cat) override;
    void askToGoOn() override;
    void askToQuit() override;
    void showVerdict(Verdict verdict) override;
    void endProgram() override;

    void openBox(const Message &message, common::MessageAnswered answered = {});

    common::Dialogs &dialogs;
    common::Ending &ending;
    CatRace race;

    QWidget *table = nullptr; // every control, in a client area that scrolls on a screen too small for it
    std::array<CatBox *, 2 * CatCount> catBoxes{}; // leap poses, then landing poses
    std::array<QLabel *, CatCount> oddsLabels{};
    std::array<QLabel *, CatCount> betLabels{};
    QLabel *bankrollLabel = nullptr;
    std::array<QPushButton *, CatCount> betButtons{};
    QPushButton *startButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *lastBetButton = nullptr;  // the bet button pressed last, the focus's place after a race
    QPushButton *focusAfterRace = nullptr; // start or a bet button, where the focus was when it started
};

} // namespace mirabow
