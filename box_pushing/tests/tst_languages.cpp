// The game in each of its languages: the main window in its states, the two dialogs and every message
// and input box show their texts in the player's language alone (the game's name aside), every text
// fits its control, the word buttons' pictures keep the size of their words, and Qt's own buttons on
// the real boxes speak the language too. Run at scale 1 and 2.
#include "box_pushing/artwork.h"
#include "box_pushing/controls.h"
#include "box_pushing/dialogs.h"
#include "box_pushing/mainwindow.h"
#include "box_pushing/tests/fixturemap.h"

#include "common/dialogs.h"
#include "common/language.h"
#include "common/testing/scripteddialogs.h"
#include "common/testing/testending.h"
#include "common/testing/texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace kellisto;
using common::testing::ScriptedDialogs;
using common::testing::TestEnding;
using common::testing::textsInAnotherLanguage;

namespace {

const QString Game = QStringLiteral("kellisto");

// The empty language stands for the original texts, so its rows read "original, rules" where the
// English ones read "en, rules". Language and case together keep the row names apart within one
// table.
QByteArray rowName(const QString &language, const char *what)
{
    return (language.isEmpty() ? QByteArray("original") : language.toUtf8()) + ", " + what;
}

// The small levels of fixturemap.h in a file of their own.
class FixtureFile {
public:
    FixtureFile()
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(testing::FixtureMap);
    }
    QString path() const { return folder.filePath(QStringLiteral("map.dat")); }

private:
    // Removed with its contents when the object goes, so a path handed out by path() is good only
    // as long as the FixtureFile lives.
    QTemporaryDir folder;
};

// The window holds references to the ending and the dialogs, so both are declared before it: they
// are built first and destroyed last. Level 1 is loaded while the window is constructed, so a box
// about a failed load is already recorded in dialogs before any play runs.
struct Window {
    TestEnding ending;
    ScriptedDialogs dialogs;
    MainWindow window;

    // Shown, as a box's answer only reaches a window that is up.
    explicit Window(const QString &map) : window(ending, dialogs, LevelFile({map})) { window.show(); }
    // Actions and buttons are found by object name and the result is not checked, so a name passed
    // here must exist in the window.
    void trigger(const char *action) { window.findChild<QAction *>(QLatin1String(action))->trigger(); }
    void press(const char *button) { window.findChild<QAbstractButton *>(QLatin1String(button))->click(); }
    // Opens the input box and answers it, so each call adds one entry to dialogs.inputs, besides
    // any message the answer leads to.
    void goTo(const QString &answer)
    {
        trigger("GotoMnu");
        dialogs.type(answer);
    }
};

using Play = std::function<void(Window &)>;

// What a screen reader hears for each cell the board shows.
QStringList spokenCellNames(const MainWindow &window)
{
    QStringList names;
    for (const TileImage *cell : window.findChildren<TileImage *>()) {
        // The window also owns hidden tile images that only hold the pictures. Asking for
        // visibility relative to the window leaves them out, along with cells that show nothing.
        if (cell->isVisibleTo(&window))
            names +=
                cell->objectName() + QStringLiteral(": ") +
                QAccessible::queryAccessibleInterface(const_cast<TileImage *>(cell))->text(QAccessible::Name);
    }
    return names;
}

// Every box shown so far as "title: text", so that a text in another language says which box it is in.
QStringList boxTexts(const ScriptedDialogs &dialogs)
{
    // Messages come first and inputs after them, whatever order they were shown in. There is one
    // entry per box, so the size of the list is also the number of boxes.
    QStringList texts;
    for (const auto &shown : dialogs.messages)
        texts += shown.title + QStringLiteral(": ") + shown.text;
    for (const auto &shown : dialogs.inputs)
        texts += shown.title + QStringLiteral(": ") + shown.prompt;
    return texts;
}

QStringList buttonTexts(const QWidget *box)
{
    QStringList texts;
    for (const QAbstractButton *button : box->findChild<QDialogButtonBox *>()->buttons())
        texts += button->text();
    // The order of the buttons in a box depends on the platform's layout. Sorting removes that, so
    // expected lists must be in sorted order too: "Cancel" before "OK".
    texts.sort();
    return texts;
}

} // namespace

