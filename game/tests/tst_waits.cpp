// The help and about dialogs under fire: from inside each, the window is closed or destroyed, the
// program ends, a new game starts, or the other dialog is opened and closed. Closing the main window
// must end the program, nothing may touch the dead window, and the board must be what the last command
// left. Run under the sanitizers, a stale access is an error.
#include "game/form1.h"

#include "common/testing/scripteddialogs.h"
#include "common/testing/testending.h"
#include "common/testing/waitunderfire.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace noughts;
using common::testing::Fire;
using common::testing::ScriptedDialogs;
using common::testing::TestEnding;

namespace {

struct Wait {
    const char *name;
    const char *action;
    const char *other;
};

const Wait Waits[] = {{"help dialog", "mnuContent", "mnuAbout"}, {"about dialog", "mnuAbout", "mnuContent"}};

QStringList captions(const Form1 &form)
{
    QStringList texts;
    for (int index = 0; index < NoughtsAndCrosses::CellCount; ++index)
        texts << form.findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(index))->text();
    return texts;
}

void trigger(Form1 &form, const char *action)
{
    form.findChild<QAction *>(QLatin1String(action))->trigger();
}

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void everyDialogSurvivesFire_data();
    void everyDialogSurvivesFire();
};

void TestWaits::everyDialogSurvivesFire_data()
{
    common::testing::addWaitAndFireRows(Waits);
}

void TestWaits::everyDialogSurvivesFire()
{
    QFETCH(int, wait);
    QFETCH(Fire, fire);
    const Wait &entry = Waits[wait];

    TestEnding ending;
    ScriptedDialogs dialogs; // the game shows no message boxes; the helper's hooks stay idle
    const QPointer<Form1> form = new Form1(ending);
    form->show();
    for (const int index : {0, 3, 1, 4, 2}) // "O" wins along the top row
        form->findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(index))->click();
    const QStringList finished = captions(*form);
    bool otherSeen = true;

    const bool inside = common::testing::actInsideWait(
        dialogs, [&] { trigger(*form, entry.action); },
        [&] {
            switch (fire) {
            case Fire::CloseWindow:
                form->close();
                break;
            case Fire::DestroyWindow:
                common::testing::destroyWindow(form);
                break;
            case Fire::EndProgram:
                form->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
                break;
            case Fire::NewGame:
                form->findChild<QPushButton *>(QStringLiteral("cmdNewGame"))->click();
                break;
            case Fire::OtherDialogs:
                otherSeen = common::testing::openAndCloseDialog([&] { trigger(*form, entry.other); });
                break;
            }
        });
    QVERIFY(inside);

    const bool ended = fire == Fire::CloseWindow || fire == Fire::DestroyWindow || fire == Fire::EndProgram;
    QCOMPARE(ending.endCount, ended ? 1 : 0);
    QCOMPARE(bool(form), fire != Fire::DestroyWindow);
    if (form) {
        QCOMPARE(form->isVisible(), !ended);
        QCOMPARE(captions(*form), fire == Fire::NewGame ? QStringList(9, QString()) : finished);
        QCOMPARE(form->game().state().winner, qint16(fire == Fire::NewGame ? 0 : 1));
    }
    QVERIFY(otherSeen);
    delete form.data();
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
