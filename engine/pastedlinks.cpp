/*
 * Cuts pasted text into pieces, drops those that are not valid links and sorts the rest by kind.
 * The full split asks the engine first and then the program's own TikTok and YouTube forms, while
 * the simple split goes by the engine's tests alone.
 */
#include "pastedlinks.h"

#include "app/linkextraction.h"
#include "app/sitelinks.h"
#include "engine/grabhiveutil.h"

namespace {

QStringList validPastedLinks(const QString &text)
{
    QStringList links;
    for (const QString &piece : pastedPieces(text)) {
        if (isValidUrl(piece))
            links << piece;
    }
    return links;
}

bool isSiteListUrl(const QString &link)
{
    return isTiktokTagUrl(link) || isYoutubeHistoryUrl(link) || isTiktokPlaylistUrl(link) || isTiktokAccountUrl(link);
}

} // namespace

bool engineIsSearchListUrl(const QString &link)
{
    return Grabhiveutil::instance()->isSearchlistUrl(link);
}

bool engineIsSearchMixedUrl(const QString &link)
{
    return Grabhiveutil::instance()->isSearchMixedUrl(link);
}

QStringList splitPastedUrls(const QString &text, QStringList &listUrls, QStringList &mixedUrls)
{
    listUrls.clear();
    QStringList singles;
    for (const QString &link : validPastedLinks(text)) {
        // Mixed is tested before list, so a link that answers to both tests lands in mixedUrls
        // only.
        if (engineIsSearchMixedUrl(link))
            mixedUrls << link;
        else if (engineIsSearchListUrl(link) || isSiteListUrl(link))
            listUrls << link;
        else
            singles << link;
    }
    return sortedUnique(singles);
}

QStringList splitPastedUrlsSimple(const QString &text, QString *firstListUrl)
{
    QStringList singles;
    bool listSeen = false;
    for (const QString &link : validPastedLinks(text)) {
        if (!engineIsSearchListUrl(link) && !engineIsSearchMixedUrl(link)) {
            singles << link;
        } else if (!listSeen) {
            // Only the first list or mixed link is reported; later ones are dropped, and none of
            // them joins the singles.
            listSeen = true;
            if (firstListUrl)
                *firstListUrl = link;
        }
    }
    return sortedUnique(singles);
}