// The installed language is shared by the whole application, so each test installs its own before
// it makes a window or dialog and relies on nothing from the row before. The word sizes are the
// exception: initTestCase() measures them once and later rows only read them.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowSpeaksTheLanguage_data();
    void mainWindowSpeaksTheLanguage();
    void dialogsSpeakTheLanguage_data();
    void dialogsSpeakTheLanguage();
    void boxesSpeakTheLanguage_data();
    void boxesSpeakTheLanguage();
    void realBoxesHaveQtsButtonsInTheLanguage_data();
    void realBoxesHaveQtsButtonsInTheLanguage();
    void originalTextsStayAsTheyAre();

private:
    // A failed comparison in here returns only from this helper; the test that called it is marked
    // as failed but runs on.
    void check(const QWidget &shown, const QString &language, const QStringList &more = {});
    void addLanguageRows(const char *what, const Play &play);

    QHash<QString, int> originalWordSizes; // the word buttons' letter size in the original, by objectName
    FixtureFile fixture;
};

void TestLanguages::initTestCase()
{
    common::installLanguage(Game, {});
    Window w(fixture.path());
    // These names become the keys of originalWordSizes, and the main window test looks its buttons
    // up by them, so a word button added here is compared in every language.
    for (const char *name : {"backward", "restore"}) {
        const QWidget *button = w.window.findChild<PictureButton *>(QLatin1String(name));
        originalWordSizes.insert(QLatin1String(name),
                                 wordPadFont(button->accessibleName(), QRectF(button->rect())).pixelSize());
    }
}

void TestLanguages::check(const QWidget &shown, const QString &language, const QStringList &more)
{
    // The faults are compared with an empty string rather than tested for emptiness, so a failure
    // prints what they are.
    QCOMPARE(common::testing::languageFaults(&shown, language, more), QString());
}

void TestLanguages::addLanguageRows(const char *what, const Play &play)
{
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh_CN"), QString()})
        QTest::newRow(rowName(language, what)) << language << play;
}

void TestLanguages::mainWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Play>("play");
    addLanguageRows("as it opens", [](Window &) {});
    addLanguageRows("after moves and an undo", [](Window &w) {
        for (const char *button : {"LeftBut", "UpBut", "RightBut", "backward"})
            w.press(button);
    });
    // This play opens an input box, which is why the test requires only the list of messages to be
    // empty.
    addLanguageRows("at the last level", [](Window &w) { w.goTo(QStringLiteral("9")); });
}

// The word buttons' words are drawn in the window's language as large as in the original, which
// they would not be if the pictures had to shrink them to fit.
void TestLanguages::mainWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Play, play);
    common::installLanguage(Game, language);
    Window w(QStringLiteral(KELLISTO_MAP_DAT));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    play(w);
    // A message here would mean that the level file did not load or that the play ended a level,
    // and the window would not be in the state the row names.
    QCOMPARE(w.dialogs.messages.size(), 0);
    check(w.window, language, spokenCellNames(w.window));
    for (auto size = originalWordSizes.cbegin(); size != originalWordSizes.cend(); ++size) {
        const QWidget *button = w.window.findChild<PictureButton *>(size.key());
        QCOMPARE(wordPadFont(button->accessibleName(), QRectF(button->rect())).pixelSize(), size.value());
    }
}

void TestLanguages::dialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rules");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh_CN"), QString()}) {
        QTest::newRow(rowName(language, "rules")) << language << true;
        QTest::newRow(rowName(language, "about")) << language << false;
    }
}

void TestLanguages::dialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, rules);
    common::installLanguage(Game, language);
    std::unique_ptr<QDialog> dialog;
    if (rules)
        dialog = std::make_unique<RulesDialog>(nullptr);
    else
        dialog = std::make_unique<AboutDialog>(nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    check(*dialog, language);
}

