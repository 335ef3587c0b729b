// Every line of the rules and About dialogs whole in the fonts the platform gives them: on the
// offscreen platform, and under Wine with Qt's Windows platform at 96 and 144 DPI
// (tst_kellisto_dialogtext_dpi).
#include "box_pushing/dialogs.h"

#include "common/fonts.h"
#include "common/testing/texts.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace kellisto;

class TestDialogText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::installFontSubstitutes(); }
    void everyTextIsWhole_data();
    void everyTextIsWhole();
};

void TestDialogText::everyTextIsWhole_data()
{
    QTest::addColumn<std::shared_ptr<QDialog>>("dialog");
    QTest::newRow("rules") << std::shared_ptr<QDialog>(std::make_shared<RulesDialog>(nullptr));
    QTest::newRow("about") << std::shared_ptr<QDialog>(std::make_shared<AboutDialog>(nullptr));
}

void TestDialogText::everyTextIsWhole()
{
    QFETCH(std::shared_ptr<QDialog>, dialog);
    const QStringList cuts = common::testing::textsThatDoNotFit(dialog.get());
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestDialogText)
#include "tst_dialogtext.moc"
