// An accessibility factory installed through the helper serves the widgets of its class.
#include "common/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QTest>
#include <QWidget>

namespace {

class Picture : public QWidget {
    Q_OBJECT
};

// Qt asks an installed factory with the object's class name and, while the answer is null, with
// the names of its base classes in turn.
QAccessibleInterface *pictureAccessible(const QString &className, QObject *object)
{
    // Taking the name from the meta-object keeps it equal to the one Qt passes in.
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // Null leaves every other class to Qt's own lookup.
    return nullptr;
}

} // namespace

class TestAccessibleFactory : public QObject {
    Q_OBJECT

private slots:
    void servesTheWidgetsOfItsClass();
};

void TestAccessibleFactory::servesTheWidgetsOfItsClass()
{
    common::installAccessibleFactory(pictureAccessible);
    Picture picture;
    QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(&picture);
    QVERIFY(readable);
    // A plain QWidget reads as Client by default, so Graphic can only come from the factory.
    QCOMPARE(readable->role(), QAccessible::Graphic);
}

QTEST_MAIN(TestAccessibleFactory)
#include "tst_accessiblefactory.moc"
