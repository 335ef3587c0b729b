// Font substitution for the Windows font names the games use.
#include "common/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace common {

namespace {

const QString MingFamily = QStringLiteral("新細明體");

// The free Ming faces of Linux systems.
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

// The installed faces that stand for each missing Windows name, in the order they are tried.
QHash<QString, QStringList> &facesOfMissingNames()
{
    static QHash<QString, QStringList> faces;
    return faces;
}

// A family counts as installed when a face of that name is; an alias of the system's font
// configuration does not. The names are checked against one list of the installed families, as
// asking the font database about each name costs a font-configuration lookup at every start.
void substituteIfMissing(const QStringList &installed, const QString &family, const QStringList &faces)
{
    if (installed.contains(family, Qt::CaseInsensitive))
        return;
    QFont::insertSubstitutions(family, faces);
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

#ifdef Q_OS_WASM
// The browser has no fonts to offer: the web build carries the faces, cut down to the games'
// characters, in its resources.
void registerCarriedFaces()
{
    const QDir faces(QStringLiteral(":/web-fonts"));
    for (const QString &face : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(face));
}
#endif

} // namespace

void installFontSubstitutes()
{
#ifdef Q_OS_WASM
    registerCarriedFaces();
#endif
    const QStringList installed = QFontDatabase::families();
    // A Windows system may have the Ming faces under their other names (English or the other of the
    // pair); those come before the free faces of Linux systems.
    substituteIfMissing(
        installed, MingFamily,
        QStringList{QStringLiteral("PMingLiU"), QStringLiteral("細明體"), QStringLiteral("MingLiU")} +
            mingFaces());
    substituteIfMissing(installed, QStringLiteral("細明體"),
                        QStringList{QStringLiteral("MingLiU"), MingFamily, QStringLiteral("PMingLiU")} +
                            mingFaces());
    // The decorative face is rare; a Traditional Chinese Windows has its Kai face, the brush style
    // nearest to it, as Linux systems have theirs.
    substituteIfMissing(installed, QStringLiteral("金梅浪漫體"),
                        withMing({QStringLiteral("標楷體"), QStringLiteral("DFKai-SB"),
                                  QStringLiteral("AR PL UKai TW"), QStringLiteral("AR PL UKai HK")}));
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

    QApplication::setFont(windowsFont(MingFamily, 9));
}

QFont windowsFont(const QString &family, qreal points, bool bold, int charset)
{
    QFont font;
    QStringList families = familiesFor(family);
    if (charset == ChineseBig5Charset && family != MingFamily)
        families += familiesFor(MingFamily);
    families.removeDuplicates();
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace common
