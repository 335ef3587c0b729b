// The game's one window: four lanes of cats, the odds and bet columns with their bet buttons, the
// bankroll, the start and stop buttons and the lines of the track. It is the table the game reads
// and writes (TableView): captions, cat boxes, buttons, waits and message boxes, and it turns every
// click into one call of the game.
#pragma once

#include "catrace.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace common {
class Clock;
class Dialogs;
class Ending;
class RandomSource;
} // namespace common

namespace mirabow {

class CatBox;
class LineShape;

class Mirabow : public QWidget, private TableView {
    Q_OBJECT

public:
    Mirabow(common::Dialogs &dialogs, common::RandomSource &random, const common::Clock &clock,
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
    QPushButton *betButton(int k) const;

    QString caption(Caption label, int k) const override;
    void setCaption(Caption label, int k, const QString &text) override;
    int catLeft(int box) const override;
    int catWidth(int box) const override;
    void setCatLeft(int box, int left) override;
    void setCatVisible(int box, bool visible) override;
    int startX() const override;
    int finishX() const override;
    void setBettingEnabled(bool enabled) override;
    bool pause(double seconds) override;
    std::optional<common::MessageAnswer> message(const QString &text, const QString &title,
                                                 common::MessageIcon icon,
                                                 common::MessageButtons buttons) override;
    void endProgram() override;

    QLabel *captionLabel(Caption label, int k) const;

    common::Dialogs &dialogs;
    const common::Clock &clock;
    common::Ending &ending;
    CatRace race;

    std::array<CatBox *, 2 * CatCount> cat{};
    std::array<QLabel *, CatCount> rate{};
    std::array<QLabel *, CatCount> money{};
    QLabel *sum = nullptr;
    std::array<QLabel *, 5> Label1{};
    QPushButton *c1 = nullptr;
    QPushButton *c2 = nullptr;
    QPushButton *c3 = nullptr;
    QPushButton *c4 = nullptr;
    QPushButton *start = nullptr;
    QPushButton *stop = nullptr;
    LineShape *finish = nullptr;
    std::array<LineShape *, 5> Line1{};
    LineShape *Line3 = nullptr;
    std::array<LineShape *, 2> Line4{};
};

} // namespace mirabow
