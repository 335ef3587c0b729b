// An accessibility factory installed by many widgets serves their objects, and is asked once for each
// new object however often it was given, whether or not Qt itself would keep a factory given twice once.
#include "common/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QTest>
#include <QWidget>

namespace {

class Picture : public QWidget {
    Q_OBJECT
};

int questions = 0; // how often the factory was asked, whatever the class

QAccessibleInterface *pictureAccessible(const QString &className, QObject *object)
{
    ++questions;
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

class TestAccessibleFactory : public QObject {
    Q_OBJECT

private slots:
    void servesTheWidgetsOfItsClass();
    void isAskedOnceForAnObject();
};

void TestAccessibleFactory::servesTheWidgetsOfItsClass()
{
    common::installAccessibleFactory(pictureAccessible);
    Picture picture;
    QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(&picture);
    QVERIFY(readable);
    QCOMPARE(readable->role(), QAccessible::Graphic);
}

void TestAccessibleFactory::isAskedOnceForAnObject()
{
    for (int k = 0; k < 3; ++k)
        common::installAccessibleFactory(pictureAccessible);
    QObject plain;
    questions = 0;
    QAccessible::queryAccessibleInterface(&plain);
    QCOMPARE(questions, 1);
}

QTEST_MAIN(TestAccessibleFactory)
#include "tst_accessiblefactory.moc"
