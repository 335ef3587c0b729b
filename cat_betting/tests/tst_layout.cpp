// The window as it opens: its frame, where every control stands and what it says, the faces of its
// texts, and the names and amounts a screen reader hears.
#include "cat_betting/tests/table.h"

#include "common/fonts.h"
#include "common/testing/accessibility.h"
#include "common/testing/windowicon.h"

#include <QAccessible>
#include <QFontInfo>

using namespace mirabow;
using namespace mirabow::testing;

// Compares the window a player first sees with literal expectations. Each test builds its own
// Table, so no bet or resize carries over to the next. The data-driven tests fetch a row, find the
// control by its object name and compare it with fixed pixels, captions or fonts, so renaming a
// control breaks its rows. Only the screen reader test places a bet, because it also has to see
// the spoken amounts change.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the tests, so the substitutes are in place before a Table
    // asks for a font; the faces expected in textsUseTheirFaces depend on that.
    void initTestCase() { common::installFontSubstitutes(); }
    void opensAsTheTable();
    void controlsStandWhereTheyWereDrawn_data();
    void controlsStandWhereTheyWereDrawn();
    void textsUseTheirFaces_data();
    void textsUseTheirFaces();
    void everyControlSaysWhatItShows();
};

void TestLayout::opensAsTheTable()
{
    Table t;
    QCOMPARE(t.window.objectName(), QString("Mirabow"));
    QCOMPARE(t.window.windowTitle(), QString("Mirabow！"));
    // Read before the resize at the end of this test, which changes the size for good.
    QCOMPARE(t.window.geometry(), QRect(111, 108, 565, 376));
    // The result is a text, so an empty one means no mismatch at 16 or 32 pixels.
    QCOMPARE(common::testing::iconMismatches(t.window.windowIcon(), catFacePixmap, {16, 32}), QString());
    QCOMPARE(t.window.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(t.window.autoFillBackground());
    QCOMPARE(t.text("sum"), QString("2000"));
    QCOMPARE(t.betsShown(), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(t.oddsShown(), QStringList({"3", "3", "3", "3"}));
    QVERIFY(t.bettingEnabled());
    QVERIFY(t.button("stop")->isEnabled());
    t.verifyAtTheStart();

    // Dark-theme proof: every label sets both its background and its text colour.
    for (QLabel *label : t.window.findChildren<QLabel *>()) {
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        // A child label without this flag leaves its palette's background unpainted, and the white
        // checked above would never reach the screen.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
        // The prefix decides the frame: the plain captions Label1(0) to Label1(4) have none, while
        // any other label, such as a bet or an odds figure, must have a box.
        const bool bordered = !label->objectName().startsWith("Label1");
        QCOMPARE(label->frameShape(), bordered ? QFrame::Box : QFrame::NoFrame);
    }
    // The frame is an ordinary resizable one.
    t.window.resize(700, 450);
    // A window system may apply a resize later, so the size is polled while events run instead of
    // being compared once.
    QTRY_COMPARE(t.window.size(), QSize(700, 450));
}

void TestLayout::controlsStandWhereTheyWereDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels"); // twips at 15 to the pixel
    QTest::addColumn<QString>("caption");
    const QStringList cats = {"一號貓", "二號貓", "三號貓", "四號貓"};
    for (int cat = 0; cat < CatCount; ++cat) {
        // Both terms divide by 15 without a remainder, which gives tops of 88, 136, 184 and 232.
        // The same scale links these rows to the race tests: a left of 32 pixels is 480 twips, and
        // a width of 41 is 615.
        const int top = (1320 + 720 * cat) / 15;
        QTest::addRow("cat(%d)", cat) << QString("cat(%1)").arg(cat) << QRect(32, top, 41, 33) << QString();
        // The landing picture has the same rectangle as the leaping one, so a cat does not jump
        // sideways when its pose changes.
        QTest::addRow("cat(%d)", cat + 4)
            << QString("cat(%1)").arg(cat + 4) << QRect(32, top, 41, 33) << QString();
        QTest::addRow("rate(%d)", cat) << QString("rate(%1)").arg(cat) << QRect(368, top, 33, 33) << "3";
        QTest::addRow("c%d", cat + 1) << QString("c%1").arg(cat + 1) << QRect(408, top, 49, 33) << cats[cat];
        QTest::addRow("money(%d)", cat) << QString("money(%1)").arg(cat) << QRect(472, top, 65, 33) << "0";
    }
    QTest::newRow("sum") << "sum" << QRect(152, 24, 73, 25) << "2000";
    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(368, 56, 41, 25) << "賠率";
    QTest::newRow("Label1(1)") << "Label1(1)" << QRect(472, 56, 65, 25) << "下注金額";
    QTest::newRow("Label1(2)") << "Label1(2)" << QRect(368, 16, 161, 25) << "哪隻貓會被看好呢";
    QTest::newRow("Label1(3)") << "Label1(3)" << QRect(56, 24, 97, 25) << "你現在有";
    QTest::newRow("Label1(4)") << "Label1(4)" << QRect(224, 24, 121, 25) << "的賭資喔！";
    QTest::newRow("start") << "start" << QRect(40, 296, 113, 49) << "開跑囉！";
    QTest::newRow("stop") << "stop" << QRect(208, 296, 113, 49) << "不玩了啦！";
    // Lines: the box from one end pixel to the other, both included.
    QTest::newRow("finish") << "finish" << QRect(352, 80, 1, 193) << QString();
    // With both end pixels counted, a line from 32 to 352 is 352 - 32 + 1 = 321 wide, and its last
    // pixel falls on the column of the finish line.
    QTest::newRow("Line1(0)") << "Line1(0)" << QRect(32, 272, 321, 1) << QString();
    QTest::newRow("Line1(1)") << "Line1(1)" << QRect(32, 128, 321, 1) << QString();
    QTest::newRow("Line1(2)") << "Line1(2)" << QRect(32, 176, 321, 1) << QString();
    QTest::newRow("Line1(3)") << "Line1(3)" << QRect(32, 224, 321, 1) << QString();
    QTest::newRow("Line1(4)") << "Line1(4)" << QRect(40, 128, 313, 1) << QString();
    QTest::newRow("Line3") << "Line3" << QRect(432, 48, 1, 33) << QString();
    // This box and the next share column 432 with Line3 and end on the same row as it does: 72 + 9
    // - 1 = 80 and 48 + 33 - 1 = 80.
    QTest::newRow("Line4(0)") << "Line4(0)" << QRect(432, 72, 9, 9) << QString();
    QTest::newRow("Line4(1)") << "Line4(1)" << QRect(424, 72, 9, 9) << QString();
}

void TestLayout::controlsStandWhereTheyWereDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    Table t;
    QWidget *control = t.window.findChild<QWidget *>(name);
    QVERIFY(control);
    // A geometry is relative to the parent, so the pixels of the rows mean something only while
    // every control is a direct child of the client area.
    QCOMPARE(control->parentWidget(), t.window.findChild<QWidget *>("client"));
    QCOMPARE(control->geometry(), pixels);
    // The caption is compared only for labels and buttons; for a control that is neither, the
    // place alone is checked.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
}

