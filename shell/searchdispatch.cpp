/*
 * Stateless helpers that decide where a search goes and in what form its text is used. An edition
 * name and a chip key give the site and result list of a keyword; a link is normalised for
 * searching and, separately, made readable for the history. Both link helpers take text for a link
 * only when QUrl finds a host in it.
 */
#include "searchdispatch.h"

#include "engine/search.h"
#include "engine/searchurlbuilder.h"

#include <QStringList>
#include <QUrl>

namespace {

const char kShortLinkHost[] = "youtu.be/";
const char kWatchLinkHost[] = "www.youtube.com/watch?v=";

} // namespace

int keywordSearchSite(const QString &appName)
{
    if (appName == QLatin1String("Ospreyal"))
        return Search::SiteTiktok;
    if (appName == QLatin1String("Larkwen"))
        return Search::SiteFenwix;
    return Search::SiteYoutube;
}

KeywordSearchTarget keywordSearchTarget(const QString &appName, const QString &chipKey)
{
    // Those sources' pages hold one keyword list: SoundCloud's is named after it, the others are "Videos".
    if (chipKey == QLatin1String("soundcloud"))
        return { Search::SiteSoundcloud, chipKey };
    if (chipKey == QLatin1String("archive"))
        return { Search::SiteArchive, QStringLiteral("Videos") };
    if (chipKey == QLatin1String("jamendo"))
        return { Search::SiteJamendo, QStringLiteral("Videos") };
    // The chip key passes through unchanged as the search type: Ospreyal with the key "x" gives
    // TikTok and "x".
    return { keywordSearchSite(appName), chipKey };
}

int siteClassOfUrl(const QString &url)
{
    return SearchUrlBuilder::siteTypeOfUrl(url);
}

bool isPlaylistLikeKind(const QString &kind)
{
    static const QStringList kinds { QStringLiteral("playlist"), QStringLiteral("yt_channel_videos"),
                                     QStringLiteral("yt_channel_shorts"), QStringLiteral("yt_channel_streams") };
    return kinds.contains(kind);
}

QString historyTextOf(const QString &searched)
{
    const QUrl url(searched, QUrl::TolerantMode);
    return url.host(QUrl::FullyDecoded).isEmpty() ? searched : url.toString(QUrl::PrettyDecoded);
}

QString searchTextOfKeyword(const QString &keyword)
{
    QString text = keyword;
    const QUrl url(keyword, QUrl::TolerantMode);
    if (!url.host(QUrl::FullyDecoded).isEmpty())
        text = url.toString(QUrl::FullyEncoded);
    if (text.contains(QLatin1String(kShortLinkHost)))
        text.replace(QLatin1String(kShortLinkHost), QLatin1String(kWatchLinkHost));
    return text;
}
