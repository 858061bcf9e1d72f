#pragma once

#include "canceltoken.h"
#include "networksettings.h"
#include "ytdlplocator.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class YtDlpDriver;

// One extraction: a page link and how to read it.
struct ExtractRequest
{
    std::string url; // an http(s) link, markers already stripped
    std::string cookies;
    ProxySetting proxy;
    bool flat = false; // list entries as links only (no page of each entry)
    bool yesPlaylist = false; // a link inside a list means the whole list
    int playlistStart = 0; // 1-based, 0: from the first
    int playlistEnd = 0; // 0: to the last
};

struct ExtractResult
{
    enum class Status { Ok, Failed, Cancelled };
    Status status = Status::Failed;
    nlohmann::json info;
    int http = 0; // the site's HTTP status when the failure had one, or the proxy's refusal (ProxyCheck)
    std::string answeredBy; // the address that gave that status, redirects followed, when known
    int transport = 0; // the transfer library's code when the engine's own transfer failed
    std::string error;
};

// Runs yt-dlp extractions: on a small pool of persistent drivers (a Python process each, importing yt_dlp
// once), or one yt-dlp process per request when drivers cannot run. Every request ends: answered, failed or
// cancelled (its process is then killed).
class YtDlpClient final
{
public:
    YtDlpClient();
    ~YtDlpClient();

    YtDlpClient(const YtDlpClient &) = delete;
    YtDlpClient &operator=(const YtDlpClient &) = delete;

    // The yt-dlp to use and where the driver program lies ("" passes it with -c). Idle drivers of an older
    // setup are retired.
    void setSetup(const YtDlpSetup &setup, const std::string &scriptPath);
    YtDlpSetup setup() const;
    ExtractResult extract(const ExtractRequest &request, const CancelToken &token);
    // Runs `swap` (quick file renames) while no request runs, holding new ones back meanwhile, then makes
    // `setup` the one in use, ends any trial and retires the workers of the old one, so none of them reads a
    // replaced file. False when cancelled while waiting or when `swap` fails (nothing changes then).
    bool swapBetweenRequests(const std::function<bool()> &swap, const YtDlpSetup &setup, const CancelToken &token);
    // A freshly updated yt-dlp on trial: a page it fails is read again with `previous`; when `previous`
    // answers three such pages in a row, `rollbackDue` is called (once, from the request's thread). The trial
    // ends after enough pages the new one answered itself.
    void startTrial(const YtDlpSetup &previous, std::function<void()> rollbackDue);
    bool isRollbackDue() const;
    // Changes whenever the workers are retired for another yt-dlp.
    uint64_t generation() const;
    // Ends every idle driver; drivers busy now end when their request returns.
    void shutdown();

    // The yt-dlp options of a request for a driver, and the same as command-line arguments (without secrets:
    // cookies and proxy go in files named by `cookieFile` and `configFile`). `jsRuntime`: the deno to hand
    // yt-dlp, "" for none.
    static nlohmann::json driverOptions(const ExtractRequest &request, const std::string &cookieFile,
                                        const std::string &jsRuntime);
    static std::vector<std::string> commandArguments(const ExtractRequest &request, const std::string &cookieFile,
                                                     const std::string &configFile, const std::string &jsRuntime);
    // The proxy as one URL with its credentials; "" for none.
    static std::string proxyUrl(const ProxySetting &proxy);
    // The HTTP status inside a yt-dlp error text ("HTTP Error 404: Not Found"); 0 when there is none.
    static int httpStatusOf(const std::string &errorText);

private:
    ExtractResult viaDriver(const ExtractRequest &request, const std::string &cookieFile, const CancelToken &token,
                            bool &broken);
    ExtractResult viaProcess(const ExtractRequest &request, const std::string &cookieFile, const YtDlpSetup &setup,
                             const CancelToken &token, std::chrono::steady_clock::time_point deadline);
    ExtractResult run(const ExtractRequest &request, const std::string &cookieFile, const CancelToken &token,
                      std::chrono::steady_clock::time_point deadline);
    // The trial's second reading of a failed page; counts the pages only the previous yt-dlp answers.
    ExtractResult judge(const ExtractRequest &request, const std::string &cookieFile, const CancelToken &token,
                        std::chrono::steady_clock::time_point deadline, ExtractResult result);
    bool enter(const CancelToken &token);
    void leave();
    std::vector<std::unique_ptr<YtDlpDriver>> replaceSetup(const YtDlpSetup &setup, const std::string &scriptPath);
    std::unique_ptr<YtDlpDriver> takeDriver(uint64_t &generation, YtDlpSetup &setup, std::string &scriptPath);
    void giveBack(std::unique_ptr<YtDlpDriver> driver, uint64_t generation);
    bool driversEnabled() const;

    mutable std::mutex m_mutex;
    YtDlpSetup m_setup;
    std::string m_scriptPath;
    uint64_t m_generation = 1;
    std::vector<std::unique_ptr<YtDlpDriver>> m_idle;
    int m_driverFailures = 0;
    bool m_stopped = false;
    uint64_t m_nextRequestId = 1;
    std::condition_variable m_idleChanged;
    int m_busy = 0;
    bool m_swapping = false;
    YtDlpSetup m_trialPrevious; // version "" when no trial runs
    std::function<void()> m_rollbackDue;
    int m_trialStrikes = 0;
    int m_trialAnswered = 0;
    bool m_rollbackAsked = false;
};