void TestLayout::textsUseTheirFaces_data()
{
    QTest::addColumn<QString>("name");
    // The family is the one the control asks for, and the face further on is the one the font
    // system really delivers for it.
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("face");
    QTest::newRow("the form") << "Mirabow"
                              << "細明體" << 9.75 << "AR PL UMing TW";
    QTest::newRow("bet button") << "c2"
                                << "新細明體" << 9.0 << "AR PL UMing TW";
    QTest::newRow("odds") << "rate(1)"
                          << "Arial" << 15.75 << "Liberation Sans";
    QTest::newRow("bet") << "money(3)"
                         << "Arial" << 15.75 << "Liberation Sans";
    QTest::newRow("bankroll") << "sum"
                              << "Arial" << 14.25 << "Liberation Sans";
    QTest::newRow("heading") << "Label1(2)"
                             << "金梅浪漫體" << 14.25 << "AR PL UKai TW";
    QTest::newRow("bet heading") << "Label1(1)"
                                 << "金梅浪漫體" << 12.0 << "AR PL UKai TW";
    QTest::newRow("start") << "start"
                           << "金梅浪漫體" << 14.25 << "AR PL UKai TW";
    QTest::newRow("stop") << "stop"
                          << "金梅浪漫體" << 14.25 << "AR PL UKai TW";
}

void TestLayout::textsUseTheirFaces()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QString, face);
    Table t;
    // findChild searches only below the window and never returns the window itself, so the form
    // needs a case of its own.
    QWidget *control = name == "Mirabow" ? &t.window : t.window.findChild<QWidget *>(name);
    QVERIFY(control);
    // The family may stand anywhere in the font's list, so fallbacks beside it do not fail the
    // test.
    QVERIFY(control->font().families().contains(family));
    // The sizes have fractions such as 9.75, which the whole-number pointSize would round away.
    QCOMPARE(control->font().pointSizeF(), points);
    // QFontInfo describes the matched font, not the request, so this fails when the substitutes
    // are not installed or the face is missing on the machine.
    QCOMPARE(QFontInfo(control->font()).family(), face);
}

void TestLayout::everyControlSaysWhatItShows()
{
    Table t;
    QCOMPARE(common::testing::controlsWithoutAccessibleName(t.window.findChild<QWidget *>("client")),
             QStringList());
    // The control must exist under the given name, since the interface found for it is used
    // directly. Qt keeps ownership of that interface, so nothing is deleted here.
    const auto name = [&](const QString &control) {
        return QAccessible::queryAccessibleInterface(t.window.findChild<QWidget *>(control))
            ->text(QAccessible::Name);
    };
    QCOMPARE(name("rate(0)"), QString("一號貓的賠率"));
    QCOMPARE(name("money(3)"), QString("四號貓的下注金額"));
    QCOMPARE(name("sum"), QString("賭資"));
    // Both pictures of a cat stand on one spot, so their names have to tell the leap from the
    // landing.
    QCOMPARE(name("cat(1)"), QString("二號貓（躍起）"));
    QCOMPARE(name("cat(5)"), QString("二號貓（落地）"));
    QCOMPARE(name("c3"), QString("三號貓"));
    QCOMPARE(name("finish"), QString("終點線"));

    // The amount itself follows the caption.
    t.click("c1");
    const auto description = [&](const QString &control) {
        return QAccessible::queryAccessibleInterface(t.window.findChild<QWidget *>(control))
            ->text(QAccessible::Description);
    };
    // One bet moves 100 from the bankroll to cat 0, so 2000 becomes 1900 and 0 becomes 100, while
    // the odds keep their 3.
    QCOMPARE(description("sum"), QString("1900"));
    QCOMPARE(description("money(0)"), QString("100"));
    QCOMPARE(description("rate(2)"), QString("3"));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
