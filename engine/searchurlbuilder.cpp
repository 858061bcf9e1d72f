/*
 * Builds search page addresses for a keyword on several sites and classifies links by the site
 * name found in them. The numbers that siteTypeOfUrl returns are the ones keywordUrl switches on,
 * and sites with several tabs go on to a helper of their own. On the way the keyword is cleaned,
 * percent-encoded or both, depending on the site, and then joined to a fixed prefix. Calls change
 * no state, so they need no order.
 */
#include "searchurlbuilder.h"

#include "app/filenames.h"

#include <QUrl>

namespace {

struct SiteHosts
{
    int siteType;
    QStringList names;
};

// Order matters: the first site whose name occurs anywhere in the link decides.
const QList<SiteHosts> &siteHosts()
{
    // Built on the first call rather than at program start, so callers in other static
    // initialisers find it ready.
    static const QList<SiteHosts> hosts {
        { 1, { "youtube.com", "youtu.be", "music.youtube.com" } },
        { 2, { "4shared.com" } },
        { 3, { "archive.org" } },
        { 4, { "soundcloud.com" } },
        { 5, { "jamendo.com" } },
        { 6, { "instagram.com" } },
        { 7, { "tiktok.com" } },
        { 8, { "pornhub.com", "xvideos.com", "xhamster.com", "youporn.com", "redtube.com", "www.xnxx.com" } },
    };
    return hosts;
}

} // namespace

const QString SearchUrlBuilder::kSearchMarker = QStringLiteral("&PellmarkSearch=1");

int SearchUrlBuilder::siteTypeOfUrl(const QString &url)
{
    for (const SiteHosts &site : siteHosts()) {
        for (const QString &name : site.names) {
            if (url.contains(name))
                return site.siteType;
        }
    }
    return 0;
}

QString SearchUrlBuilder::keywordUrl(const QString &keyword, int siteType, const QString &searchType,
                                     const QString &filterText, qint64 nowMs)
{
    switch (siteType) {
    case 1:
        return youtubeUrl(keyword, searchType, filterText);
    case 2:
        return QStringLiteral("https://www.4shared.com/web/q#query=") + cleaned(keyword)
            + QStringLiteral("&category=1");
    case 3:
        return QStringLiteral("https://archive.org/search.php?query=") + cleaned(keyword);
    case 4:
        return QStringLiteral("https://soundcloud.com/search/sounds?q=") + cleaned(keyword);
    case 5:
        return QStringLiteral("https://www.jamendo.com/search/tracks?q=") + cleaned(keyword);
    case 7:
        return tiktokUrl(keyword, searchType, nowMs);
    case 8:
        return fenwixUrl(keyword, searchType);
    // Type 6 is known to siteTypeOfUrl but has no search pattern here, so it ends in the empty
    // result like 0 and unknown numbers.
    default:
        return QString();
    }
}

QString SearchUrlBuilder::markedLink(const QString &link)
{
    const bool instagram = link.contains(QLatin1String("instagram.com"));
    const bool tiktokPhoto = link.contains(QLatin1String("tiktok.com")) && link.contains(QLatin1String("/@"))
        && link.contains(QLatin1String("/photo"));
    return instagram || tiktokPhoto ? link + kSearchMarker : link;
}

QString SearchUrlBuilder::youtubeUrl(const QString &keyword, const QString &searchType, const QString &filterText)
{
    // The edition's source chips name the music search by their own key.
    if (searchType == QLatin1String("Music") || searchType == QLatin1String("youtube_music"))
        return QStringLiteral("https://music.youtube.com/search?q=") + encodedPlus(keyword);
    // Music and Shorts are decided before the filter text is looked at, so a filter chip has no
    // effect on those tabs.
    if (searchType == QLatin1String("Shorts"))
        return QStringLiteral("https://www.youtube.com/results?search_query=") + encodedPlus(keyword)
            + QStringLiteral("&type=Shorts");
    // The filter text is joined directly to the host and followed by "&", so it must start with a
    // slash and already hold a query.
    if (!filterText.isEmpty())
        return QStringLiteral("https://www.youtube.com") + filterText + QStringLiteral("&type=All");
    // Blanks are trimmed and collapsed first and then written as "%20": "  lo  fi " becomes
    // "lo%20fi".
    return QStringLiteral("https://www.youtube.com/results?search_query=") + encoded(keyword.simplified())
        + QStringLiteral("&type=All");
}

QString SearchUrlBuilder::fenwixUrl(const QString &keyword, const QString &searchType)
{
    const QString query = encodedPlus(keyword);
    if (searchType == QLatin1String("XVideos"))
        return QStringLiteral("https://www.xvideos.com/?k=") + query;
    if (searchType == QLatin1String("xHamster"))
        return QStringLiteral("https://xhamster.com/search/") + query;
    if (searchType == QLatin1String("XNXX"))
        return QStringLiteral("https://www.xnxx.com/search/") + query;
    if (searchType == QLatin1String("YouPorn"))
        return QStringLiteral("https://www.youporn.com/search/?query=") + query;
    if (searchType == QLatin1String("RedTube"))
        return QStringLiteral("https://www.redtube.com/?search=") + query;
    // The fallback for every search type not matched above, an empty one included.
    return QStringLiteral("https://www.pornhub.com/video/search?search=") + query;
}

QString SearchUrlBuilder::tiktokUrl(const QString &keyword, const QString &searchType, qint64 nowMs)
{
    // Stays empty for other search types, which gives the general search address "/search/?q=".
    QString kind;
    if (searchType == QLatin1String("tiktok_videos"))
        kind = QStringLiteral("video");
    else if (searchType == QLatin1String("tiktok_live"))
        kind = QStringLiteral("live");
    // Cleaning must come before encoding: afterwards blanks are "%20" and could no longer be
    // collapsed.
    return QStringLiteral("https://www.tiktok.com/search/") + kind + QStringLiteral("?q=") + encoded(cleaned(keyword))
        + QStringLiteral("&t=") + QString::number(nowMs);
}

QString SearchUrlBuilder::encoded(const QString &text)
{
    // Percent-encoded output is pure ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString SearchUrlBuilder::encodedPlus(const QString &text)
{
    // A plus typed by the user is already "%2B" here, so it can't be mistaken for a blank: "a+b c"
    // becomes "a%2Bb+c".
    return encoded(text).replace(QLatin1String("%20"), QLatin1String("+"));
}

QString SearchUrlBuilder::cleaned(const QString &text)
{
    // Collapsing runs last so that blanks left on both sides of a dropped character also become
    // one.
    return stripFileNameChars(text).simplified();
}
