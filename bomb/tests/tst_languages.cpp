// The game in each of its languages: the window in each state, the boxes it shows and the cells as a
// screen reader names them hold texts of the player's language alone (the game's name aside), every
// text fits its control, and a real box has Qt's buttons in the same language (Qt sizes its box to
// the text). Run at scale 1 and 2.
#include "bomb/mainwindow.h"
#include "bomb/tests/scriptedwindow.h"

#include "common/dialogs.h"
#include "common/language.h"
#include "common/testing/texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>

using namespace bomb;
using namespace bomb::testing;
using common::testing::shownTexts;
using common::testing::textsInAnotherLanguage;

namespace {

using Play = std::function<void(ScriptedWindow &)>;

const QStringList Languages{QStringLiteral("en"), QStringLiteral("zh_CN"), QString()};

QByteArray rowName(const QString &language, const char *state)
{
    return (language.isEmpty() ? QByteArray("original") : language.toUtf8()) + ", " + state;
}

// Each a press or a command, then the box it brings up answered.
void press(ScriptedWindow &w, Qt::MouseButton button, int col, int row)
{
    QTest::mouseClick(w.mainWindow.centralWidget(), button, {}, cellCentre(col, row));
    w.settle();
}

void trigger(ScriptedWindow &w, const char *action)
{
    w.mainWindow.findChild<QAction *>(action)->trigger();
    w.settle();
}

// The names a screen reader hears for the field's cells, which have no widgets of their own.
QStringList cellNames(const ScriptedWindow &w)
{
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(w.mainWindow.centralWidget());
    QStringList names;
    for (int index = 0; index < area->childCount(); ++index) {
        if (QAccessibleInterface *child = area->child(index); child->role() == QAccessible::Cell)
            names += QStringLiteral("cell: ") + child->text(QAccessible::Name);
    }
    return names;
}

// The captions whose text runs under the counter beside them, which is laid over them.
QStringList captionsUnderTheirCounters(const ScriptedWindow &w)
{
    QStringList hidden;
    for (const auto &[caption, counter] : {std::pair("Label2", "Label1"), std::pair("Label3", "Label4")}) {
        const QLabel *label = w.mainWindow.findChild<QLabel *>(caption);
        const qreal end = label->x() + QFontMetricsF(label->font()).horizontalAdvance(label->text());
        if (end > w.mainWindow.findChild<QLabel *>(counter)->x())
            hidden += QStringLiteral("%1: \"%2\" ends at %3").arg(caption, label->text()).arg(end);
    }
    return hidden;
}

QStringList boxTexts(const common::testing::ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const common::testing::ShownMessage &shown : dialogs.messages)
        texts << QStringLiteral("box: ") + shown.text << QStringLiteral("box title: ") + shown.title;
    return texts;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void windowAndBoxesSpeakTheLanguage_data();
    void windowAndBoxesSpeakTheLanguage();
    void realBoxHasQtsButtonsInTheLanguage_data();
    void realBoxHasQtsButtonsInTheLanguage();
    void originalTextsStayAsTheyAre();
};

void TestLanguages::windowAndBoxesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<QPoint>>("mines");
    QTest::addColumn<Play>("play");
    QTest::addColumn<int>("boxes");
    for (const QString &language : Languages) {
        QTest::newRow(rowName(language, "a new field"))
            << language << columnWall() << Play([](ScriptedWindow &) {}) << 0;
        QTest::newRow(rowName(language, "counts and a flag"))
            << language << columnWall() << Play([](ScriptedWindow &w) {
                   press(w, Qt::LeftButton, 0, 0);
                   press(w, Qt::RightButton, 5, 5);
               })
            << 0;
        QTest::newRow(rowName(language, "lost"))
            << language << columnWall() << Play([](ScriptedWindow &w) { press(w, Qt::LeftButton, 3, 0); })
            << 1;
        QTest::newRow(rowName(language, "won"))
            << language << topLeftBlock() << Play([](ScriptedWindow &w) { press(w, Qt::LeftButton, 7, 7); })
            << 1;
        QTest::newRow(rowName(language, "how to play and about"))
            << language << columnWall() << Play([](ScriptedWindow &w) {
                   trigger(w, "mnuhow");
                   trigger(w, "mnuabout");
               })
            << 2;
    }
}

void TestLanguages::windowAndBoxesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QList<QPoint>, mines);
    QFETCH(Play, play);
    QFETCH(int, boxes);
    common::installLanguage(QStringLiteral("bomb"), language);
    ScriptedWindow w(mines);
    w.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.mainWindow));
    play(w);
    QCOMPARE(w.dialogs.messages.size(), boxes);

    QCOMPARE(common::testing::languageFaults(&w.mainWindow, language, boxTexts(w.dialogs) + cellNames(w)),
             QString());
    QCOMPARE(captionsUnderTheirCounters(w).join('\n'), QString());
}

void TestLanguages::realBoxHasQtsButtonsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("en") << "en" << QStringList{"&Yes", "&No"};
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"是(&Y)", "否(&N)"};
    QTest::newRow("original") << "" << QStringList{"是(&Y)", "否(&N)"};
}

// The win box, the one that asks: its question and Qt's answers in one language.
void TestLanguages::realBoxHasQtsButtonsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, buttons);
    common::installLanguage(QStringLiteral("bomb"), language);
    common::WidgetDialogs real;
    ScriptedWindow w(topLeftBlock(), &real);
    w.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.mainWindow));
    press(w, Qt::LeftButton, 7, 7);
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    const QStringList shown = shownTexts(box);
    const QStringList shownButtons = {box->button(QMessageBox::Yes)->text(),
                                      box->button(QMessageBox::No)->text()};
    box->button(QMessageBox::Yes)->click();
    QCOMPARE(shownButtons, buttons);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(textsInAnotherLanguage(shown, language).join('\n'), QString());
    QCOMPARE(w.ending.endCount, 0);
}

// The C locale and every Traditional Chinese one show the texts the game was written with, in the
// controls' given sizes, after another language was installed and taken back.
void TestLanguages::originalTextsStayAsTheyAre()
{
    common::installLanguage(QStringLiteral("bomb"), QStringLiteral("en"));
    common::installLanguage(QStringLiteral("bomb"), {});
    ScriptedWindow w(topLeftBlock());
    w.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.mainWindow));
    press(w, Qt::RightButton, 0, 0);
    press(w, Qt::LeftButton, 7, 7);
    QCOMPARE(w.mainWindow.findChild<QPushButton *>("Command1")->text(), QString(" PLAY"));
    QCOMPARE(w.mainWindow.findChild<QLabel *>("Label2")->text(), QString("open"));
    QCOMPARE(w.mainWindow.findChild<QLabel *>("Label2")->geometry(), QRect(72, 8, 25, 17)); // its given size
    QCOMPARE(w.mainWindow.menuBar()->actions().first()->text(), QString("遊戲"));
    QCOMPARE(w.dialogs.messageTexts(), QStringList{WinText});
    QCOMPARE(w.dialogs.messages.first().title, QString("Great"));
    const QStringList names = cellNames(w);
    QCOMPARE(names.first(), QString("cell: 第 1 列第 1 格 插旗"));
    QCOMPARE(names.last(), QString("cell: 第 8 列第 8 格 已開 0"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
