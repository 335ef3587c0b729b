// A painted widget fills its ground and writes in the colours it was given, its children take them
// up, and its other colours stay.
#include "common/colours.h"

#include <QImage>
#include <QLabel>
#include <QTest>

class TestColours : public QObject {
    Q_OBJECT

private slots:
    void setsGroundAndText();
    void fillsTheGround();
};

void TestColours::setsGroundAndText()
{
    QWidget widget;
    // Copied before painting, so that Button and Base can be compared with what they were.
    QPalette before = widget.palette();
    // The child exists before the colours are set and is given none itself, so it can only get
    // them from its parent's palette.
    auto *child = new QLabel(QStringLiteral("0"), &widget);
    common::paintColours(&widget, QColor(0, 0, 192), QColor(255, 255, 128));

    // Without this flag a child widget does not paint its Window colour.
    QVERIFY(widget.autoFillBackground());
    for (const QWidget *painted : {&widget, static_cast<QWidget *>(child)}) {
        QCOMPARE(painted->palette().color(QPalette::Window), QColor(0, 0, 192));
        QCOMPARE(painted->palette().color(QPalette::WindowText), QColor(255, 255, 128));
    }
    QCOMPARE(widget.palette().color(QPalette::Button), before.color(QPalette::Button));
    QCOMPARE(widget.palette().color(QPalette::Base), before.color(QPalette::Base));
}

void TestColours::fillsTheGround()
{
    QWidget parent;
    parent.resize(20, 20);
    auto *child = new QWidget(&parent);
    // The child covers pixels 0 to 9 each way, so (5, 5) lies on it and (15, 15) on the bare
    // parent.
    child->setGeometry(0, 0, 10, 10);
    common::paintColours(child, QColor(0, 128, 0), Qt::black);
    // grab() renders the widgets without showing a window.
    const QImage image = parent.grab().toImage();
    QCOMPARE(image.pixelColor(5, 5), QColor(0, 128, 0));
    QVERIFY(image.pixelColor(15, 15) != QColor(0, 128, 0));
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
