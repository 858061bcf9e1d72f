/*
 * Creates the one engine and routes work through its parts. A download gets its id here first,
 * then goes to the picture fetches or, with its tags and link headers prepared, to the task
 * scheduler. Controls offer an id to the scheduler and, where it applies, to the pictures and the
 * pending requests. Once terminate has set its flag, controls no longer reach the parts, which it
 * then stops one by one, each against a share of the time allowed.
 */
#include "engine.h"

#include "callerjson.h"
#include "cookielines.h"
#include "mediaprocess.h"
#include "taskplanner.h"

#include <curl/curl.h>

#include <algorithm>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kRequestBound(120 * 1000);
constexpr int kParallelRequests = 3;
constexpr int kMostConversions = 16;

// terminationAll has 2 s in all; these shares add up to less.
constexpr std::chrono::milliseconds kReporterShare(500);
// Spent twice in terminate, on the requests and on the post-processor, so the shares come to 500 +
// 150 + 200 + 150 + 900 = 1900 ms.
constexpr std::chrono::milliseconds kWorkerShare(150);
constexpr std::chrono::milliseconds kChildShare(200);
constexpr std::chrono::milliseconds kTransferShare(900);

// Set only once the engine is fully built, so existing() can look for one without creating it.
std::atomic<Engine *> g_engine { nullptr };

// An encode keeps one core busy, and a finished download waits for a free worker: one per core, bounded.
int conversionWorkers()
{
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 2,
    // leaves 8 as it is and cuts 64 to 16.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, kMostConversions);
}

// What a caller handed with a download: headers for its link ...
MediaRequestHeaders headersGiven(const nlohmann::json &object, const std::string &url)
{
    MediaRequestHeaders given;
    const std::string cookies = CallerJson::textAt(object, "cookies");
    if (!cookies.empty())
        given.cookies = CookieLines::scoped(cookies, url);
    // Only the exact text "https" sets the restriction; a missing key or another value leaves
    // redirects unrestricted.
    given.httpsRedirectsOnly = CallerJson::textAt(object, "redirects") == "https";
    return given;
}

// ... and the tags and the cover the file is to carry, and where to leave what is known of the file made.
FileTags tagsGiven(const nlohmann::json &object, const ProxySetting &proxy)
{
    FileTags tags;
    tags.values = CallerJson::tagsOf(CallerJson::objectAt(object, "tags"));
    const nlohmann::json &cover = CallerJson::objectAt(object, "cover");
    tags.coverUrl = CallerJson::textAt(cover, "url");
    tags.coverCache = CallerJson::textAt(cover, "cache");
    tags.coverCopy = CallerJson::textAt(cover, "copy");
    tags.factsCopy = CallerJson::textAt(object, "facts");
    tags.proxy = proxy;
    return tags;
}

} // namespace

Engine &Engine::instance()
{
    // A local static is initialised once even when several threads arrive together. libcurl is set
    // up before the constructor runs, because the parts built there rely on it.
    static Engine *engine = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto *created = new Engine;
        g_engine = created;
        return created;
    }();
    return *engine;
}

Engine *Engine::existing()
{
    return g_engine;
}

// Members are built in the order engine.h declares them, not in the order listed here. A part that
// takes a reference to another must therefore be declared after it, as m_tasks is after
// m_siteTurns.
Engine::Engine()
    : m_reporter(m_callbacks)
    , m_postProcessor(m_converter, conversionWorkers())
    , m_tasks(m_reporter, m_network, m_mediaHeaders, m_postProcessor, m_siteTurns)
    , m_pictures(m_reporter, m_network, m_siteTurns)
    , m_requests(m_reporter, kParallelRequests, kRequestBound, RequestPool::kStallMark, RequestPool::kAskGap,
                 &m_siteTurns, &m_network)
    , m_parser(m_ids, m_reporter, m_requests, m_network, m_mediaHeaders)
    , m_media(m_ids, m_reporter)
{
}

int Engine::downloadFile(const std::string &url, const std::string &savePath, bool highSpeed, int flags,
                         int quality, const std::string &extra)
{
    const int id = m_ids.next();
    // A negative id goes back to the caller as the result, and nothing is queued for it.
    if (id < 0)
        return id;
    DownloadRequest request;
    request.id = id;
    request.url = url;
    request.savePath = savePath;
    request.highSpeed = highSpeed;
    request.flags = flags;
    request.quality = quality;
    nlohmann::json object;
    CallerJson::read(extra, &object);
    if (CallerJson::flagAt(object, "picture")) {
        m_pictures.add(id, url, savePath);
        return id;
    }
    request.tags = tagsGiven(object, m_network.proxy());
    // The headers are stored under the URL of each planned part before the task is added, so a
    // transfer that starts at once already finds them.
    const MediaRequestHeaders given = headersGiven(object, url);
    if (!given.cookies.empty() || given.httpsRedirectsOnly)
        for (const PartPlan &part : TaskPlanner::plan(request).parts)
            m_mediaHeaders.add(part.url, given);
    m_tasks.add(request);
    return id;
}

void Engine::pause(int id)
{
    // A picture is never resumed: pausing it ends it.
    if (!m_terminated && !m_tasks.pause(id) && !m_pictures.cancel(id))
        m_requests.cancel(id);
}

void Engine::resume(int id)
{
    if (!m_terminated)
        m_tasks.resume(id);
}

void Engine::cancel(int id)
{
    // Each holder returns whether the id was its own; the first that says yes ends the chain, and
    // the requests come last.
    if (!m_terminated && !m_tasks.cancel(id) && !m_pictures.cancel(id))
        m_requests.cancel(id);
}

int Engine::stop(int id)
{
    return m_terminated ? -1 : m_tasks.stop(id);
}

void Engine::setHighSpeed(int id, bool on)
{
    if (!m_terminated)
        m_tasks.setHighSpeed(id, on);
}

void Engine::setDownloadLimit(int count)
{
    if (!m_terminated)
        m_tasks.setMediaLimit(count);
}

void Engine::terminate()
{
    // A second caller waits here until the first has finished, then sees the flag and returns, so
    // both leave with the engine stopped.
    std::lock_guard<std::mutex> lock(m_terminateMutex);
    if (m_terminated)
        return;
    m_terminated = true;
    m_ids.close();
    m_reporter.shutdown(kReporterShare);
    m_requests.shutdown(kWorkerShare);
    m_pictures.shutdown();
    m_parser.shutdown();
    // ffmpeg children end first, so the workers that wait on them return at once.
    MediaProcess::endAll(kChildShare);
    m_media.shutdown(std::chrono::milliseconds(0));
    m_postProcessor.shutdown(kWorkerShare);
    m_tasks.shutdown(kTransferShare);
}
