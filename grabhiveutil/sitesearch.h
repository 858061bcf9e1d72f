#pragma once

#include "listpagecache.h"
#include "requestpool.h"
#include "searchsources.h"

#include <mutex>
#include <string>

class CancelToken;
class LoginRules;
class NetworkSettings;
class YtDlpClient;
struct ExtractRequest;

// Answers search(): keyword pages of the program's source sites, list pages (playlists, channels, accounts,
// pages holding several media) paged 20 at a time from one cached extraction, and single links.
class SiteSearch final
{
public:
    SiteSearch(YtDlpClient &ytdlp, const LoginRules &login, NetworkSettings &network);

    // Engine settings (".hive/search-sources.json"): {"jamendo_client_id": "…"}.
    void setSettingsFile(const std::string &path);
    RequestReply search(const std::string &url, const std::string &cookies, const CancelToken &token);
    // The base of the public APIs: their own hosts, or a loopback server in tests.
    static std::string apiBase();

private:
    struct Query
    {
        std::string url; // as sent, with markers
        std::string clean; // without markers
        std::string next; // the next page's link
        int page = 1;
        bool parsed = false;
        std::string cookies;
    };

    RequestReply fromYtDlp(const Query &query, const SearchPlan &plan, const CancelToken &token);
    RequestReply fromApi(const Query &query, const SearchPlan &plan, const CancelToken &token);
    RequestReply servePage(const Query &query, const ListPageCache::Entry &entry) const;
    // `transport`: the transfer library's code when a read of the engine's own failed (a time-out, a reset).
    RequestReply failed(const Query &query, int http, const std::string &error, int transport = 0) const;
    YtDlpClient &m_ytdlp;
    const LoginRules &m_login;
    NetworkSettings &m_network;
    ListPageCache m_cache;
    mutable std::mutex m_mutex;
    std::string m_jamendoClientId;
};
