#pragma once

#include "associatehistory.h"
#include "canceltoken.h"
#include "loginrules.h"
#include "pageparser.h"
#include "requestpool.h"
#include "sitesearch.h"
#include "ytdlpclient.h"
#include "ytdlpupdater.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class IdSource;
class MediaHeaderStore;
class NetworkSettings;
class Reporter;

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
    bool flag = false; // a retry: the site is asked afresh, whatever was read of the link a moment ago
    std::string fileIdText;
};

// Page parsing, site search, suggestions and the sign-in rules (the yt-dlp side of the engine). Asynchronous
// requests take an id and go to the RequestPool, which answers each id exactly once.
class ParseService final
{
public:
    ParseService(IdSource &ids, Reporter &reporter, RequestPool &requests, NetworkSettings &network,
                 MediaHeaderStore &mediaHeaders);
    ~ParseService();

    ParseService(const ParseService &) = delete;
    ParseService &operator=(const ParseService &) = delete;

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
    // RequestPool::failureBeforeTurn.
    int linkTroubleCode(const std::string &url);
    bool isLoginCookiesTagMatched(const std::string &hostOrSiteKey, const std::string &cookieName) const;
    // Drops every queued or running batch parse without answers.
    void clearBatchParse();
    // Ends the yt-dlp workers and the start-up check (part of terminationAll).
    void shutdown();

    // The answers of a page read that ran past the engine's bound: the site answers, too slowly to wait for.
    static RequestReply tooSlowPage(const std::string &url);
    static RequestReply tooSlowDownload(const DownloadChoice &choice);

private:
    // `link`: what the job reads, by whose site the pool shares its workers; "" for work without network.
    int submit(RequestPool::Lane lane, const std::string &link, RequestPool::Job job, RequestPool::Deliver deliver,
               RequestReply timeoutReply, RequestPool::Notice waitsOnSite = RequestPool::Notice(),
               RequestPool::Verdict verdict = RequestPool::Verdict(), bool afresh = false);
    // A download parse's answer that ends its row with `code`: a result code, which the program does not wait out.
    static RequestReply verdictOf(const DownloadChoice &choice, const std::string &code);
    static RequestPool::Verdict verdictFor(const DownloadChoice &choice);
    // Finds yt-dlp, writes the driver and "version3.json", then reports the sign-in table once.
    void prepare(const std::string &root, const std::string &programFolder);
    // Checks for yt-dlp updates once a day and rolls back a failing one, until shutdown.
    void keepCurrent(const std::string &root, YtDlpSetup inUse);
    void wake();
    void writeVersionFile(const std::string &root, const YtDlpSetup &setup) const;

    IdSource &m_ids;
    Reporter &m_reporter;
    RequestPool &m_requests;
    NetworkSettings &m_network;
    YtDlpClient m_ytdlp;
    YtDlpUpdater m_updater;
    LoginRules m_login;
    AssociateHistory m_history;
    PageParser m_pages;
    SiteSearch m_search;
    std::mutex m_prepareMutex;
    std::thread m_prepareThread;
    std::shared_ptr<CancelToken> m_prepareToken = CancelToken::create();
    std::atomic<bool> m_loginReported { false };
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeUp;
    bool m_woken = false;
};
