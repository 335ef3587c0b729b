// The About dialog: its place, texts and etched line, Enter and Esc, and the launcher against a table
// of registry contents (the tool started, or the message box the player sees), with the in-memory
// registry and with the empty one of systems without a registry.
#include "memory/aboutdialog.h"
#include "memory/buildsettings.h"
#include "memory/noregistry.h"
#include "memory/tests/fakesystem.h"

#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/testing/accessibility.h"
#include "common/testing/scripteddialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace memory;
using namespace memory::testing;
using common::testing::ScriptedDialogs;

namespace {

// The table test and both tests without a registry compare against this one text, so a change of
// wording is made here once.
const QString CannotStart = QStringLiteral("無法取得系統資訊!");

// The label is found by its object name and used unchecked, so it must exist in the dialog under
// exactly that name.
QString text(const QWidget &dialog, const char *label)
{
    return dialog.findChild<QLabel *>(label)->text();
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase once before the others. A
// slot ending in _data fills the table for the slot it is named after, which then runs once for
// each row.
class TestAboutDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTitleVersionAndNote();
    void etchedLineIsGreyOverWhite();
    void enterAndEscapeClose_data();
    void enterAndEscapeClose();
    void sysInfoFollowsTheRegistry_data();
    void sysInfoFollowsTheRegistry();
    void withoutARegistryThePlayerIsTold();
    void realMessageBoxHasNoIconAndOneButton();
};

void TestAboutDialog::initTestCase()
{
    applyBuildSettings();
    common::installFontSubstitutes();
}

void TestAboutDialog::showsTitleVersionAndNote()
{
    FakeSystem system;
    ScriptedDialogs dialogs;
    // Locals are destroyed in reverse order, so the dialog goes before the system and the dialogs
    // object it was given; keep this order of declaration.
    AboutDialog about(system, dialogs);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QCOMPARE(about.windowTitle(), QString("關於 Zembrik"));
    QCOMPARE(text(about, "lblVersion"), QString("版本 1.0.0"));
    QCOMPARE(text(about, "lblTitle"), QString("Zembrik"));
    // Only the beginning and the end are pinned; the wording between them can change without
    // failing here.
    QVERIFY(text(about, "lblDescription")
                .startsWith("此遊戲為共享軟體，歡迎大家多多下載來玩，如有任何批評指教請 mail 到"));
    QVERIFY(text(about, "lblDescription").endsWith("@example.org"));
    QVERIFY(!text(about, "lblDisclaimer").isEmpty());
    // Position and size without the window frame: x 156, y 129, 382 wide, 237 high.
    QCOMPARE(about.geometry(), QRect(156, 129, 382, 237));
    // Equal minimum and maximum sizes mean the player cannot resize the dialog.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The mask strips the hint bits, leaving the window type alone to compare.
    QCOMPARE(about.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!about.isModal());
    // The size is divided by the pixmap's pixel ratio: 64 by 64 pixels at ratio 2 would pass as
    // well.
    QCOMPARE(about.findChild<QLabel *>("picIcon")->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    const auto *sysInfo = about.findChild<QPushButton *>("cmdSysInfo");
    QCOMPARE(sysInfo->text(), QString("系統資訊(&S)..."));
    QCOMPARE(sysInfo->geometry(), QRect(284, 205, 83, 23));
    // The width is fixed at 83, so the caption has to fit the font in use; a wider hint means
    // clipped text.
    QVERIFY2(sysInfo->sizeHint().width() <= sysInfo->width(), "the caption is cut off");
    QCOMPARE(about.findChild<QLabel *>("lblTitle")->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(common::testing::controlsWithoutAccessibleName(&about), QStringList());
}

void TestAboutDialog::etchedLineIsGreyOverWhite()
{
    FakeSystem system;
    ScriptedDialogs dialogs;
    AboutDialog about(system, dialogs);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage shot = about.grab().toImage();
    // Down column 200: background at row 162, one grey row at 163, two white rows at 164 and 165,
    // background again at 166.
    QCOMPARE(shot.pixelColor(200, 162), QColor(192, 192, 192));
    QCOMPARE(shot.pixelColor(200, 163), QColor(128, 128, 128));
    QCOMPARE(shot.pixelColor(200, 164), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(200, 165), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(200, 166), QColor(192, 192, 192));
    // Near the left edge the grey row is there but row 164 is still background: the white part
    // starts further right than the grey one.
    QCOMPARE(shot.pixelColor(6, 163), QColor(128, 128, 128));
    QCOMPARE(shot.pixelColor(6, 164), QColor(192, 192, 192));
}

void TestAboutDialog::enterAndEscapeClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestAboutDialog::enterAndEscapeClose()
{
    QFETCH(int, key);
    FakeSystem system;
    ScriptedDialogs dialogs;
    // Made with new because WA_DeleteOnClose makes closing delete it, which a local object would
    // not survive. The QPointer turns null at that moment, and that is what the test checks.
    QPointer<AboutDialog> about = new AboutDialog(system, dialogs);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key(key));
    // Deletion on close is only posted as an event; without delivering it here the pointer would
    // still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about);
    // Enter must close the dialog without setting off the system-information button.
    QVERIFY(system.starts.empty());
}

void TestAboutDialog::sysInfoFollowsTheRegistry_data()
{
    QTest::addColumn<QList<QByteArray>>("toolPath"); // type and data of the first value, if any
    QTest::addColumn<QList<QByteArray>>("folder");   // type and data of the second value, if any
    QTest::addColumn<bool>("toolThere");
    QTest::addColumn<bool>("startWorks");
    QTest::addColumn<QString>("started"); // empty: nothing was asked to start
    QTest::addColumn<bool>("told");

    const QByteArray text = "1";
    const QList<QByteArray> none;
    // The explicit length takes in the literal's closing NUL: 21 characters and the NUL make 22.
    // Rows that give no length store the text without it. The leading "1" is the number of
    // registry::TextType.
    const QList<QByteArray> toolValue{text, QByteArray("C:\\Tools\\sys info.exe", 22)};
    const QList<QByteArray> folderValue{text, QByteArray("C:\\Shared Tools\\MSInfo", 23)};
    const QString inFolder = "C:\\Shared Tools\\MSInfo\\MSINFO32.EXE";

    // The file is not in the list and yet a start is expected: a path from the first value is not
    // tested for existence. It also wins over the second value, and its space stays part of the
    // path.
    QTest::newRow("first value, started as it stands")
        << toolValue << folderValue << false << true << "C:\\Tools\\sys info.exe" << false;
    // The fake records a start before reporting failure, so the path is expected here along with
    // the message.
    QTest::newRow("first value, start fails")
        << toolValue << none << false << false << "C:\\Tools\\sys info.exe" << true;
    QTest::newRow("first value without NUL")
        << QList<QByteArray>{text, "D:\\x.exe"} << none << false << true << "D:\\x.exe" << false;
    QTest::newRow("second value, tool there") << none << folderValue << true << true << inFolder << false;
    QTest::newRow("second value without NUL, tool there")
        << none << QList<QByteArray>{text, "C:\\Shared Tools\\MSInfo"} << true << true << inFolder << false;
    QTest::newRow("second value, tool missing") << none << folderValue << false << true << QString() << true;
    QTest::newRow("second value, tool there, start fails")
        << none << folderValue << true << false << inFolder << true;
    // The tool's file exists, but with no folder value nothing leads to it.
    QTest::newRow("neither value") << none << none << true << true << QString() << true;
    // 1025 is one byte more than ValueBufferSize, so the fake answers MoreData and the value
    // counts as missing.
    QTest::newRow("first value over 1024 bytes, falls to the second")
        << QList<QByteArray>{text, QByteArray(1025, 'x')} << folderValue << true << true << inFolder << false;
    QTest::newRow("second value over 1024 bytes")
        << none << QList<QByteArray>{text, QByteArray(1025, 'x')} << true << true << QString() << true;
    // A number is read as its decimal text and started as that.
    QTest::newRow("first value a number")
        << QList<QByteArray>{"4", QByteArray("\x07\0\0\0", 4)} << none << false << false << "7" << true;
}

void TestAboutDialog::sysInfoFollowsTheRegistry()
{
    QFETCH(QList<QByteArray>, toolPath);
    QFETCH(QList<QByteArray>, folder);
    QFETCH(bool, toolThere);
    QFETCH(bool, startWorks);
    QFETCH(QString, started);
    QFETCH(bool, told);

    FakeSystem system;
    // An empty list stores nothing, so the key itself is absent and opening it gives FileNotFound.
    if (!toolPath.isEmpty())
        system.setValue(ToolKey, "PATH", toolPath[0].toUInt(), toolPath[1].toStdString());
    if (!folder.isEmpty())
        system.setValue(FolderKey, "MSINFO", folder[0].toUInt(), folder[1].toStdString());
    if (toolThere)
        system.files.insert("C:\\Shared Tools\\MSInfo\\MSINFO32.EXE");
    system.startSucceeds = startWorks;
    ScriptedDialogs dialogs;
    AboutDialog about(system, dialogs);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QTest::mouseClick(about.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);

    // The whole list is compared, so a second attempt after a failed start would fail the row too.
    QCOMPARE(system.starts, started.isEmpty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{started.toStdString()});
    // QCOMPARE leaves the function on a mismatch, so first() below has an element whenever it is
    // reached.
    QCOMPARE(dialogs.messages.size(), told ? 1 : 0);
    if (told) {
        const common::testing::ShownMessage &shown = dialogs.messages.first();
        QCOMPARE(shown.text, CannotStart);
        QCOMPARE(shown.title, QString("Zembrik"));
        QCOMPARE(shown.icon, common::MessageIcon::None);
        QCOMPARE(shown.buttons, common::MessageButtons::Ok);
        QCOMPARE(shown.parent.data(), &about);
    }
    // The fake counts up at each successful open and down at each close; zero shows that no key
    // was left open, in the rows with failed reads as well.
    QCOMPARE(system.openKeys, 0);
    QVERIFY(about.isVisible());
    QCOMPARE(about.windowTitle(), QString("關於 Zembrik"));
}

void TestAboutDialog::withoutARegistryThePlayerIsTold()
{
    NoRegistry system;
    ScriptedDialogs dialogs;
    AboutDialog about(system, dialogs);
    about.show();
    QTest::mouseClick(about.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(dialogs.messageTexts(), QStringList(CannotStart));
}

// The box holds every window of the program until it is answered; the About dialog stays open and
// unchanged after it.
void TestAboutDialog::realMessageBoxHasNoIconAndOneButton()
{
    NoRegistry system;
    common::WidgetDialogs dialogs;
    AboutDialog about(system, dialogs);
    about.show();
    QTest::mouseClick(about.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
    // The click has returned while the box is still open, so it can be examined from here. The
    // cast gives null when no modal widget is active or it is not a message box.
    const QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    // Text, title, icon and number of buttons are joined so that one failure shows all four.
    QCOMPARE(QString("%1|%2|%3|%4")
                 .arg(box->text(), box->windowTitle())
                 .arg(box->icon())
                 .arg(box->buttons().size()),
             CannotStart + "|Zembrik|" + QString::number(QMessageBox::NoIcon) + "|1");
    QCOMPARE(box->parentWidget(), &about);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);

    box->button(QMessageBox::Ok)->click();
    // The answered box is deleted through a posted event; delivering it shows that the box goes
    // now and does not linger until its parent is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!box);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(about.isVisible());
    QCOMPARE(about.windowTitle(), QString("關於 Zembrik"));
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
