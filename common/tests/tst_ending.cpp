// Ending the program: every window, dialog and box closes, no box or dialog closed so answers, and the
// application's event loop returns. It ends the test program's application loop, so it has a program
// of its own.
#include "common/dialogs.h"
#include "common/ending.h"
#include "common/modaldialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace common;

class TestEnding : public QObject {
    Q_OBJECT

private slots:
    void endingClosesEverythingAndNothingAnswers();
};

void TestEnding::endingClosesEverythingAndNothingAnswers()
{
    AppEnding ending;
    QWidget window;
    QWidget other;
    window.show();
    other.show();
    QStringList answered;
    WidgetDialogs dialogs;
    dialogs.message(&window, "text", "title", MessageIcon::Question, MessageButtons::OkCancel,
                    [&](MessageAnswer) { answered << "message box"; });
    dialogs.input(&window, "prompt", "title", {}, [&](const QString &) { answered << "input box"; });
    const QPointer<QDialog> dialog = openModal<QDialog>(&other);
    QObject::connect(dialog, &QDialog::finished, [&] { answered << "dialog"; });
    QCOMPARE(QApplication::topLevelWidgets().size(), 5);

    QTimer::singleShot(0, &window, [&] { ending.endProgram(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(ending.isEnding());
    QCOMPARE(answered, QStringList());
    for (QWidget *shown : QApplication::topLevelWidgets())
        QVERIFY2(!shown->isVisible(), qPrintable(shown->metaObject()->className()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog); // closed boxes and dialogs are freed
    QCOMPARE(QApplication::topLevelWidgets().size(), 2);
}

QTEST_MAIN(TestEnding)
#include "tst_ending.moc"
