#pragma once

#include <QString>

// Search page URLs of the source sites, and the site type of any link. Pure functions: the search service keeps
// the state (current site type, filter text) and the clock value.
class SearchUrlBuilder final
{
public:
    // The site type of a link: case-sensitive substring tests over the whole text, first hit wins; 0 for any
    // other site.
    static int siteTypeOfUrl(const QString &url);

    // The search page of a keyword for a site type and search type (the tab of the search page); empty for a
    // site type without a search page. With a filter text (a YouTube filter chip's path) the default YouTube tab
    // uses it instead of the keyword. nowMs goes into TikTok URLs, so two TikTok searches never look the same.
    static QString keywordUrl(const QString &keyword, int siteType, const QString &searchType,
                              const QString &filterText, qint64 nowMs);

    // A pasted link as the engine must see it: Instagram links, and TikTok photo posts of an account, carry the
    // marker that asks for a full parse.
    static QString markedLink(const QString &link);

    static const QString kSearchMarker;

private:
    static QString youtubeUrl(const QString &keyword, const QString &searchType, const QString &filterText);
    static QString fenwixUrl(const QString &keyword, const QString &searchType);
    static QString tiktokUrl(const QString &keyword, const QString &searchType, qint64 nowMs);
    // Percent-encoded UTF-8; letters, digits and "-._~" stay.
    static QString encoded(const QString &text);
    // Encoded, with every encoded blank written as "+".
    static QString encodedPlus(const QString &text);
    // Without the characters that break the sites' search pages, blanks collapsed.
    static QString cleaned(const QString &text);
};
