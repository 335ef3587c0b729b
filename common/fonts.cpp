// Font substitution for the design's Windows font names.
#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace common {

namespace {

const QString MingFamily = QStringLiteral("新細明體");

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

void substituteIfMissing(const QString &family, const QStringList &faces)
{
    if (!QFontDatabase::hasFamily(family))
        QFont::insertSubstitutions(family, faces);
}

} // namespace

void installFontSubstitutes()
{
    substituteIfMissing(MingFamily, mingFaces());
    substituteIfMissing(QStringLiteral("細明體"), mingFaces());
    substituteIfMissing(QStringLiteral("金梅浪漫體"),
                        withMing({QStringLiteral("AR PL UKai TW"), QStringLiteral("AR PL UKai HK")}));
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                           QStringLiteral("DejaVu Sans")};
    substituteIfMissing(QStringLiteral("Arial"), withMing(sans));
    substituteIfMissing(QStringLiteral("MS Sans Serif"),
                        withMing({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")}));
    substituteIfMissing(QStringLiteral("System"),
                        withMing({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")}));
    substituteIfMissing(QStringLiteral("VoyLCD"),
                        {QStringLiteral("DSEG14 Classic"), QStringLiteral("DSEG7 Classic"),
                         QStringLiteral("DejaVu Sans Mono")});

    QApplication::setFont(designFont(MingFamily, 9));
}

QFont designFont(const QString &family, qreal points, bool bold, int charset)
{
    QFont font;
    QStringList families{family};
    if (charset == ChineseBig5Charset && family != MingFamily)
        families += MingFamily;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace common
