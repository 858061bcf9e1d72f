#include "sitelinks.h"

#include "app/linkextraction.h"

namespace {

// Endings of pages that are a site's home, a language or site section, or the maker's own channel.
// clang-format off
const char *const kUnparsableEndings[] = {
    ".com", ".net", ".cc", ".org", ".gov", ".edu", ".biz", ".xyz", ".top", ".tv", ".fm", ".at",
    ".io", ".ai", ".to", ".tube", ".cn", ".ru", ".de", ".it", ".fr", ".us", ".uk", ".jp",
    "/cn", "/en", "/jp", "/hk", "/sg", "/au", "/fr", "/de", "/ru", "/it", "/br", "/pt", "/pl", "/ko",
    "/explore", "/foryou", "/gaming", "/start", "/upload", "/account", "/about", "/friends", "/messages",
    "/feedback", "/following",
    "index.html",
    "user/tunebrook", "user/tunebrook/videos", "user/tunebrook/playlists", "user/tunebrook/community",
    "user/tunebrook/channels",
    "tiktok.com/foryou",
};
// clang-format on

// The link ends with the ending, or with the ending and one more character (a closing "/", "?" or other).
bool endsWithPage(const QString &link, const QLatin1String &ending)
{
    return link.endsWith(ending, Qt::CaseInsensitive)
        || (link.size() > ending.size() && link.chopped(1).endsWith(ending, Qt::CaseInsensitive));
}

// Where the host part ends is searched from here on, past the slashes of "scheme://".
constexpr int kHostSearchStart = 8;
constexpr int kCheckedHostSearchStart = 9;

} // namespace

bool isTiktokPlaylistUrl(const QString &link)
{
    return isValidUrl(link) && link.contains(QLatin1String("tiktok.com/")) && link.contains(QLatin1String("/playlist"));
}

bool isTiktokAccountUrl(const QString &link)
{
    return isValidUrl(link) && link.contains(QLatin1String("tiktok.com/@")) && !link.contains(QLatin1String("/video/"));
}

bool isTiktokTagUrl(const QString &link)
{
    return link.contains(QLatin1String("tiktok.com/tag/"));
}

bool isTiktokSearchUrl(const QString &link)
{
    return link.contains(QLatin1String("tiktok.com/search")) && link.contains(QLatin1String("q="));
}

bool isYoutubeHistoryUrl(const QString &link)
{
    return link.contains(QLatin1String("youtube.com"))
        && link.midRef(link.lastIndexOf(QLatin1Char('/')) + 1) == QLatin1String("history");
}

bool isParsablePageUrl(const QString &link)
{
    if (link.contains(QLatin1String("youtube.com/results"), Qt::CaseInsensitive)
        && link.contains(QLatin1String("&sp="), Qt::CaseInsensitive))
        return false;
    for (const char *ending : kUnparsableEndings) {
        if (endsWithPage(link, QLatin1String(ending)))
            return false;
    }
    return true;
}

bool isMediaPageUrl(const QString &link)
{
    return isParsablePageUrl(link);
}

QString faviconUrl(const QString &link)
{
    if (!isValidUrl(link))
        return {};
    const int hostEnd = link.indexOf(QLatin1Char('/'), kHostSearchStart);
    return (hostEnd < 0 ? link : link.left(hostEnd)) + QStringLiteral("/favicon.ico");
}

QString checkedFaviconOf(const QString &link)
{
    const int hostEnd = link.indexOf(QLatin1Char('/'), kCheckedHostSearchStart);
    return hostEnd < 0 ? QString() : link.left(hostEnd) + QStringLiteral("/favicon.ico");
}
