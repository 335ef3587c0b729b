// The games' Windows font names reach installed faces: Ming for "新細明體" and "細明體", Kai for the romantic
// face, a seven-segment face for the LCD counters, and Han text in a Latin face falls back to Ming; in
// Simplified Chinese the mainland forms of those faces, in English Latin faces.
#include "common/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace common;

namespace {

// Lays the text out on one line and returns the family of the font behind its first glyph run.
// That is the face really used for drawing, after any fallback, while QFontInfo tells only which
// face the font itself matched. Text that yields no glyphs gives an empty string, which fails the
// comparison with any expected face.
QString faceOfFirstGlyph(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    // A line can be created only between beginLayout() and endLayout(), and without a line the
    // layout has no glyph runs to report.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Raw fonts report the family in lower case.
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName().toLower();
}

} // namespace

// The substitutes and the application font are state of the whole process, shared by these tests.
// They run in the order declared, so a test that installs another language puts the default back
// at its end for those that follow.
class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void windowsNamesReachInstalledFaces_data();
    void windowsNamesReachInstalledFaces();
    void chineseTextInALatinFaceIsDrawnInMing();
    void defaultFontIsMing();
    void simplifiedTextIsDrawnInTheMainlandForms();
};

void TestFonts::windowsNamesReachInstalledFaces_data()
{
    // An empty language stands for the Traditional Chinese set, the same one that
    // installFontSubstitutes() installs without an argument.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("face");
    QTest::newRow("PMingLiU") << ""
                              << "新細明體"
                              << "AR PL UMing TW";
    QTest::newRow("MingLiU") << ""
                             << "細明體"
                             << "AR PL UMing TW";
    QTest::newRow("romantic") << ""
                              << "金梅浪漫體"
                              << "AR PL UKai TW";
    QTest::newRow("LCD") << ""
                         << "VoyLCD"
                         << "DSEG14 Classic";
    QTest::newRow("MS Sans Serif") << ""
                                   << "MS Sans Serif"
                                   << "DejaVu Sans";
    QTest::newRow("PMingLiU in Simplified Chinese") << "zh_CN"
                                                    << "新細明體"
                                                    << "AR PL UMing CN";
    QTest::newRow("MingLiU in Simplified Chinese") << "zh_CN"
                                                   << "細明體"
                                                   << "AR PL UMing CN";
    QTest::newRow("romantic in Simplified Chinese") << "zh_CN"
                                                    << "金梅浪漫體"
                                                    << "AR PL UKai CN";
    QTest::newRow("PMingLiU in English") << "en"
                                         << "新細明體"
                                         << "Liberation Sans";
    QTest::newRow("romantic in English") << "en"
                                         << "金梅浪漫體"
                                         << "Liberation Serif";
    // The counter face is the same in English as with no language given, unlike the Ming and Kai
    // rows, whose faces change.
    QTest::newRow("LCD in English") << "en"
                                    << "VoyLCD"
                                    << "DSEG14 Classic";
    // Repeats the first row after Simplified Chinese and English have been installed, so a
    // substitute left over from either would show here.
    QTest::newRow("back to the original") << ""
                                          << "新細明體"
                                          << "AR PL UMing TW";
}

void TestFonts::windowsNamesReachInstalledFaces()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(QString, face);
    installFontSubstitutes(language);
    const QFont font = windowsFont(family, 12);
    // QFontInfo reports the face that was matched among the installed ones, so this fails when the
    // expected face is missing on the machine.
    QCOMPARE(QFontInfo(font).family(), face);
    // The face is asked for first, so that Qt does not search in vain for the missing name.
    QCOMPARE(font.families().first(), face);
    installFontSubstitutes();
}

void TestFonts::chineseTextInALatinFaceIsDrawnInMing()
{
    // One font serves both checks: the Han text must fall back to Ming while the Latin letters
    // stay in DejaVu Sans. That shows fallback glyph by glyph, not a replacement of the whole
    // font.
    const QFont system = windowsFont("System", 12, true, ChineseBig5Charset);
    QCOMPARE(faceOfFirstGlyph("按鍵：", system), QString("ar pl uming tw"));
    QCOMPARE(faceOfFirstGlyph("Ok", system), QString("dejavu sans"));
}

void TestFonts::defaultFontIsMing()
{
    // Nothing here sets the application font: installing the substitutes has to have done it. The
    // second check makes sure that Han text is drawn in that same face without falling back to
    // another.
    QCOMPARE(QFontInfo(QApplication::font()).family(), QString("AR PL UMing TW"));
    QCOMPARE(faceOfFirstGlyph("恭喜你成功了", QApplication::font()), QString("ar pl uming tw"));
}

void TestFonts::simplifiedTextIsDrawnInTheMainlandForms()
{
    installFontSubstitutes("zh_CN");
    QCOMPARE(faceOfFirstGlyph("系统信息", QApplication::font()), QString("ar pl uming cn"));
    // The application font and a font asked for by its Windows name take different paths to their
    // face, so each is checked for the mainland form.
    QCOMPARE(faceOfFirstGlyph("你赢了", windowsFont("金梅浪漫體", 12)), QString("ar pl ukai cn"));
    installFontSubstitutes();
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
