// Every box and dialog of the window, the real ones, against what can still come while it is up and
// holds the player's clicks and keys: the window closed or destroyed, or the program ended. Each takes
// the box with it unanswered, so nothing that was to follow the answer runs and the board stays as it
// was; the one thing a player can do, answer it, brings what follows. Run under the sanitizers, a stale
// access is an error.
#include "box_pushing/mainwindow.h"
#include "box_pushing/tests/fixturemap.h"

#include "common/dialogs.h"
#include "common/testing/testending.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace kellisto;
using common::testing::TestEnding;

namespace {

enum class Event { CloseWindow, DestroyWindow, EndProgram, Answer };

// What the player sees of the game, and the covered count the next move is checked against.
struct Seen {
    QString title;
    QString steps;
    QString goals;
    int level = 0;
    int covered = 0;
    bool operator==(const Seen &) const = default;
};

char *toString(const Seen &seen)
{
    return QTest::toString(QStringLiteral("%1 steps%2 goals%3 level %4 covered %5")
                               .arg(seen.title, seen.steps, seen.goals)
                               .arg(seen.level)
                               .arg(seen.covered));
}

// The player's OK: the box's own button, the input box's with the text it holds.
void answer(QWidget *box)
{
    if (auto *message = qobject_cast<QMessageBox *>(box))
        message->button(QMessageBox::Ok)->click();
    else if (auto *input = qobject_cast<QInputDialog *>(box))
        input->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    else
        box->findChild<QAbstractButton *>(QStringLiteral("OKBut"))->click();
}

// A window on its own copy of the small levels, with the real boxes, on the heap so that a test can
// destroy it while a box is up.
struct Game {
    QTemporaryDir folder;
    QString map = folder.filePath(QStringLiteral("map.dat"));
    TestEnding ending;
    common::WidgetDialogs dialogs;
    QPointer<MainWindow> window;

