/*
 * Builds the web links for a library row from the edition's name; the table in tdValue() decides
 * both whether links exist and which value they carry.
 */
#include "makerlinks.h"

#include <QHash>

namespace {

QString tdValue(const QString &appName)
{
    static const QHash<QString, QString> values = {
        { QStringLiteral("Tunebrook"), QStringLiteral("music_more") },
        { QStringLiteral("Zephyra"), QStringLiteral("zephyra_more") },
        { QStringLiteral("Sorrelbox"), QStringLiteral("sorrelbox_more") },
        { QStringLiteral("Clipwell"), QStringLiteral("clipwell_more") },
        { QStringLiteral("Quenta"), QStringLiteral("quenta_more") },
    };
    // A name missing from the table gives an empty string, which hasLinks() and pageUrl() read as
    // no links.
    return values.value(appName);
}

QString originOr(const char *variable, const char *builtIn)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    // A variable that is unset or holds only spaces falls back to the built-in origin.
    return value.isEmpty() ? QString::fromLatin1(builtIn) : value;
}

QString pageUrl(const QString &origin, const char *path, const QString &appName)
{
    const QString td = tdValue(appName);
    // The path brings its own leading slash, so an origin is given without one at its end.
    return td.isEmpty() ? QString() : origin + QLatin1String(path) + QStringLiteral("?td=") + td;
}

} // namespace

namespace MakerLinks {

bool hasLinks(const QString &appName)
{
    return !tdValue(appName).isEmpty();
}

QString tagEditorUrl(const QString &appName)
{
    return pageUrl(originOr("TUNEBROOK_MAKER_ORIGIN", "https://www.tunebrook.example"), "/tagsmith/", appName);
}

QString lyricsFinderUrl(const QString &appName)
{
    return pageUrl(originOr("TUNEBROOK_LYRICS_ORIGIN", "https://lyrics.tunebrook.example"), "/lyric-finder/",
                   appName);
}

} // namespace MakerLinks
