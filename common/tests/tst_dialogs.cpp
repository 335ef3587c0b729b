// The real message and input boxes: text, title, icon and buttons as asked, the answer of the button
// pressed, the safe answer when a box is closed, and a lone carriage return shown as a line break.
#include "common/dialogs.h"
#include "common/testing/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

using namespace common;

// The enums must be known to Qt's meta-type system to serve as column types in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(common::MessageIcon)
Q_DECLARE_METATYPE(common::MessageButtons)
Q_DECLARE_METATYPE(common::MessageAnswer)

using common::testing::whenModalShows;

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void messageBoxShowsWhatWasAsked_data();
    void messageBoxShowsWhatWasAsked();
    void closedMessageBoxGivesTheSafeAnswer_data();
    void closedMessageBoxGivesTheSafeAnswer();
    void carriageReturnBreaksTheLineOnScreen();
    void inputBoxReturnsTypedTextOrNothing();
};

// Each row pairs what is asked in the project's enums with what QMessageBox must then hold, kept
// as ints. "exclamation, Cancel" asks for Exclamation and OkCancel: the box must show Warning with
// the flags Ok | Cancel, and a click on Cancel must come back as MessageAnswer::Cancel.
void TestDialogs::messageBoxShowsWhatWasAsked_data()
{
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("shownIcon");
    QTest::addColumn<int>("shownButtons");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("plain OK") << MessageIcon::None << MessageButtons::Ok << int(QMessageBox::NoIcon)
                              << int(QMessageBox::Ok) << int(QMessageBox::Ok) << MessageAnswer::Ok;
    QTest::newRow("exclamation, Cancel")
        << MessageIcon::Exclamation << MessageButtons::OkCancel << int(QMessageBox::Warning)
        << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Cancel) << MessageAnswer::Cancel;
    QTest::newRow("question, OK") << MessageIcon::Question << MessageButtons::OkCancel
                                  << int(QMessageBox::Question) << int(QMessageBox::Ok | QMessageBox::Cancel)
                                  << int(QMessageBox::Ok) << MessageAnswer::Ok;
    QTest::newRow("warning, Yes") << MessageIcon::Exclamation << MessageButtons::YesNo
                                  << int(QMessageBox::Warning) << int(QMessageBox::Yes | QMessageBox::No)
                                  << int(QMessageBox::Yes) << MessageAnswer::Yes;
    QTest::newRow("critical, No") << MessageIcon::Critical << MessageButtons::YesNo
                                  << int(QMessageBox::Critical) << int(QMessageBox::Yes | QMessageBox::No)
                                  << int(QMessageBox::No) << MessageAnswer::No;
}

void TestDialogs::messageBoxShowsWhatWasAsked()
{
    QFETCH(MessageIcon, icon);
    QFETCH(MessageButtons, buttons);
    QFETCH(int, shownIcon);
    QFETCH(int, shownButtons);
    QFETCH(int, pressed);
    QFETCH(MessageAnswer, answer);

    QWidget parent;
    parent.show();
    QString title, text;
    // NoIcon is 0, so -1 cannot pass for a real reading: if the box never appears, the comparisons
    // below fail, even in the "plain OK" row.
    int iconSeen = -1, buttonsSeen = -1;
    // Set up before message() is called, because that call blocks until the box closes. The lambda
    // only records and clicks; the comparisons wait until the box has returned.
    whenModalShows([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // On failure this leaves only the lambda, not the test function.
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        iconSeen = box->icon();
        buttonsSeen = int(box->standardButtons());
        // The click comes last, since it closes the box. Pressing the real button also tests how
        // it is turned into an answer.
        QTest::mouseClick(box->button(QMessageBox::StandardButton(pressed)), Qt::LeftButton);
    });
    const MessageAnswer given = WidgetDialogs().message(&parent, "找不到關卡", "Kellisto", icon, buttons);
    QCOMPARE(given, answer);
    QCOMPARE(title, QString("Kellisto"));
    QCOMPARE(text, QString("找不到關卡"));
    QCOMPARE(iconSeen, shownIcon);
    QCOMPARE(buttonsSeen, shownButtons);
}

void TestDialogs::closedMessageBoxGivesTheSafeAnswer_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("answer");
    // With OK alone there is no button that declines, so closing the box counts as Ok; the other
    // two sets give their declining button.
    QTest::newRow("OK alone") << MessageButtons::Ok << MessageAnswer::Ok;
    QTest::newRow("OK and Cancel") << MessageButtons::OkCancel << MessageAnswer::Cancel;
    QTest::newRow("Yes and No") << MessageButtons::YesNo << MessageAnswer::No;
}

void TestDialogs::closedMessageBoxGivesTheSafeAnswer()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, answer);
    // reject() ends the dialog with no button clicked, so the answer must follow from the set of
    // buttons alone.
    whenModalShows([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    QCOMPARE(WidgetDialogs().message(nullptr, "text", "title", MessageIcon::None, buttons), answer);
}

void TestDialogs::carriageReturnBreaksTheLineOnScreen()
{
    // Character 13 stands alone here, with no line feed after it; the text read back from the box
    // must hold a single "\n" in its place.
    const QString text = QString("恭喜你成功了, 請問你要再玩嗎? ") + QChar(13) + "如果要再玩, 請按開始";
    QString shown;
    whenModalShows([&](QWidget *modal) {
        shown = qobject_cast<QMessageBox *>(modal)->text();
        // The answer is not looked at in this test, so any way of closing the box will do.
        qobject_cast<QDialog *>(modal)->accept();
    });
    WidgetDialogs().message(nullptr, text, "Great", MessageIcon::Exclamation, MessageButtons::YesNo);
    QCOMPARE(shown, QString("恭喜你成功了, 請問你要再玩嗎? \n如果要再玩, 請按開始"));
    // A carriage return with its line feed is one break, not two: the four characters of "a\r\nb"
    // become the three of "a\nb".
    QCOMPARE(displayedMessageText("a\r\nb"), QString("a\nb"));
}

void TestDialogs::inputBoxReturnsTypedTextOrNothing()
{
    QString prompt, title;
    whenModalShows([&](QWidget *modal) {
        auto *box = qobject_cast<QInputDialog *>(modal);
        prompt = box->labelText();
        title = box->windowTitle();
        // The leading space must survive: input() hands back the text as typed, and trimming or
        // parsing it is left to the caller.
        box->setTextValue(" 7");
        box->accept();
    });
    QCOMPARE(WidgetDialogs().input(nullptr, "請問要到哪一關(1-9)?", "到(Goto)", {}), QString(" 7"));
    QCOMPARE(prompt, QString("請問要到哪一關(1-9)?"));
    QCOMPARE(title, QString("到(Goto)"));

    // The box starts with "5" and holds "3" when it is cancelled, so a result that leaked either
    // the default or the typed text would show.
    whenModalShows([](QWidget *modal) {
        auto *box = qobject_cast<QInputDialog *>(modal);
        box->setTextValue("3");
        box->reject();
    });
    // QString compares null and empty as equal, so this checks that nothing came back, not which
    // of the two it was.
    QCOMPARE(WidgetDialogs().input(nullptr, "prompt", "title", "5"), QString());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
