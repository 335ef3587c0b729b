// A click label reports a left press and release inside it, lets every other press reach the widget
// below, and is heard as text or as a picture as it was made.
#include "common/clicklabel.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using common::ClickLabel;

namespace {

// Counts the presses that the label lets through.
class Ground : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

class TestClickLabel : public QObject {
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void heardAs_data();
    void heardAs();
};

void TestClickLabel::clicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("pressesBelow");

    QTest::newRow("left inside") << Qt::LeftButton << QPoint(10, 5) << 1 << 0;
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(50, 5) << 0 << 0;
    QTest::newRow("right") << Qt::RightButton << QPoint(10, 5) << 0 << 1;
    QTest::newRow("middle") << Qt::MiddleButton << QPoint(10, 5) << 0 << 1;
}

void TestClickLabel::clicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    QFETCH(int, pressesBelow);

    Ground ground;
    ground.resize(100, 40);
    auto *label = new ClickLabel(&ground);
    label->setGeometry(0, 0, 40, 20);
    ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ground));
    QSignalSpy clicked(label, &ClickLabel::clicked);

    QTest::mousePress(label, button, {}, QPoint(10, 5));
    QTest::mouseRelease(label, button, {}, release);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(ground.presses, pressesBelow);
}

void TestClickLabel::heardAs_data()
{
    QTest::addColumn<ClickLabel::ReadAs>("readAs");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("text") << ClickLabel::ReadAs::Text << QAccessible::StaticText;
    QTest::newRow("picture") << ClickLabel::ReadAs::Picture << QAccessible::Graphic;
}

void TestClickLabel::heardAs()
{
    QFETCH(ClickLabel::ReadAs, readAs);
    QFETCH(QAccessible::Role, role);

    // A text label made after a picture one is still heard as text.
    ClickLabel picture(nullptr, ClickLabel::ReadAs::Picture);
    ClickLabel label(nullptr, readAs);
    label.setAccessibleName(QStringLiteral("秒數"));
    QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(readable);
    QCOMPARE(readable->role(), role);
    QCOMPARE(readable->text(QAccessible::Name), QStringLiteral("秒數"));
}

QTEST_MAIN(TestClickLabel)
#include "tst_clicklabel.moc"
