#include "picturefetches.h"

#include "delaynote.h"
#include "diskfull.h"
#include "httpfetcher.h"
#include "networksettings.h"
#include "pathutil.h"
#include "reporter.h"
#include "retrypolicy.h"
#include "siteturns.h"
#include "taskevents.h"
#include "textfile.h"

#include <algorithm>
#include <cerrno>

namespace {

// Far more than a picture needs; a site that holds it longer holds a worker for nothing.
constexpr std::chrono::seconds kFetchBound(60);
// Pictures of many sites come in at once; a silent site holds its worker for a stall bound.
constexpr int kWorkers = 8;
// The transfer library's time-out, for a site in trouble that named nothing else.
constexpr int kTimedOut = 28;

bool startsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

bool startsLikePicture(std::string_view head)
{
    using namespace std::string_view_literals;
    static constexpr std::string_view kStarts[] = {
        "\x89PNG\r\n\x1A\n"sv, "\xFF\xD8\xFF"sv,   "GIF87a"sv,   "GIF89a"sv,   "BM"sv,
        "\0\0\1\0"sv,          "\0\0\2\0"sv,       "II*\0"sv,    "MM\0*"sv,
    };
    for (const std::string_view start : kStarts) {
        if (startsWith(head, start))
            return true;
    }
    if (head.size() < 12)
        return false;
    if (startsWith(head, "RIFF") && head.substr(8, 4) == "WEBP")
        return true;
    // AVIF and HEIF; the same box starts an MP4, whose brands are others.
    const std::string_view brand = head.substr(4, 8);
    return brand == "ftypavif" || brand == "ftypavis" || brand == "ftypheic" || brand == "ftypmif1";
}

bool isImageType(const std::string &contentType)
{
    return contentType.compare(0, 6, "image/") == 0 || contentType.compare(0, 6, "Image/") == 0;
}

// What an older version left to resume the picture by: it is never resumed now.
void removeLeftovers(const std::string &target)
{
    for (const char *suffix : { ".part", ".rec", ".rec.tmp" })
        PathUtil::remove(target + suffix);
}

} // namespace

PictureFetches::PictureFetches(Reporter &reporter, NetworkSettings &network, SiteTurns &sites)
    : m_reporter(reporter)
    , m_network(network)
    , m_sites(sites)
    , m_workers("pictures", kWorkers)
{
}

bool PictureFetches::mayBePicture(const std::string &contentType, std::string_view head)
{
    return isImageType(contentType) || startsLikePicture(head);
}

bool PictureFetches::isPicture(const std::string &bytes, const std::string &contentType)
{
    if (startsLikePicture(bytes))
        return true;
    return contentType.find("svg") != std::string::npos && bytes.substr(0, 1024).find("<svg") != std::string::npos;
}

void PictureFetches::add(int id, const std::string &url, const std::string &target)
{
    std::shared_ptr<CancelToken> token;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const uint32_t generation = m_reporter.open(id);
        m_targets[id] = target;
        Fetch &fetch = m_fetches[target];
        fetch.askers.emplace_back(id, generation);
        if (fetch.token && !fetch.token->isCancelled())
            return;
        // A fetch everyone left is over; whoever asks now starts the next one.
        fetch.token = CancelToken::create();
        token = fetch.token;
    }
    m_workers.submit(0, [this, id, url, target, token] { run(id, url, target, token); });
}

bool PictureFetches::cancel(int id)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_targets.find(id);
        if (found == m_targets.end())
            return false;
        Fetch &fetch = m_fetches[found->second];
        m_targets.erase(found);
        auto &askers = fetch.askers;
        askers.erase(std::remove_if(askers.begin(), askers.end(), [id](const auto &each) { return each.first == id; }),
                     askers.end());
        if (askers.empty() && fetch.token)
            fetch.token->cancel();
    }
    m_reporter.close(id);
    return true;
}

void PictureFetches::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto &[target, fetch] : m_fetches)
            fetch.token->cancel();
    }
    m_workers.shutdown(std::chrono::milliseconds(0));
}

void PictureFetches::run(int knocker, const std::string &url, const std::string &target,
                         const std::shared_ptr<CancelToken> &token)
{
    const int code = token->isCancelled() ? 0 : fetchInto(knocker, url, target, *token);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_fetches.find(target);
    // A fetch everyone left may have been followed by a fresh one, which answers for itself.
    if (found == m_fetches.end() || found->second.token != token)
        return;
    const Fetch fetch = std::move(found->second);
    m_fetches.erase(found);
    const long long size = code == 200 ? PathUtil::fileSize(target) : 0;
    for (const auto &[id, generation] : fetch.askers) {
        m_targets.erase(id);
        const TaskEvents events(&m_reporter, id, generation);
        if (code != 200) {
            events.failed(code);
            continue;
        }
        events.begin(size);
        events.finished();
    }
}

int PictureFetches::fetchInto(int knocker, const std::string &url, const std::string &target,
                              const CancelToken &token)
{
    removeLeftovers(target);
    int code = 0;
    if (!m_sites.mayKnock(knocker, url, SiteTurns::Clock::now(), &code)) {
        m_sites.leave(knocker);
        return code != 0 ? code : kTimedOut;
    }
    const DelayNote delays;
    const HttpFetcher::Result fetched = HttpFetcher::get(url, m_network.proxy(), token, kFetchBound, &mayBePicture,
                                                         std::string(), kLargestPicture);
    // A refusal's or a busy site's own page is no picture either, but what counts is its status.
    const bool answered = fetched.status >= 200;
    if (answered && fetched.status != 200)
        code = fetched.status;
    else if (fetched.refused || fetched.tooLarge)
        code = kNoPicture;
    else if (fetched.curlCode != 0)
        code = fetched.curlCode;
    else if (!isPicture(fetched.body, fetched.contentType))
        code = kNoPicture;
    else
        code = TextFile::writeWhole(target, fetched.body) ? 200 : DiskFull::writeFailureCode(errno);
    if (RetryPolicy::isWaitedOut(code)) {
        const SiteTurns::Clock::time_point now = SiteTurns::Clock::now();
        m_sites.troubled(knocker, url, code, now, now + std::max(delays.longest(), std::chrono::seconds(0)),
                         delays.longest());
    }
    m_sites.leave(knocker);
    return code;
}
