// What can still come while the help or about dialog is up, which holds every click of the player's:
// the main window closed or destroyed, or the program ended. Each takes the dialog with it, ends the
// program as the window's close does, and leaves the finished board as it was. Run under the
// sanitizers, a stale access is an error.
#include "game/mainwindow.h"

#include "common/testing/testending.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace noughts;
using common::testing::TestEnding;

namespace {

enum class Event { CloseWindow, DestroyWindow, EndProgram };

QStringList captions(const MainWindow &window)
{
    QStringList texts;
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index)
        texts << window.findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(index))->text();
    return texts;
}

} // namespace

class TestOpenDialogs : public QObject {
    Q_OBJECT

private slots:
    void dialogGoesWithTheGame_data();
    void dialogGoesWithTheGame();
};

void TestOpenDialogs::dialogGoesWithTheGame_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Event>("event");
    for (const char *action : {"mnuContent", "mnuAbout"}) {
        QTest::addRow("%s, close the window", action) << QString(action) << Event::CloseWindow;
        QTest::addRow("%s, destroy the window", action) << QString(action) << Event::DestroyWindow;
        QTest::addRow("%s, end the program", action) << QString(action) << Event::EndProgram;
    }
}

void TestOpenDialogs::dialogGoesWithTheGame()
{
    QFETCH(QString, action);
    QFETCH(Event, event);
    TestEnding ending;
    const QPointer<MainWindow> window = new MainWindow(ending);
    window->show();
    for (const int index : {0, 3, 1, 4, 2}) // "O" wins along the top row
        window->findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(index))->click();
    const QStringList finished = captions(*window);

    window->findChild<QAction *>(action)->trigger();
    const QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    switch (event) {
    case Event::CloseWindow:
        window->close();
        break;
    case Event::DestroyWindow:
        delete window.data();
        break;
    case Event::EndProgram:
        ending.endProgram();
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ending.endCount, event == Event::DestroyWindow ? 0 : 1);
    QCOMPARE(bool(window), event != Event::DestroyWindow);
    if (window) {
        QVERIFY(!window->isVisible());
        QCOMPARE(captions(*window), finished);
        QCOMPARE(window->game().state().outcome, Outcome::NoughtWon);
    }
    delete window.data();
}

QTEST_MAIN(TestOpenDialogs)
#include "tst_opendialogs.moc"
