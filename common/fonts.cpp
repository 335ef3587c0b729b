// Font substitution for the Windows font names the games use, by the script of the texts' language.
#include "common/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <utility>

namespace common {

namespace {

const QString MingFamily = QStringLiteral("新細明體");
const QString FixedMingFamily = QStringLiteral("細明體");
const QString DecorativeFamily = QStringLiteral("金梅浪漫體");

// The faces a Chinese name asks for in the texts' language, a name the substitutions below resolve.
QHash<QString, QString> &standIns()
{
    static QHash<QString, QString> names;
    return names;
}

QString standIn(const QString &family)
{
    return standIns().value(family, family);
}

// The installed faces that stand for each missing Windows name, in the order they are tried.
QHash<QString, QStringList> &facesOfMissingNames()
{
    static QHash<QString, QStringList> faces;
    return faces;
}

// Every name given substitutes, so that a later language can take them away again.
QStringList &substitutedNames()
{
    static QStringList names;
    return names;
}

// A family counts as installed when a face of that name is; an alias of the system's font
// configuration does not. The names are checked against one list of the installed families, as
// asking the font database about each name costs a font-configuration lookup at every start.
void substituteIfMissing(const QStringList &installed, const QString &family, const QStringList &faces)
{
    if (installed.contains(family, Qt::CaseInsensitive))
        return;
    QFont::insertSubstitutions(family, faces);
    substitutedNames() += family;
    QStringList present;
    for (const QString &face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            present += face;
    }
    if (!present.isEmpty())
        facesOfMissingNames().insert(family, present);
}

// A missing name is asked for by its installed faces first and then by itself. Before Qt tries the
// substitutes of a family it cannot find, it sorts the font configuration's fallbacks for that family,
// about a millisecond for each such font at start-up; glyphs the faces lack still fall back as before.
QStringList familiesFor(const QString &family)
{
    return facesOfMissingNames().value(family) << family;
}

// The free Ming faces of Linux systems, Traditional forms first.
const QStringList &mingFaces()
{
    static const QStringList faces{QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK"),
                                   QStringLiteral("Noto Serif CJK TC"), QStringLiteral("cwTeX Q Ming")};
    return faces;
}

QStringList withMing(QStringList faces)
{
    faces += mingFaces();
    return faces;
}

void substituteTraditionalFaces(const QStringList &installed)
{
    // A Windows system may have the Ming faces under their other names (English or the other of the
    // pair); those come before the free faces of Linux systems.
    substituteIfMissing(installed, MingFamily,
                        QStringList{QStringLiteral("PMingLiU"), FixedMingFamily, QStringLiteral("MingLiU")} +
                            mingFaces());
    substituteIfMissing(installed, FixedMingFamily,
                        QStringList{QStringLiteral("MingLiU"), MingFamily, QStringLiteral("PMingLiU")} +
                            mingFaces());
    // The decorative face is rare; a Traditional Chinese Windows has its Kai face, the brush style
    // nearest to it, as Linux systems have theirs.
    substituteIfMissing(installed, DecorativeFamily,
                        withMing({QStringLiteral("標楷體"), QStringLiteral("DFKai-SB"),
                                  QStringLiteral("AR PL UKai TW"), QStringLiteral("AR PL UKai HK")}));
}

// Simplified Chinese in the Song and Kai faces of a Simplified Chinese Windows, or the mainland forms
// of the free faces; each name still ends with the Traditional faces for any character they lack.
void substituteSimplifiedFaces(const QStringList &installed)
{
    const QStringList freeSong{QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")};
    const QString song = QStringLiteral("宋体");
    const QString fixedSong = QStringLiteral("新宋体");
    const QString kai = QStringLiteral("楷体");
    substituteIfMissing(installed, song,
                        QStringList{QStringLiteral("SimSun"), fixedSong, QStringLiteral("NSimSun")} +
                            freeSong + mingFaces());
    substituteIfMissing(installed, fixedSong,
                        QStringList{QStringLiteral("NSimSun"), song, QStringLiteral("SimSun")} + freeSong +
                            mingFaces());
    substituteIfMissing(
        installed, kai,
        withMing({QStringLiteral("KaiTi"), QStringLiteral("楷体_GB2312"), QStringLiteral("AR PL UKai CN")}));
    standIns() = {{MingFamily, song}, {FixedMingFamily, fixedSong}, {DecorativeFamily, kai}};
}

// Latin letters in a sans-serif face for the Ming names and a serif face for the decorative one.
void substituteLatinFaces(const QStringList &installed)
{
    substituteIfMissing(installed, QStringLiteral("Times New Roman"),
                        withMing({QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"),
                                  QStringLiteral("DejaVu Serif")}));
    standIns() = {{MingFamily, QStringLiteral("Arial")},
                  {FixedMingFamily, QStringLiteral("Arial")},
                  {DecorativeFamily, QStringLiteral("Times New Roman")}};
}

void forgetSubstitutes()
{
    for (const QString &family : std::as_const(substitutedNames()))
        QFont::removeSubstitutions(family);
    substitutedNames().clear();
    facesOfMissingNames().clear();
    standIns().clear();
}

#ifdef Q_OS_WASM
// The browser has no fonts to offer: the page writes the faces of its language, cut down to the
// games' characters, into /web-fonts before the game starts. They are registered once, however often
// the language changes.
void registerCarriedFaces()
{
    static const bool registered = [] {
        const QDir faces(QStringLiteral("/web-fonts"));
        for (const QString &face : faces.entryList(QDir::Files))
            QFontDatabase::addApplicationFont(faces.filePath(face));
        return true;
    }();
    Q_UNUSED(registered);
}
#endif

} // namespace

void installFontSubstitutes(const QString &language)
{
#ifdef Q_OS_WASM
    registerCarriedFaces();
#endif
    forgetSubstitutes();
    const QStringList installed = QFontDatabase::families();
    substituteTraditionalFaces(installed);
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                           QStringLiteral("DejaVu Sans")};
    substituteIfMissing(installed, QStringLiteral("Arial"), withMing(sans));
    substituteIfMissing(installed, QStringLiteral("MS Sans Serif"),
                        withMing({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")}));
    substituteIfMissing(installed, QStringLiteral("System"),
                        withMing({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")}));
    substituteIfMissing(installed, QStringLiteral("VoyLCD"),
                        {QStringLiteral("DSEG14 Classic"), QStringLiteral("DSEG7 Classic"),
                         QStringLiteral("DejaVu Sans Mono")});
    if (language == QLatin1String("zh_CN"))
        substituteSimplifiedFaces(installed);
    else if (!language.isEmpty())
        substituteLatinFaces(installed);

    QApplication::setFont(windowsFont(MingFamily, 9));
}

QFont windowsFont(const QString &family, qreal points, bool bold, int charset)
{
    QFont font;
    QStringList families = familiesFor(standIn(family));
    if (charset == ChineseBig5Charset && family != MingFamily)
        families += familiesFor(standIn(MingFamily));
    families.removeDuplicates();
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
#ifdef Q_OS_WIN
    // Full hinting, Windows' default, rounds every glyph's advance to a whole pixel at 96 DPI, which
    // makes a line of small Latin text some pixels wider than the label laid out for it.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

} // namespace common
