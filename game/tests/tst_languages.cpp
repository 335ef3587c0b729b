// The game in each of its languages: every window and dialog shows its texts in the player's language
// alone (the game's name aside), and every text fits its control. Run at scale 1 and 2.
#include "game/dialogs.h"
#include "game/mainwindow.h"

#include "common/language.h"
#include "common/testing/testending.h"
#include "common/testing/texts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace noughts;
using common::testing::languageFaults;
using common::testing::TestEnding;

namespace {

using Play = std::function<void(MainWindow &)>;

// Clicks the cells in order on a window the caller owns. The buttons are looked up by object name,
// which is not translated, so the same helper works in each language.
void click(MainWindow &window, const QList<int> &cells)
{
    for (const int cell : cells)
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Chess(%1)").arg(cell)),
                          Qt::LeftButton);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void mainWindowSpeaksTheLanguage_data();
    void mainWindowSpeaksTheLanguage();
    void dialogsSpeakTheLanguage_data();
    void dialogsSpeakTheLanguage();
    void originalTextsStayAsTheyAre();
};

void TestLanguages::mainWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Play>("play");
    // The null QString stands for the texts as written in the source; its rows are labelled
    // "original" because the language itself would give a blank label.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh_CN"), QString()}) {
        const QByteArray name = language.isEmpty() ? "original" : language.toUtf8();
        // Qt Test checks each value's type against its column, so the lambda is wrapped in Play
        // instead of being streamed as its own closure type.
        QTest::newRow(name + ", a new game") << language << Play([](MainWindow &) {});
        QTest::newRow(name + ", O wins") << language << Play([](MainWindow &w) {
            click(w, {0, 3, 1, 4, 2});
        });
        // X wins with the middle row 3, 4, 5. Both wins are played because the winner's letter is
        // inserted into a translated sentence.
        QTest::newRow(name + ", X wins") << language << Play([](MainWindow &w) {
            click(w, {0, 3, 1, 4, 8, 5});
        });
        QTest::newRow(name + ", drawn") << language << Play([](MainWindow &w) {
            click(w, {0, 1, 2, 4, 3, 5, 7, 6, 8});
        });
    }
}

void TestLanguages::mainWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Play, play);
    // The language goes in before the window is built, because the constructor fetches the button
    // and menu texts through tr() and keeps the results.
    common::installLanguage(QStringLiteral("game"), language);
    TestEnding ending;
    MainWindow window(ending);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Finishing a game first brings the outcome text into the check, since that line is blank
    // until then.
    play(window);
    // An empty string means no faults; otherwise the comparison prints the returned text in the
    // failure message.
    QCOMPARE(languageFaults(&window, language), QString());
}

void TestLanguages::dialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("help");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh_CN"), QString()}) {
        const QByteArray name = language.isEmpty() ? "original" : language.toUtf8();
        QTest::newRow(name + ", help") << language << true;
        QTest::newRow(name + ", about") << language << false;
    }
}

void TestLanguages::dialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, help);
    common::installLanguage(QStringLiteral("game"), language);
    // Held through the base class so that one check serves both dialogs. They have no parent, so
    // this pointer alone deletes them.
    std::unique_ptr<QDialog> dialog;
    if (help)
        dialog = std::make_unique<HelpDialog>(nullptr);
    else
        dialog = std::make_unique<AboutDialog>(nullptr);
    // Shown with show(), which returns at once, so the test can go on to inspect the open dialog.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(languageFaults(dialog.get(), language), QString());
}

// The C locale and every Traditional Chinese one show the texts the game was written with.
void TestLanguages::originalTextsStayAsTheyAre()
{
    common::installLanguage(QStringLiteral("game"), {});
    TestEnding ending;
    MainWindow window(ending);
    // The window is not shown in this test: the clicks are delivered to the button widgets
    // directly, and O completes the top row.
    click(window, {0, 3, 1, 4, 2});
    QCOMPARE(window.findChild<QLabel *>("Label1")->text(), QString("O 者獲勝"));
    QCOMPARE(window.findChild<QPushButton *>("cmdNewGame")->text(), QString("新遊戲"));
    QCOMPARE(AboutDialog(nullptr).windowTitle(), QString("About Larnimo"));
    QCOMPARE(HelpDialog(nullptr).windowTitle(), QString(" 操作說明"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
