// Layout and wiring of the main window. Positions and sizes are in twips, 15 to the pixel; common/twips.h
// turns them into pixels.
#include "game/form1.h"

#include "game/dialogs.h"
#include "game/icon.h"

#include "common/ending.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

using common::designFont;
using common::twipsRect;

namespace noughts {

namespace {

// Gives the caption for a cell's button. An empty cell breaks out of the switch to the final
// return and yields an empty string, which leaves the button blank.
QString markText(Mark mark)
{
    switch (mark) {
    case Nought:
        return QStringLiteral("O");
    case Cross:
        return QStringLiteral("X");
    case Empty:
        break;
    }
    return {};
}

// Screen readers hear where a cell is and what it holds.
QString cellName(int index, Mark mark)
{
    // Cells are numbered row by row from 0, while the spoken place counts from 1: index 5 gives 5
    // / 3 + 1 = 2 and 5 % 3 + 1 = 3, the third cell of the second row.
    const QString place = QStringLiteral("第 %1 列第 %2 格").arg(index / 3 + 1).arg(index % 3 + 1);
    return mark == Empty ? place : place + QLatin1Char(' ') + markText(mark);
}

// The parent widget owns the button and deletes it, so the pointers the form keeps are never freed
// by hand.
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

Form1::Form1(common::Ending &ending, QWidget *parent) : QMainWindow(parent), ending(ending)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Larnimo"));
    setWindowIcon(penIcon());

    auto *client = new QWidget(this);
    // 3015 by 2055 twips is 201 by 137 pixels. The size is fixed because the children sit at
    // absolute positions and no layout would move them.
    client->setFixedSize(common::twipsSize(3015, 2055));
    setCentralWidget(client);

    // The builders must run before the last line of the constructor, which uses the cmdNewGame
    // pointer that buildButtons sets.
    buildBoard(client);
    buildButtons(client);
    buildMenu();
    cmdNewGame->setEnabled(false); // a game in progress cannot be restarted
}

void Form1::buildBoard(QWidget *client)
{
    const QFont font = designFont(QStringLiteral("MS Sans Serif"), 12);
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index) {
        // Cells step by 360 twips but are 372 wide, so neighbours overlap by a sliver. Index 5
        // lands at left 240 + 720 = 960 and top 120 + 360 = 480, or pixel (64, 32).
        const QRect place = twipsRect(240 + 360 * (index % 3), 120 + 360 * (index / 3), 372, 372);
        Chess[index] = makeButton(client, QStringLiteral("Chess(%1)").arg(index), {}, place, font);
        Chess[index]->setAccessibleName(cellName(index, Empty));
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(Chess[index], &QPushButton::clicked, this, [this, index] { chessClicked(index); });
    }
}

void Form1::buildButtons(QWidget *client)
{
    const QFont font = designFont(QStringLiteral("新細明體"), 12, false, common::ChineseBig5Charset);
    cmdNewGame = makeButton(client, QStringLiteral("cmdNewGame"), QStringLiteral("新遊戲"),
                            twipsRect(1680, 120, 852, 372), font);
    cmdExit = makeButton(client, QStringLiteral("cmdExit"), QStringLiteral("離開"),
                         twipsRect(1680, 720, 852, 372), font);
    connect(cmdNewGame, &QPushButton::clicked, this, &Form1::newGame);
    connect(cmdExit, &QPushButton::clicked, this, [this] { ending.endProgram(); });

    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(240, 1440, 2532, 372));
    Label1->setFont(font);
    Label1->setAccessibleName(QStringLiteral("結果"));
}

void Form1::buildMenu()
{
    Help = menuBar()->addMenu(QStringLiteral("說明(&H)"));
    Help->setObjectName(QStringLiteral("Help"));
    mnuContent = Help->addAction(QStringLiteral("內容..."), this, &Form1::showContent);
    mnuContent->setObjectName(QStringLiteral("mnuContent"));
    mnuAbout = Help->addAction(QStringLiteral("About..."), this, &Form1::showAbout);
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

// The rules decide first, and the button is then redrawn from the mark they hold, so the form
// keeps no board of its own. An ignored click returns before anything on screen changes.
void Form1::chessClicked(int index)
{
    const MoveResult result = rules.move(index);
    if (result == MoveResult::Ignored)
        return;
    Chess[index]->setText(markText(rules.mark(index)));
    Chess[index]->setAccessibleName(cellName(index, rules.mark(index)));

    if (result == MoveResult::Won) {
        // A won game has a winner, so anything other than Nought here means Cross.
        showOutcome(rules.state().winner == Nought ? QStringLiteral("O 者獲勝") : QStringLiteral("X 者獲勝"));
        for (QPushButton *button : Chess)
            button->setEnabled(false);
        cmdNewGame->setEnabled(true);
    } else if (result == MoveResult::Drawn) {
        showOutcome(QStringLiteral("已經沒路走了"));
        cmdNewGame->setEnabled(true); // the full board stays enabled; its clicks are ignored by the rules
    }
}

void Form1::showOutcome(const QString &text)
{
    Label1->setText(text);
    // The accessible name stays the fixed heading set in buildButtons; the outcome goes into the
    // description, so a screen reader can give both.
    Label1->setAccessibleDescription(text);
    Label1->setVisible(true);
}

// Undoes all that a finished game left behind: marks, spoken names, the outcome label and the
// buttons a win disabled. The label is only hidden; its old text stays until showOutcome replaces
// it.
void Form1::newGame()
{
    rules.newGame();
    Label1->setVisible(false);
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index) {
        Chess[index]->setText({});
        Chess[index]->setAccessibleName(cellName(index, Empty));
        Chess[index]->setEnabled(true);
    }
    cmdNewGame->setEnabled(false);
}

// The dialogs live on the heap: a window destroyed while one is up deletes it as its child.
void Form1::showContent()
{
    // exec() runs its own event loop, in which this window may be destroyed along with its child
    // dialog. The QPointer then turns null and the delete does nothing; no member may be used
    // after exec() returns.
    const QPointer<Content> dialog = new Content(this);
    dialog->exec();
    delete dialog.data();
}

void Form1::showAbout()
{
    const QPointer<AboutBox> dialog = new AboutBox(this);
    dialog->exec();
    delete dialog.data();
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A close that arrives while the program is already ending must not start the ending a second
    // time.
    if (!ending.isEnding())
        ending.endProgram(); // closing the main window ends the program, an open dialog and all
}

} // namespace noughts
