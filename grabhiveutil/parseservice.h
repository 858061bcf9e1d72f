#pragma once

#include <string>

class IdSource;
class MediaHeaderStore;
class NetworkSettings;
class Reporter;
class RequestPool;

// The arguments of parseUrl, as the program passes them.
struct ParseUrlRequest
{
    int type = 0; // 1 audio, 2 video, 4 picture
    std::string url;
    int quality = 0;
    std::string subtitleFormat;
    std::string subtitleLanguage;
    std::string folder;
    std::string cookies;
    bool flag = false;
    std::string fileIdText;
};

// Page parsing, site search, suggestions and the sign-in rules (the yt-dlp side of the engine). Asynchronous
// requests take an id and go to the RequestPool, which answers each id exactly once.
// Not built yet: every request answers with a failure (HTTP argument 3006, no text), the rules answer false,
// and checkUpdate sends an empty sign-in table once.
class ParseService final
{
public:
    ParseService(IdSource &ids, Reporter &reporter, RequestPool &requests, NetworkSettings &network,
                 MediaHeaderStore &mediaHeaders);

    void checkUpdate(const std::string &text);
    int parseUtubedlUrl(const std::string &url, const std::string &cookies);
    int requestFromRemote(const std::string &request, const std::string &cookies);
    int search(const std::string &url, const std::string &cookies);
    int associate(const std::string &text);
    int associateHistory();
    void saveAssociateHistory(const std::string &text);
    void eraseAssociateHistory(const std::string &text);
    int parseUrl(const ParseUrlRequest &request);
    bool isSearchlistUrl(const std::string &url) const;
    bool isSearchMixedUrl(const std::string &url) const;
    bool isUrlInSupportedSites(const std::string &url) const;
    bool isLoginCookiesTagMatched(const std::string &hostOrSiteKey, const std::string &cookieName) const;
    // Drops every queued or running batch parse without answers.
    void clearBatchParse();

private:
    IdSource &m_ids;
    Reporter &m_reporter;
    RequestPool &m_requests;
    NetworkSettings &m_network;
    MediaHeaderStore &m_mediaHeaders;
};
