// The game in each of its languages: the main window in its states, the game-over and About dialogs and
// the launcher's message box show their texts in the player's language alone (the game's name aside),
// and every text fits its control; Qt's own buttons speak the same language, and the original texts
// stay as they are. Run at scale 1 and 2.
#include "memory/buildsettings.h"
#include "memory/noregistry.h"
#include "memory/tests/window.h"

#include "common/dialogs.h"
#include "common/language.h"
#include "common/testing/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

#include <functional>

using namespace memory;
using namespace memory::testing;
using common::testing::shownTexts;
using common::testing::textsInAnotherLanguage;

namespace {

using Play = std::function<void(Window &)>;

const QString Game = QStringLiteral("memory");

// The last entry is a null string: it asks installLanguage() for no translation, which leaves the
// original texts, and rowName() calls it "original".
QList<QString> languages()
{
    return {QStringLiteral("en"), QStringLiteral("zh_CN"), QString()};
}

// Returned as a QByteArray because newRow() takes a const char *; the temporary lives until the
// row has been made.
QByteArray rowName(const QString &language, const char *what)
{
    return (language.isEmpty() ? QByteArray("original") : language.toUtf8()) + ", " + what;
}

// Every pair of an unshuffled deal in turn: positions p and p + 10.
void findPairs(Window &w, int pairs)
{
    // Clicks 0, 10, 1, 11 and so on, which are pairs just as long as position p holds value p.
    // Pairs found earlier cost nothing, as clicks on matched cards are ignored.
    for (int p = 0; p < pairs; ++p) {
        w.click(p);
        w.click(p + FaceCount);
    }
}

// The texts of a real message box, the way shownTexts() names a widget's.
QStringList boxTexts(const QMessageBox &box)
{
    // The kind before each text says in a failure message where a wrong text was found.
    QStringList texts{QStringLiteral("box: ") + box.windowTitle(), QStringLiteral("box: ") + box.text()};
    for (const QAbstractButton *button : box.buttons())
        texts += QStringLiteral("button: ") + button->text();
    return texts;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyBuildSettings(); }
    void mainWindowSpeaksTheLanguage_data();
    void mainWindowSpeaksTheLanguage();
    void aboutDialogAndItsMessageSpeakTheLanguage_data();
    void aboutDialogAndItsMessageSpeakTheLanguage();
    void realMessageBoxHasQtsButtonInTheLanguage_data();
    void realMessageBoxHasQtsButtonInTheLanguage();
    void originalTextsStayAsTheyAre();

private:
    void check(const QWidget &shown, const QString &language);
};

// languageFaults() returns its findings as one string, so a failed comparison prints them.
// QCOMPARE leaves this helper alone, and the calling test goes on after a failure.
void TestLanguages::check(const QWidget &shown, const QString &language)
{
    QCOMPARE(common::testing::languageFaults(&shown, language), QString());
}

void TestLanguages::mainWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The column carries a function, so each row brings its own fresh window into the state to be
    // checked.
    QTest::addColumn<Play>("play");
    for (const QString &language : languages()) {
        QTest::newRow(rowName(language, "before the first deal")) << language << Play([](Window &) {});
        QTest::newRow(rowName(language, "dealt")) << language << Play([](Window &w) { w.deal(); });
        QTest::newRow(rowName(language, "three pairs found")) << language << Play([](Window &w) {
            w.deal();
            findPairs(w, 3);
        });
        // One mismatch and ten matches make 11 tries, so the texts are checked beside a counter of
        // two digits.
        QTest::newRow(rowName(language, "won")) << language << Play([](Window &w) {
            w.deal();
            w.mismatch(0, 1);
            findPairs(w, FaceCount);
        });
    }
}

// The tries caption is as wide as its text and must end before the counter begins.
void TestLanguages::mainWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Play, play);
    // The language is in place before the window is built, so its texts are made in that language
    // from the start.
    common::installLanguage(Game, language);
    Window w;
    play(w);
    check(w.mainWindow, language);
    // right() is the last pixel column inside the label. With the counter at x 224, the caption
    // may reach column 223 at most.
    QVERIFY2(w.label("Label1")->geometry().right() < w.label("Label2")->geometry().left(),
             qPrintable(w.label("Label1")->text()));
    // Rows that stop short of the win have no dialog to check.
    if (GameOverDialog *gameOver = w.mainWindow.gameOverDialog()) {
        // The dialog must be on screen and laid out before its texts can be measured against their
        // controls.
        QVERIFY(QTest::qWaitForWindowExposed(gameOver));
        check(*gameOver, language);
    }
}

void TestLanguages::aboutDialogAndItsMessageSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(rowName(language, "About and no tool")) << language;
}

void TestLanguages::aboutDialogAndItsMessageSpeakTheLanguage()
{
    QFETCH(QString, language);
    common::installLanguage(Game, language);
    Window w;
    w.action("about")->trigger();
    AboutDialog *about = w.mainWindow.aboutDialog();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    check(*about, language);

    QTest::mouseClick(about->findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(w.dialogs.messages.size(), 1);
    const common::testing::ShownMessage &shown = w.dialogs.messages.first();
    // The title is the game's name, which is the same in each language; the text below it has to
    // change.
    QCOMPARE(shown.title, QString("Zembrik"));
    QCOMPARE(textsInAnotherLanguage({"message: " + shown.text}, language).join('\n'), QString());
}

void TestLanguages::realMessageBoxHasQtsButtonInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("okButton");
    QTest::newRow("en") << "en"
                        << "OK";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "确定";
    // The original expects the traditional first character, the zh_CN row the simplified one, so a
    // mix-up of the two Chinese translations shows here.
    QTest::newRow("original") << QString() << "確定";
}

void TestLanguages::realMessageBoxHasQtsButtonInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, okButton);
    common::installLanguage(Game, language);
    NoRegistry system;
    // Declared before the About dialog that is given them, these two are destroyed after it.
    common::WidgetDialogs dialogs;
    AboutDialog about(system, dialogs);
    about.show();
    QTest::mouseClick(about.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
    // The box is still open when the click returns, so it can be found as the active modal widget
    // and read without a timer.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    // text() returns a copy, so taking the mnemonic mark out ("&OK" becomes "OK") leaves the
    // button as it is.
    QString button = box->button(QMessageBox::Ok)->text();
    QCOMPARE(button.remove('&'), okButton);
    QCOMPARE(textsInAnotherLanguage(boxTexts(*box), language).join('\n'), QString());
    // Closes the box before the About dialog goes out of scope.
    box->button(QMessageBox::Ok)->click();
}

// The C locale and every Traditional Chinese one show the texts the game was written with.
void TestLanguages::originalTextsStayAsTheyAre()
{
    common::installLanguage(Game, {});
    Window w;
    QCOMPARE(w.label("Label1")->text(), QString("次數："));
    QCOMPARE(w.action("exit")->text(), QString("離開遊戲(&E)"));
    w.deal();
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲進行中"));
    findPairs(w, 1);
    // Positions count from 0 in rows of five: 10 / 5 + 1 is row 3 and 10 % 5 + 1 is column 1.
    // Position 10 was opened with position 0 as the first pair.
    QCOMPARE(w.cellFrame(10)->accessibleName(), QString("第 3 列第 1 格，笑臉"));
    // Position 19 is row 4, column 5, and still face down.
    QCOMPARE(w.cellFrame(19)->accessibleName(), QString("第 4 列第 5 格，蓋著"));
    // Starts again at position 0: the clicks on the open pair 0 and 10 are ignored, and the other
    // nine pairs win the game.
    findPairs(w, FaceCount);
    QCOMPARE(w.mainWindow.windowTitle(), QString("遊戲過關"));
    QCOMPARE(w.mainWindow.gameOverDialog()->findChild<QGroupBox *>("Frame1")->title(), QString(" 遊戲過關 "));
    w.action("about")->trigger();
    const AboutDialog *about = w.mainWindow.aboutDialog();
    QCOMPARE(about->windowTitle(), QString("關於 Zembrik"));
    QCOMPARE(about->findChild<QLabel *>("lblVersion")->text(), QString("版本 1.0.0"));
    QCOMPARE(
        about->findChild<QLabel *>("lblDescription")->text(),
        QString("此遊戲為共享軟體，歡迎大家多多下載來玩，如有任何批評指教請 mail 到zembrik@example.org"));
    QCOMPARE(about->findChild<QPushButton *>("cmdSysInfo")->text(), QString("系統資訊(&S)..."));
    QTest::mouseClick(about->findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(w.dialogs.messageTexts(), QStringList("無法取得系統資訊!"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
