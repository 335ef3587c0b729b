// Layout and wiring of the main window. Positions and sizes are in twips, 15 to the pixel; common/twips.h
// turns them into pixels.
#include "game/mainwindow.h"

#include "game/dialogs.h"

#include "common/ending.h"
#include "common/fonts.h"
#include "common/modaldialog.h"
#include "common/screenfit.h"
#include "common/twips.h"
#include "common/windowicon.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using common::twipsRect;
using common::windowsFont;

namespace noughts {

namespace {

QString markText(Mark mark)
{
    switch (mark) {
    case Mark::Nought:
        return QStringLiteral("O");
    case Mark::Cross:
        return QStringLiteral("X");
    case Mark::Empty:
        break;
    }
    return {};
}

QString outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NoughtWon:
        return MainWindow::tr("%1 者獲勝").arg(markText(Mark::Nought));
    case Outcome::CrossWon:
        return MainWindow::tr("%1 者獲勝").arg(markText(Mark::Cross));
    case Outcome::Drawn:
        return MainWindow::tr("已經沒路走了");
    case Outcome::InPlay:
        break;
    }
    return {};
}

// Screen readers hear where a cell is and what it holds.
QString cellName(int index, Mark mark)
{
    const QString place = MainWindow::tr("第 %1 列第 %2 格").arg(index / 3 + 1).arg(index % 3 + 1);
    return mark == Mark::Empty ? place : place + QLatin1Char(' ') + markText(mark);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                        const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(font);
    return button;
}

} // namespace

MainWindow::MainWindow(common::Ending &ending, QWidget *parent) : QMainWindow(parent), ending(ending)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Larnimo"));
    setWindowIcon(common::windowIcon());
    common::keepOnScreen(this);

    auto *client = new QWidget(this);
    client->setFixedSize(common::twipsSize(3015, 2055));
    setCentralWidget(client);

    buildBoard(client);
    buildButtons(client);
    buildMenu();
    newGameButton->setEnabled(false); // a game in progress cannot be restarted
    focusFirstEmptyCell();
    // Its own size before it is shown: Qt places a new window by the size it has then, and would take
    // a top-level window's default 640 by 480, which is centred at 100% but too tall to centre at 150%.
    adjustSize();
}

void MainWindow::buildBoard(QWidget *client)
{
    const QFont font = windowsFont(QStringLiteral("MS Sans Serif"), 12);
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index) {
        const QRect place = twipsRect(240 + 360 * (index % 3), 120 + 360 * (index / 3), 372, 372);
        cellButtons[index] = makeButton(client, QStringLiteral("Chess(%1)").arg(index), {}, place, font);
        showCell(index, rules.mark(index));
        connect(cellButtons[index], &QPushButton::clicked, this, [this, index] { rules.move(index); });
    }
}

void MainWindow::buildButtons(QWidget *client)
{
    const QFont font = windowsFont(QStringLiteral("新細明體"), 12, false, common::ChineseBig5Charset);
    newGameButton = makeButton(client, QStringLiteral("cmdNewGame"), tr("新遊戲"),
                               twipsRect(1680, 120, 852, 372), font);
    exitButton = makeButton(client, QStringLiteral("cmdExit"), tr("離開"),
                            twipsRect(1680, 720, 852, 372), font);
    connect(newGameButton, &QPushButton::clicked, this, [this] { rules.newGame(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { ending.endProgram(); });

    outcomeLabel = new QLabel(client);
    outcomeLabel->setObjectName(QStringLiteral("Label1"));
    outcomeLabel->setGeometry(twipsRect(240, 1440, 2532, 372));
    outcomeLabel->setFont(font);
    outcomeLabel->setAccessibleName(tr("結果"));
}

void MainWindow::buildMenu()
{
    helpMenu = menuBar()->addMenu(tr("說明(&H)"));
    helpMenu->setObjectName(QStringLiteral("Help"));
    helpAction =
        helpMenu->addAction(tr("內容..."), this, [this] { common::openModal<HelpDialog>(this); });
    helpAction->setObjectName(QStringLiteral("mnuContent"));
    aboutAction = helpMenu->addAction(tr("About..."), this,
                                      [this] { common::openModal<AboutDialog>(this); });
    aboutAction->setObjectName(QStringLiteral("mnuAbout"));
}

void MainWindow::markPlaced(int cell, Mark mark)
{
    showCell(cell, mark);
}

void MainWindow::gameOver(Outcome outcome)
{
    showOutcome(outcomeText(outcome));
    // The focus goes to the new game: after a draw no cell is left to play, and a won board is disabled
    // only once the focus has left it, or Qt would pass it on to the exit button and one more Space
    // would end the program.
    newGameButton->setEnabled(true);
    newGameButton->setFocus(Qt::OtherFocusReason);
    if (outcome == Outcome::Drawn)
        return; // the full board stays enabled; its clicks are ignored by the rules
    for (QPushButton *button : cellButtons)
        button->setEnabled(false);
}

void MainWindow::boardCleared()
{
    outcomeLabel->setVisible(false);
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index) {
        showCell(index, rules.mark(index));
        cellButtons[index]->setEnabled(true);
    }
    focusFirstEmptyCell(); // before the new-game button is disabled, so the focus never passes to exit
    newGameButton->setEnabled(false);
}

void MainWindow::showCell(int index, Mark mark)
{
    cellButtons[index]->setText(markText(mark));
    cellButtons[index]->setAccessibleName(cellName(index, mark));
}

void MainWindow::showOutcome(const QString &text)
{
    outcomeLabel->setText(text);
    outcomeLabel->setAccessibleDescription(text);
    outcomeLabel->setVisible(true);
}

void MainWindow::focusFirstEmptyCell()
{
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index) {
        if (rules.mark(index) == Mark::Empty) {
            cellButtons[index]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    ending.endProgramOnClose();
}

} // namespace noughts
