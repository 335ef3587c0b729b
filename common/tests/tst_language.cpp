// The language a game speaks: chosen from the system's languages as a player would expect, and Qt's
// own buttons in it once installed.
#include "common/language.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using common::chooseLanguage;

// The choice is tested as a plain function of two lists, without touching the system's settings;
// the installation is tested by what a real message box then shows.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void chosenFromTheSystemsLanguages_data();
    void chosenFromTheSystemsLanguages();
    void qtsOwnButtonsSpeakTheLanguage_data();
    void qtsOwnButtonsSpeakTheLanguage();
};

void TestLanguage::chosenFromTheSystemsLanguages_data()
{
    // The player's languages stand in order of preference. An empty answer means the game's
    // original Traditional Chinese text, which needs no translation and so is missing from the
    // translated list.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("translated");
    QTest::addColumn<QString>("chosen");
    const QStringList ours{"en", "zh_CN"};
    // "C" and "POSIX" name no language and leave the original text, whereas an empty list, further
    // down, gives English.
    QTest::newRow("no language chosen") << QStringList{"C"} << ours << "";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << ours << "";
    QTest::newRow("Taiwan") << QStringList{"zh-TW", "zh-Hant-TW"} << ours << "";
    QTest::newRow("Hong Kong") << QStringList{"zh-HK", "zh-Hant-HK"} << ours << "";
    QTest::newRow("Macao") << QStringList{"zh-MO"} << ours << "";
    // The script outweighs the region: zh-Hant-CN gets the original in spite of the mainland
    // region, and zh-Hans-TW below gets zh_CN in spite of Taiwan.
    QTest::newRow("Traditional script anywhere") << QStringList{"zh-Hant-CN"} << ours << "";
    QTest::newRow("mainland") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << ours << "zh_CN";
    QTest::newRow("Singapore") << QStringList{"zh-SG", "zh-Hans-SG"} << ours << "zh_CN";
    QTest::newRow("Simplified script in Taiwan") << QStringList{"zh-Hans-TW"} << ours << "zh_CN";
    QTest::newRow("plain Chinese") << QStringList{"zh"} << ours << "zh_CN";
    QTest::newRow("underscores") << QStringList{"zh_CN"} << ours << "zh_CN";
    QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB"} << ours << "en";
    // French has no translation here, so the search passes over its three entries and takes the
    // next language that can be served.
    QTest::newRow("French, then Simplified Chinese")
        << QStringList{"fr", "fr-Latn-FR", "fr-FR", "zh-CN", "zh-Hans-CN", "zh"} << ours << "zh_CN";
    // Traditional Chinese counts as a match although it is not in the translated list. Were it
    // treated as untranslated, the answer would be the English fallback.
    QTest::newRow("French, then Traditional Chinese") << QStringList{"fr-FR", "zh-TW"} << ours << "";
    QTest::newRow("none of ours") << QStringList{"fr-FR", "de-DE"} << ours << "en";
    QTest::newRow("nothing at all") << QStringList{} << ours << "en";
    QTest::newRow("a language added later")
        << QStringList{"fr-FR"} << QStringList{"en", "fr", "zh_CN"} << "fr";
    QTest::newRow("a language by its region")
        << QStringList{"pt-BR"} << QStringList{"en", "pt_BR"} << "pt_BR";
    // A reader of Simplified Chinese without a translation gets English, not the Traditional
    // original.
    QTest::newRow("Simplified Chinese not translated")
        << QStringList{"zh-CN", "en-US"} << QStringList{"en"} << "en";
}

void TestLanguage::chosenFromTheSystemsLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, translated);
    QFETCH(QString, chosen);
    QCOMPARE(chooseLanguage(uiLanguages, translated), chosen);
}

// The button texts stand in the order OK, Cancel, Yes, No, the order in which the test collects
// them.
void TestLanguage::qtsOwnButtonsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons");
    // The rows run in one process with nothing removed between them, so each later row also proves
    // that its language prevails over the one installed before.
    QTest::newRow("original") << "" << QStringList{"確定", "取消", "是(&Y)", "否(&N)"};
    QTest::newRow("Simplified Chinese") << "zh_CN" << QStringList{"确定", "取消", "是(&Y)", "否(&N)"};
    QTest::newRow("English") << "en" << QStringList{"OK", "Cancel", "&Yes", "&No"};
}

void TestLanguage::qtsOwnButtonsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, buttons);
    // The language is installed before the box exists, so the standard buttons are created with
    // their texts already in it.
    common::installLanguage("nogame", language);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    // Each button is looked up by its role because the order on screen depends on the platform's
    // style.
    const QStringList shown{box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text(),
                            box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text()};
    QCOMPARE(shown, buttons);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