void TestLanguages::boxesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("map");
    QTest::addColumn<Play>("play");
    QTest::addColumn<int>("boxes");
    const QString map = fixture.path();
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh_CN"), QString()}) {
        // Level 1 has no goal, so 0 of 0 are covered. The cart starts at column 1, row 1 with a
        // wall above it: the move is blocked, yet a direction command still reports the level
        // done, which gives one box.
        QTest::newRow(rowName(language, "level done"))
            << language << map << Play([](Window &w) { w.press("UpBut"); }) << 1;
        // Two boxes: the input box that leads to level 9, and the message for asking for a level
        // after the last.
        QTest::newRow(rowName(language, "last level")) << language << map << Play([](Window &w) {
            w.goTo(QStringLiteral("9"));
            w.trigger("NextMnu");
        }) << 2;
        // 10 is above LastLevel, so levelFromAnswer() gives 0 and no level is looked for: one
        // input box and one message.
        QTest::newRow(rowName(language, "no such level"))
            << language << map << Play([](Window &w) { w.goTo(QStringLiteral("10")); }) << 2;
        // 3 is a valid level number, but the fixture has no [3] header, so the reader runs to the
        // end of the file and reports the level missing: again one input box and one message.
        QTest::newRow(rowName(language, "level missing"))
            << language << map << Play([](Window &w) { w.goTo(QStringLiteral("3")); }) << 2;
        // No file has this name, so the message comes from the window's constructor and the play
        // has nothing to do.
        QTest::newRow(rowName(language, "no level file"))
            << language << map + QStringLiteral(".missing") << Play([](Window &) {}) << 1;
    }
}

void TestLanguages::boxesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, map);
    QFETCH(Play, play);
    QFETCH(int, boxes);
    common::installLanguage(Game, language);
    Window w(map);
    play(w);
    const QStringList texts = boxTexts(w.dialogs);
    // Checked before the language, since an empty list of texts would pass that comparison without
    // showing anything.
    QCOMPARE(texts.size(), boxes);
    QCOMPARE(textsInAnotherLanguage(texts, language).join('\n'), QString());
}

void TestLanguages::realBoxesHaveQtsButtonsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("inputButtons");
    QTest::addColumn<QStringList>("messageButtons");
    QTest::newRow("original") << QString() << QStringList{"取消", "確定"} << QStringList{"確定"};
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringList{"取消", "确定"} << QStringList{"确定"};
    QTest::newRow("en") << QStringLiteral("en") << QStringList{"Cancel", "OK"} << QStringList{"OK"};
}

// Going to level 10 through the real input box brings up the real message box that there is none.
void TestLanguages::realBoxesHaveQtsButtonsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, inputButtons);
    QFETCH(QStringList, messageButtons);
    common::installLanguage(Game, language);
    TestEnding ending;
    common::WidgetDialogs dialogs;
    MainWindow window(ending, dialogs, LevelFile({fixture.path()}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.findChild<QAction *>(QStringLiteral("GotoMnu"))->trigger();
    // The box is open but trigger() has already returned, so the test can find it as the active
    // modal widget and work it from here.
    auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    QVERIFY(input);
    // The texts are read while the box is up, because accept() closes it and brings on the
    // message.
    const QStringList inputSeen = buttonTexts(input);
    QStringList shownBoxTexts{input->windowTitle(), input->labelText()};
    input->setTextValue(QStringLiteral("10"));
    input->accept();
    auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(message);
    const QStringList messageSeen = buttonTexts(message);
    shownBoxTexts << message->windowTitle() << message->text();
    message->close();
    // The comparisons wait until both boxes are closed, so a mismatch does not leave a modal box
    // open for the next row.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(inputSeen, inputButtons);
    QCOMPARE(messageSeen, messageButtons);
    // A title and a text from each of the two boxes.
    QCOMPARE(shownBoxTexts.size(), 4);
    QCOMPARE(textsInAnotherLanguage(shownBoxTexts, language).join('\n'), QString());
}

// The C locale and every Traditional Chinese one show the texts the game was written with.
void TestLanguages::originalTextsStayAsTheyAre()
{
    common::installLanguage(Game, {});
    Window w(fixture.path());
    QCOMPARE(w.window.windowTitle(), QString("Kellisto(第 1關)"));
    QCOMPARE(w.window.findChild<QMenu *>("FileMnu")->title(), QString("迷宮[&F]"));
    QCOMPARE(w.window.findChild<QWidget *>("restore")->accessibleName(), QString("本關重來"));
    w.goTo(QStringLiteral("10"));
    // The message stands before the input box that led to it, as boxTexts() lists messages first.
    QCOMPARE(boxTexts(w.dialogs), (QStringList{"Error: 抱歉,沒有這一關", "到(Goto): 請問要到哪一關(1-9)?"}));
    QCOMPARE(RulesDialog(nullptr).findChild<QLabel *>("Label4")->text(), QString("BS鍵則可後退, 可後退多步"));
    QCOMPARE(AboutDialog(nullptr).windowTitle(), QString("About Kellisto"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
