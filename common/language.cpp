// Choosing and installing a game's language.
#include "common/language.h"

#include "common/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace common {

namespace {

const QString OriginalTexts;
const QString SimplifiedChinese = QStringLiteral("zh_CN");

struct LanguageTag {
    QString language; // "zh", "en"
    QString script;   // "Hant", "Hans", or empty
    QString region;   // "TW", "CN", or empty
};

LanguageTag parse(QString tag)
{
    LanguageTag parsed;
    // "zh_TW" and "zh-Hant-TW" alike; a split by a regular expression would load the regular
    // expression library at every start for this alone.
    const QStringList parts =
        tag.replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return parsed;
    parsed.language = parts.first().toLower();
    for (const QString &part : parts.mid(1)) {
        if (part.size() == 4)
            parsed.script = part.left(1).toUpper() + part.mid(1).toLower();
        else if (part.size() == 2 || part.size() == 3)
            parsed.region = part.toUpper();
    }
    return parsed;
}

bool isTraditional(const LanguageTag &tag)
{
    if (!tag.script.isEmpty())
        return tag.script == QLatin1String("Hant");
    return tag.region == QLatin1String("TW") || tag.region == QLatin1String("HK") ||
           tag.region == QLatin1String("MO");
}

// One translator each for the game and for Qt, made once and kept for the program's life.
QTranslator &translator(int which)
{
    static QTranslator *translators[2]{new QTranslator(QCoreApplication::instance()),
                                       new QTranslator(QCoreApplication::instance())};
    return *translators[which];
}

// Qt's translation of its own words: from Qt's translations folder, or from the folder of that name
// beside the program where the program carries its own. Without either, Qt's words stay English.
bool loadQtTranslation(QTranslator &qt, const QString &language)
{
    const QString name = QStringLiteral("qtbase_") + language;
    return qt.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
           qt.load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
}

} // namespace

QString chooseLanguage(const QStringList &uiLanguages, const QStringList &translated)
{
    for (const QString &uiLanguage : uiLanguages) {
        if (uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("POSIX"))
            return OriginalTexts;
        const LanguageTag tag = parse(uiLanguage);
        if (tag.language == QLatin1String("zh")) {
            if (isTraditional(tag))
                return OriginalTexts;
            if (translated.contains(SimplifiedChinese))
                return SimplifiedChinese;
            continue;
        }
        const QString withRegion = tag.language + QLatin1Char('_') + tag.region;
        if (!tag.region.isEmpty() && translated.contains(withRegion))
            return withRegion;
        if (translated.contains(tag.language))
            return tag.language;
    }
    return QStringLiteral("en");
}

QStringList translatedLanguages(const QString &game)
{
    // Matched by hand: a name filter would load the regular expression library at every start.
    const QString prefix = game + QLatin1Char('_');
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
        if (file.startsWith(prefix) && file.endsWith(suffix))
            languages += file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    return languages;
}

void installLanguage(const QString &game, const QString &language)
{
    QTranslator &own = translator(0);
    QTranslator &qt = translator(1);
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::removeTranslator(&qt);
    if (!language.isEmpty() && own.load(QStringLiteral(":/i18n/%1_%2.qm").arg(game, language)))
        QCoreApplication::installTranslator(&own);
    // The original texts are Traditional Chinese, and so are Qt's buttons beside them.
    if (loadQtTranslation(qt, language.isEmpty() ? QStringLiteral("zh_TW") : language))
        QCoreApplication::installTranslator(&qt);
    installFontSubstitutes(language);
}

QString installSystemLanguage(const QString &game)
{
    const QString language = chooseLanguage(QLocale::system().uiLanguages(), translatedLanguages(game));
    installLanguage(game, language);
    return language;
}

} // namespace common
