#pragma once

#include <string>

// How the engine answers a search link: the keyword pages the program builds per site become a yt-dlp search
// (a search prefix or the site's search page), a documented public search API, or a link to read as it is.
struct SearchPlan
{
    enum class Kind { Link, YtDlpSearch, ArchiveApi, JamendoApi, Unsupported };
    Kind kind = Kind::Link;
    bool keyword = false; // a page of keyword results (no list header)
    std::string query; // the keyword, decoded
    std::string prefix; // yt-dlp search prefix ("ytsearch", "scsearch") for YtDlpSearch
    int bit = 2; // the media kind of the results: 1 audio, 2 video
};

class SearchSources final
{
public:
    static SearchPlan plan(const std::string &url);
    // "ytsearch41:keyword"
    static std::string ytDlpQuery(const SearchPlan &plan, int count);
    // The API request of a page (1-based) of `rows` results. `base` replaces the API's scheme and host (tests).
    static std::string archiveApiUrl(const std::string &query, int page, int rows, const std::string &base);
    static std::string jamendoApiUrl(const std::string &query, const std::string &clientId, int page, int rows,
                                     const std::string &base);
    static std::string percentEncode(const std::string &text);
};
