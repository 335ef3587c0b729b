// The real message and input boxes: each opens application-modal over its parent and returns at once;
// the answer of the button pressed comes when the box closes, the safe answer when it is closed by its
// close button, none when its parent goes; a lone carriage return shows as a line break.
#include "common/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <optional>

using namespace common;

// Each test opens a box through a WidgetDialogs, finds it with openBox as the application's active
// modal widget, then clicks, closes or destroys it. What the callback recorded is then compared
// with the expected answer. No nested event loop is needed, because the opening call returns with
// the box still up and the test itself goes on to act on it. The metatype declarations let the
// enums be columns of the tests' data tables.
Q_DECLARE_METATYPE(common::MessageIcon)
Q_DECLARE_METATYPE(common::MessageButtons)
Q_DECLARE_METATYPE(common::MessageAnswer)

namespace {

// The box now up, which must be application-modal over `parent`.
template <typename Box> Box *openBox(QWidget *parent)
{
    // With no modal widget up, or one of another type, the cast gives null. A wrong parent or
    // modality gives null as well, so a caller's single QVERIFY covers all of these.
    auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
    if (box && (box->parentWidget() != parent || box->windowModality() != Qt::ApplicationModal))
        return nullptr;
    return box;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void messageBoxShowsWhatWasAsked_data();
    void messageBoxShowsWhatWasAsked();
    void closedMessageBoxGivesTheSafeAnswer_data();
    void closedMessageBoxGivesTheSafeAnswer();
    void boxGoesWithItsParentWithoutAnAnswer();
    void carriageReturnBreaksTheLineOnScreen();
    void inputBoxAnswersTypedTextOrNothing();
};

// The expected icon and buttons are held as ints, to be compared with the box's own values cast
// the same way. Between them the rows press both buttons of the OK/Cancel pair and both of the
// Yes/No pair.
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
    // Empty until the callback runs, which tells "no answer yet" apart from every real answer.
    std::optional<MessageAnswer> given;
    // The WidgetDialogs is a temporary, gone at the end of this statement, while the box stays up
    // and answers later. So neither the box nor its callback may rely on the object that opened
    // it.
    WidgetDialogs().message(&parent, "找不到關卡", "Kellisto", icon, buttons,
                            [&](MessageAnswer answered) { given = answered; });
    // A QPointer, because the box is looked at again after it is freed; a plain pointer would
    // dangle there instead of turning null.
    const QPointer<QMessageBox> box = openBox<QMessageBox>(&parent);
    QVERIFY(box);
    QVERIFY(!given); // the call returned with the box up and its answer to come
    QCOMPARE(box->windowTitle(), QString("Kellisto"));
    QCOMPARE(box->text(), QString("找不到關卡"));
    QCOMPARE(int(box->icon()), shownIcon);
    QCOMPARE(int(box->standardButtons()), shownButtons);

    QTest::mouseClick(box->button(QMessageBox::StandardButton(pressed)), Qt::LeftButton);
    // The answer must have come by the time the click returns: no event loop runs between the two
    // lines.
    QCOMPARE(given, std::optional(answer));
    QVERIFY(!QApplication::activeModalWidget());
    // Retried while events are handled, since the box need not be gone as soon as it closes.
    QTRY_VERIFY(!box); // freed once closed
}

// The answer expected is the one that agrees to nothing: Cancel or No where there is one, and OK
// only where it is the sole button.
void TestDialogs::closedMessageBoxGivesTheSafeAnswer_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("OK alone") << MessageButtons::Ok << MessageAnswer::Ok;
    QTest::newRow("OK and Cancel") << MessageButtons::OkCancel << MessageAnswer::Cancel;
    QTest::newRow("Yes and No") << MessageButtons::YesNo << MessageAnswer::No;
}

void TestDialogs::closedMessageBoxGivesTheSafeAnswer()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, answer);
    std::optional<MessageAnswer> given;
    WidgetDialogs().message(nullptr, "text", "title", MessageIcon::None, buttons,
                            [&](MessageAnswer answered) { given = answered; });
    QMessageBox *box = openBox<QMessageBox>(nullptr);
    QVERIFY(box);
    // QMessageBox refuses to close when it has no button to stand for escape, so the returned
    // value is checked too. The box is not touched after this, as it may be freed.
    QVERIFY(box->close());
    QCOMPARE(given, std::optional(answer));
}

void TestDialogs::boxGoesWithItsParentWithoutAnAnswer()
{
    // On the heap, so that the test can delete it while the box is still up.
    auto *parent = new QWidget;
    parent->show();
    bool answered = false;
    WidgetDialogs().message(parent, "text", "title", MessageIcon::None, MessageButtons::OkCancel,
                            [&](MessageAnswer) { answered = true; });
    const QPointer<QMessageBox> box = openBox<QMessageBox>(parent);
    QVERIFY(box);
    delete parent;
    // Checked without handling events: the box is a child widget and dies inside the parent's
    // destructor. Unlike a close, which would give Cancel here, this must leave the callback
    // uncalled.
    QVERIFY(!box);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(answered, false);
}

void TestDialogs::carriageReturnBreaksTheLineOnScreen()
{
    // Character 13 stands alone here, with no line feed after it. The space before it must
    // survive, so the expected text has a space and then the break.
    const QString text = QString("恭喜你成功了, 請問你要再玩嗎? ") + QChar(13) + "如果要再玩, 請按開始";
    // The callback is empty, so accepting the box below also checks that closing it copes with
    // having nobody to tell.
    WidgetDialogs().message(nullptr, text, "Great", MessageIcon::Exclamation, MessageButtons::YesNo, {});
    QMessageBox *box = openBox<QMessageBox>(nullptr);
    QVERIFY(box);
    QCOMPARE(box->text(), QString("恭喜你成功了, 請問你要再玩嗎? \n如果要再玩, 請按開始"));
    box->accept(); // and no answer is asked for
    // A carriage return and line feed together make one break. Replacing each carriage return on
    // its own would give "a\n\nb".
    QCOMPARE(displayedMessageText("a\r\nb"), QString("a\nb"));
}

void TestDialogs::inputBoxAnswersTypedTextOrNothing()
{
    QWidget parent;
    parent.show();
    std::optional<QString> typed;
    const auto note = [&](const QString &text) { typed = text; };
    WidgetDialogs().input(&parent, "請問要到哪一關(1-9)?", "到(Goto)", {}, note);
    QInputDialog *box = openBox<QInputDialog>(&parent);
    QVERIFY(box);
    QVERIFY(!typed);
    QCOMPARE(box->labelText(), QString("請問要到哪一關(1-9)?"));
    QCOMPARE(box->windowTitle(), QString("到(Goto)"));
    QCOMPARE(box->textValue(), QString());
    box->setTextValue(" 7");
    box->accept();
    // The leading space is kept: the text arrives as typed, and any trimming is left to the
    // caller.
    QCOMPARE(typed, std::optional<QString>(" 7"));

    // Without this the " 7" of the first box would still stand, and a second callback that never
    // ran would show up less clearly.
    typed.reset();
    WidgetDialogs().input(&parent, "prompt", "title", "5", note);
    box = openBox<QInputDialog>(&parent);
    QVERIFY(box);
    QCOMPARE(box->textValue(), QString("5"));
    box->setTextValue("3");
    box->reject();
    // Rejecting does call back, with an empty string: neither the "3" typed nor the "5" it started
    // with. The optional must therefore hold a value, not be empty.
    QCOMPARE(typed, std::optional<QString>(QString()));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
