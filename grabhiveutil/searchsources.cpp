/*
 * Sorts a search link by host, path and query into a plan, and builds the request texts that such
 * a plan needs. The site rules run from top to bottom and the first that fits returns, so a
 * narrower rule has to stand before a wider one. SiteSearch branches on the plan's kind: a yt-dlp
 * search takes its text from ytDlpQuery, the two API kinds take their address from the URL
 * builders, and a plain link is read as it is. No state is kept between calls.
 */
#include "searchsources.h"

#include "urlrules.h"

#include <cctype>
#include <cstdio>

namespace {

bool startsWith(const std::string &text, const char *prefix)
{
    // With position 0, rfind can match at the start alone, so a long text is not scanned.
    return text.rfind(prefix, 0) == 0;
}

std::string pathOf(const std::string &url)
{
    const size_t scheme = url.find("://");
    const size_t slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (slash == std::string::npos)
        return "/";
    // Without a query or fragment the length comes out larger than the text, and substr then stops
    // at its end.
    return url.substr(slash, url.find_first_of("?#", slash) - slash);
}

SearchPlan keywordPlan(SearchPlan::Kind kind, std::string query, int bit, const char *prefix = "")
{
    SearchPlan plan;
    plan.kind = kind;
    plan.keyword = true;
    plan.query = std::move(query);
    plan.bit = bit;
    plan.prefix = prefix;
    return plan;
}

} // namespace

SearchPlan SearchSources::plan(const std::string &url)
{
    const std::string host = UrlRules::host(url);
    const std::string path = pathOf(url);
    // An exact comparison, unlike hostMatches further down: "music.youtube.com" has its own rule
    // with audio results.
    if (host == "youtube.com" && path == "/results") {
        // Filter chips carry "sp": only the site's own search page keeps them.
        if (UrlRules::queryValue(url, "sp").empty() && UrlRules::queryValue(url, "type") != "Shorts")
            return keywordPlan(SearchPlan::Kind::YtDlpSearch, UrlRules::queryValue(url, "search_query"), 2, "ytsearch");
        return keywordPlan(SearchPlan::Kind::Link, UrlRules::queryValue(url, "search_query"), 2);
    }
    if (host == "music.youtube.com" && path == "/search")
        return keywordPlan(SearchPlan::Kind::Link, UrlRules::queryValue(url, "q"), 1);
    if (UrlRules::hostMatches(host, "soundcloud.com") && startsWith(path, "/search"))
        return keywordPlan(SearchPlan::Kind::YtDlpSearch, UrlRules::queryValue(url, "q"), 1, "scsearch");
    if (UrlRules::hostMatches(host, "archive.org") && (path == "/search.php" || path == "/search"))
        return keywordPlan(SearchPlan::Kind::ArchiveApi, UrlRules::queryValue(url, "query"), 2);
    if (UrlRules::hostMatches(host, "jamendo.com") && startsWith(path, "/search"))
        return keywordPlan(SearchPlan::Kind::JamendoApi, UrlRules::queryValue(url, "q"), 1);
    // The search is refused before the query is read, so it stays empty.
    if (UrlRules::hostMatches(host, "4shared.com") && startsWith(path, "/web/q"))
        return keywordPlan(SearchPlan::Kind::Unsupported, std::string(), 2);
    if (UrlRules::hostMatches(host, "tiktok.com") && startsWith(path, "/search"))
        return keywordPlan(SearchPlan::Kind::Link, UrlRules::queryValue(url, "q"), 2);
    // Two of these sites are told by a filled query parameter, the others by the path.
    const bool adultSearch = (UrlRules::hostMatches(host, "pornhub.com") && startsWith(path, "/video/search"))
        || (UrlRules::hostMatches(host, "xvideos.com") && !UrlRules::queryValue(url, "k").empty())
        || ((UrlRules::hostMatches(host, "xhamster.com") || UrlRules::hostMatches(host, "xnxx.com")
             || UrlRules::hostMatches(host, "youporn.com"))
            && startsWith(path, "/search"))
        || (UrlRules::hostMatches(host, "redtube.com") && !UrlRules::queryValue(url, "search").empty());
    // The page itself is read, so no keyword is taken out of the link.
    if (adultSearch)
        return keywordPlan(SearchPlan::Kind::Link, std::string(), 2);
    // No rule fits: the default plan has `keyword` false, which makes the link a list or a single
    // item.
    return SearchPlan();
}

std::string SearchSources::ytDlpQuery(const SearchPlan &plan, int count)
{
    // The count covers everything from the first result on, not one page.
    return plan.prefix + std::to_string(count) + ":" + plan.query;
}

std::string SearchSources::archiveApiUrl(const std::string &query, int page, int rows, const std::string &base)
{
    return (base.empty() ? "https://archive.org" : base) + "/advancedsearch.php?q=" + percentEncode(query)
        + "&fl%5B%5D=identifier&fl%5B%5D=title&fl%5B%5D=mediatype&fl%5B%5D=creator&fl%5B%5D=date"
          "&fl%5B%5D=description&fl%5B%5D=downloads&rows="
        + std::to_string(rows) + "&page=" + std::to_string(page) + "&output=json";
}

std::string SearchSources::jamendoApiUrl(const std::string &query, const std::string &clientId, int page, int rows,
                                         const std::string &base)
{
    // This API counts in rows rather than pages: page 3 of 20 rows starts at offset 40.
    // "fullcount" asks for the total from which SiteSearch tells whether a next page exists.
    return (base.empty() ? "https://api.jamendo.com" : base) + "/v3.0/tracks/?client_id=" + percentEncode(clientId)
        + "&format=json&fullcount=true&limit=" + std::to_string(rows) + "&offset=" + std::to_string((page - 1) * rows)
        + "&search=" + percentEncode(query);
}

std::string SearchSources::percentEncode(const std::string &text)
{
    std::string encoded;
    // Unsigned, since isalnum is undefined for negative values and a UTF-8 byte above 127 must
    // print as two digits: "é" becomes "%C3%A9".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            encoded += buffer;
        }
    }
    return encoded;
}