    explicit Game(bool withLevelFile)
    {
        QFile file(map);
        if (withLevelFile && file.open(QIODevice::WriteOnly))
            file.write(testing::FixtureMap);
        file.close();
        window = new MainWindow(ending, dialogs, LevelFile({map}));
        window->show();
    }
    ~Game()
    {
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void trigger(const char *action) const { window->findChild<QAction *>(QLatin1String(action))->trigger(); }
    void click(const char *button) const
    {
        window->findChild<QAbstractButton *>(QLatin1String(button))->click();
    }
    // Opens the go-to box and types the level into it, leaving it up; null if it did not come up.
    QInputDialog *askFor(const QString &level) const
    {
        trigger("GotoMnu");
        auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (input)
            input->setTextValue(level);
        return input;
    }
    bool goTo(const QString &level) const
    {
        QInputDialog *input = askFor(level);
        if (input)
            answer(input);
        return input;
    }
    Seen seen() const
    {
        const State &state = window->puzzle().state();
        return {window->windowTitle(), window->findChild<QLabel *>(QStringLiteral("StepLabel"))->text(),
                window->findChild<QLabel *>(QStringLiteral("GoalLabel"))->text(), state.level,
                state.coveredCount};
    }
};

QString textOf(const QWidget *box)
{
    if (const auto *message = qobject_cast<const QMessageBox *>(box))
        return message->text();
    if (const auto *input = qobject_cast<const QInputDialog *>(box))
        return input->labelText();
    return box->windowTitle();
}

using Open = std::function<bool(Game &)>; // brings the box up from a fresh window; false if it cannot

Seen seenAt(int level, const char *steps, const char *goals, int covered = 0)
{
    return {QStringLiteral("Kellisto(第 %1關)").arg(level), QLatin1String(steps), QLatin1String(goals), level,
            covered};
}

Open goingTo(int level, std::function<void(Game &)> then)
{
    return [level, then](Game &game) {
        if (!game.goTo(QString::number(level)))
            return false;
        then(game);
        return true;
    };
}

const char *eventName(Event event)
{
    switch (event) {
    case Event::CloseWindow:
        return "close the window";
    case Event::DestroyWindow:
        return "destroy the window";
    case Event::EndProgram:
        return "end the program";
    case Event::Answer:
        return "answer";
    }
    return "";
}

// A box (a dialog: its caption), what the player sees while it is up and once it is answered, and the
// box that follows the answer, if one does; a row for each event.
void addBox(const char *name, bool withLevelFile, const Open &open, const QString &text, const Seen &underBox,
            const Seen &answered, const QString &following = {})
{
    for (const Event event : {Event::CloseWindow, Event::DestroyWindow, Event::EndProgram, Event::Answer})
        QTest::addRow("%s, %s", name, eventName(event))
            << withLevelFile << open << text << underBox << answered << following << event;
}

} // namespace

class TestOpenBoxes : public QObject {
    Q_OBJECT

private slots:
    void everyBoxTakesWhatComes_data();
    void everyBoxTakesWhatComes();
};

void TestOpenBoxes::everyBoxTakesWhatComes_data()
{
    QTest::addColumn<bool>("withLevelFile");
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Seen>("underBox");
    QTest::addColumn<Seen>("answered");
    QTest::addColumn<QString>("following");
    QTest::addColumn<Event>("event");
    const QString noFile = QStringLiteral("無法開啟關卡檔 map.dat");
    const QString missing = QStringLiteral("找不到關卡");
    const QString lastLevel = QStringLiteral("已經到最後一關");
    const QString congratulation = QStringLiteral("恭喜你成功了, 跳到下一關");
    const QString goToQuestion = QStringLiteral("請問要到哪一關(1-9)?");
    const auto click = [](const char *button) { return [button](Game &game) { game.click(button); }; };

    const Seen nothingLoaded{QStringLiteral("Kellisto(第 1關)"), QStringLiteral("000"), QStringLiteral("0/0"),
                             1, 0};
    addBox(
        "no level file at the start", false, [](Game &) { return true; }, noFile, nothingLoaded,
        nothingLoaded);
    addBox("level file gone at a restart", true,
           goingTo(2,
                   [](Game &game) {
                       game.click("RightBut");
                       QFile::remove(game.map);
                       game.click("restore");
                   }),
           noFile, seenAt(2, " 1", " 0/ 1"), seenAt(2, " 1", " 0/ 1"));
    Seen missingAsked = seenAt(1, " 0", " 0/ 0");
    missingAsked.title = QStringLiteral("Kellisto(第 3關)"); // the caption names the level asked for
    addBox("missing level", true, goingTo(3, [](Game &) {}), missing, missingAsked, seenAt(1, " 0", " 0/ 0"));
    addBox("last level", true, goingTo(9, [](Game &game) { game.trigger("NextMnu"); }), lastLevel,
           seenAt(9, " 0", " 0/ 1"), seenAt(9, " 0", " 0/ 1"));
    addBox("congratulation", true, goingTo(4, click("RightBut")), congratulation, seenAt(4, " 1", " 1/ 1", 1),
           seenAt(5, " 0", " 0/ 1"));
    addBox("congratulation after a number-pad key", true,
           goingTo(4,
                   [](Game &game) {
                       auto *right = game.window->findChild<QWidget *>(QStringLiteral("RightBut"));
                       right->setFocus();
                       QTest::keyClick(right, Qt::Key_6, Qt::KeypadModifier);
                   }),
           congratulation, seenAt(4, " 1", " 1/ 1", 1), seenAt(5, " 0", " 0/ 1"));
    addBox("congratulation on the last level", true, goingTo(9, click("RightBut")), congratulation,
           seenAt(9, " 1", " 1/ 1", 1), seenAt(9, " 1", " 1/ 1", 0), lastLevel);
    addBox("go-to question", true, goingTo(2, [](Game &game) { game.askFor(QStringLiteral("4")); }),
           goToQuestion, seenAt(2, " 0", " 0/ 1"), seenAt(4, " 0", " 0/ 1"));
    addBox(
        "go-to question for a missing level", true,
        [](Game &game) { return game.askFor(QStringLiteral("3")) != nullptr; }, goToQuestion,
        seenAt(1, " 0", " 0/ 0"), missingAsked, missing);
    addBox("no such level", true, goingTo(2, [](Game &game) { game.goTo(QStringLiteral("12")); }),
           QStringLiteral("抱歉,沒有這一關"), seenAt(2, " 0", " 0/ 1"), seenAt(2, " 0", " 0/ 1"));
    addBox("rules dialog", true, goingTo(2, [](Game &game) { game.trigger("RuleMnu"); }),
           QStringLiteral("規則與操作說明"), seenAt(2, " 0", " 0/ 1"), seenAt(2, " 0", " 0/ 1"));
    addBox("about dialog", true, goingTo(2, [](Game &game) { game.trigger("AboutMnu"); }),
           QStringLiteral("About Kellisto"), seenAt(2, " 0", " 0/ 1"), seenAt(2, " 0", " 0/ 1"));
}

void TestOpenBoxes::everyBoxTakesWhatComes()
{
    QFETCH(bool, withLevelFile);
    QFETCH(Open, open);
    QFETCH(QString, text);
    QFETCH(Seen, underBox);
    QFETCH(Seen, answered);
    QFETCH(QString, following);
    QFETCH(Event, event);

    Game game(withLevelFile);
    QVERIFY(open(game));
    const QPointer<QWidget> shown = QApplication::activeModalWidget();
    QVERIFY(shown);
    QCOMPARE(textOf(shown), text);
    QCOMPARE(shown->windowModality(), Qt::ApplicationModal);
    QCOMPARE(shown->parentWidget(), game.window.data());
    QCOMPARE(game.seen(), underBox);

    switch (event) {
    case Event::CloseWindow:
        game.window->close();
        break;
    case Event::DestroyWindow:
        delete game.window.data();
        break;
    case Event::EndProgram:
        game.ending.endProgram();
        break;
    case Event::Answer:
        answer(shown);
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shown); // freed once closed

    if (event == Event::Answer) {
        QCOMPARE(game.ending.endCount, 0);
        QCOMPARE(game.seen(), answered);
        QWidget *next = QApplication::activeModalWidget();
        QCOMPARE(next ? textOf(next) : QString(), following);
        return;
    }
    // Nothing that was to follow the answer ran: no box came, no level was loaded, the caption stayed.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(game.ending.endCount, event == Event::DestroyWindow ? 0 : 1);
    QCOMPARE(bool(game.window), event != Event::DestroyWindow);
    if (game.window) {
        QVERIFY(!game.window->isVisible());
        QCOMPARE(game.seen(), underBox);
    }
}

QTEST_MAIN(TestOpenBoxes)
#include "tst_openboxes.moc"
