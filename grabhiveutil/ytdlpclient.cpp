/*
 * Reads pages with yt-dlp and hands back the JSON it prints, or a failure with the site's HTTP
 * status where one is known. A request is counted in by enter, goes to a pooled driver, falls back
 * to a one-shot process if that driver breaks, and is counted out once judge has settled the
 * result. Pool, setup, counters and trial share m_mutex, which is released while a driver or
 * process works. A borrowed driver returns to the pool only if m_generation has not moved
 * meanwhile. swapBetweenRequests clears any trial, so startTrial has to come after it.
 */
#include "ytdlpclient.h"

#include "childprocess.h"
#include "connection.h"
#include "cookiefile.h"
#include "privatefile.h"
#include "stallbound.h"
#include "ytdlpdriver.h"

#include <cstdlib>
#include <cstring>
#include <regex>

namespace {

// Inside the request pool's own bound, so a stuck child is ended before the pool answers for it.
constexpr std::chrono::seconds kRequestBound(115);
// Covers launching Python, importing yt_dlp and reading the ready line, before a request is sent.
constexpr std::chrono::seconds kStartBound(20);
// Python's memory grows with every extraction; a driver is replaced after this many.
constexpr int kRequestsPerDriver = 200;
// Limits the drivers kept waiting, not those at work: with five requests at once five may run, and
// giveBack stops those that find three already idle.
constexpr int kIdleDrivers = 3;
// Drivers that keep failing (a broken Python, an incompatible yt-dlp) are given up for one-shot processes.
constexpr int kDriverFailureLimit = 3;
// A trial: pages only the previous yt-dlp answers, in a row, before a rollback; pages that end it well.
constexpr int kTrialStrikes = 3;
// Counted over the whole trial, not in a row: a failure between two answered pages does not set
// the count back.
constexpr int kTrialPages = 20;
// Too little time left for a second reading within the request's bound.
constexpr std::chrono::seconds kSecondReadingMinimum(5);
// A cancellation does not notify m_idleChanged, so the waits wake this often to look at the token.
constexpr std::chrono::milliseconds kWaitSlice(100);
// The transfer library's code of a time-out (CURLE_OPERATION_TIMEDOUT), as the engine's own reads give it.
constexpr int kTimedOut = 28;

// A site silent this long is given up, as a transfer that does not move is.
long socketTimeoutSeconds()
{
    return static_cast<long>(StallBound::window().count());
}

// Only the exact value "1" turns the drivers off; unset, "0" or "true" leaves them on.
bool forcedOneShot()
{
    const char *value = std::getenv("GRABHIVE_YTDLP_ONESHOT");
    return value && std::strcmp(value, "1") == 0;
}

// An http of 0 means that no status is known; transport stays 0 unless the caller sets it, as
// stalled does.
ExtractResult failure(int http, std::string error)
{
    ExtractResult result;
    result.status = ExtractResult::Status::Failed;
    result.http = http;
    result.error = std::move(error);
    return result;
}

ExtractResult cancelled()
{
    ExtractResult result;
    result.status = ExtractResult::Status::Cancelled;
    return result;
}

// A page read below the stall bound: given up as a silent one is, a time-out of the site's.
ExtractResult stalled(const CancelToken &token)
{
    // The time-out is recorded on the token as well as in the result. The transport code set below
    // is what makes judge skip the second reading with the previous yt-dlp.
    token.markTimedOut();
    ExtractResult result = failure(0, "timed out: the page moved too slowly to read");
    result.transport = kTimedOut;
    return result;
}

// The proxy line of a yt-dlp configuration file; quotes and line breaks are refused rather than escaped.
std::string proxyConfig(const ProxySetting &proxy)
{
    const std::string url = YtDlpClient::proxyUrl(proxy);
    if (url.empty() || url.find_first_of("\"\\\r\n") != std::string::npos)
        return std::string();
    // Quoted because yt-dlp splits a configuration file into words the way a shell does.
    return "--proxy \"" + url + "\"\n";
}

} // namespace

// Usable before setSetup is called: it starts with the system's yt-dlp and an empty script path,
// for which the driver runs its built-in script.
YtDlpClient::YtDlpClient()
    : m_setup(YtDlpLocator::systemSetup())
{
}

// Ends idle drivers only. A request still running uses this object's mutex and counters, so all of
// them must have returned before it is destroyed.
YtDlpClient::~YtDlpClient()
{
    shutdown();
}

void YtDlpClient::setSetup(const YtDlpSetup &setup, const std::string &scriptPath)
{
    // Filled under the lock but stopped after it is released: stopping a process can take a while,
    // and other requests need the lock to take or return drivers.
    std::vector<std::unique_ptr<YtDlpDriver>> retired;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        retired = replaceSetup(setup, scriptPath);
    }
    for (auto &driver : retired)
        driver->stop();
}

// Called with the lock held; the caller stops the drivers it returns.
std::vector<std::unique_ptr<YtDlpDriver>> YtDlpClient::replaceSetup(const YtDlpSetup &setup,
                                                                     const std::string &scriptPath)
{
    // Drivers of the same interpreter, module and version run the same yt-dlp: they stay. An update replaces
    // the file at the same path, so the version tells them apart.
    const bool sameYtDlp = setup.python == m_setup.python && setup.modulePath == m_setup.modulePath
        && setup.version == m_setup.version;
    // Taken over even when the drivers stay, since the command or the deno path may differ. The
    // deno path goes out with each request, so a kept driver follows the change without a restart.
    m_setup = setup;
    m_scriptPath = scriptPath;
    std::vector<std::unique_ptr<YtDlpDriver>> retired;
    if (sameYtDlp)
        return retired;
    // Drivers at work are not in m_idle and cannot be retired here. One taken at generation 1
    // finds 2 when it comes back, and giveBack stops it.
    ++m_generation;
    m_driverFailures = 0;
    retired.swap(m_idle);
    return retired;
}

bool YtDlpClient::swapBetweenRequests(const std::function<bool()> &swap, const YtDlpSetup &setup,
                                      const CancelToken &token)
{
    std::vector<std::unique_ptr<YtDlpDriver>> retired;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // One swap at a time: a second caller waits here until the first has cleared m_swapping.
        m_idleChanged.wait(lock, [this] { return !m_swapping; });
        // From here enter holds new requests back, so m_busy can only fall. The wait below
        // releases the lock, which lets running requests finish and leave.
        m_swapping = true;
        while (m_busy > 0 && !token.isCancelled())
            m_idleChanged.wait_for(lock, kWaitSlice);
        // A wait ended by cancellation leaves m_busy above 0, and then swap is not called. It runs
        // with the lock held, so it must not call back into this client: the mutex is not
        // recursive.
        const bool swapped = m_busy == 0 && swap();
        if (swapped) {
            // The driver script path is kept; only the yt-dlp setup changes.
            retired = replaceSetup(setup, m_scriptPath);
            m_trialPrevious = YtDlpSetup();
            m_rollbackDue = nullptr;
            m_rollbackAsked = false;
        }
        // Done on failure too, or the requests waiting in enter would stay held back.
        m_swapping = false;
        m_idleChanged.notify_all();
        if (!swapped)
            return false;
    }
    for (auto &driver : retired)
        driver->stop();
    return true;
}

// A `previous` with an empty version starts no trial, because judge takes the empty version as the
// sign that none runs.
void YtDlpClient::startTrial(const YtDlpSetup &previous, std::function<void()> rollbackDue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trialPrevious = previous;
    m_rollbackDue = std::move(rollbackDue);
    m_trialStrikes = 0;
    m_trialAnswered = 0;
    m_rollbackAsked = false;
}

// True from the strike that asks for the rollback until a successful swap or a new trial clears
// it.
bool YtDlpClient::isRollbackDue() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rollbackAsked;
}

uint64_t YtDlpClient::generation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_generation;
}

// Each true must be matched by one leave, or a later swap waits for a request that has already
// gone. False means cancelled, and nothing was counted then.
bool YtDlpClient::enter(const CancelToken &token)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_swapping && !token.isCancelled())
        m_idleChanged.wait_for(lock, kWaitSlice);
    if (token.isCancelled())
        return false;
    ++m_busy;
    return true;
}

void YtDlpClient::leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_busy;
    // Swaps and held-back requests wait on the same condition variable, so all are woken and each
    // checks its own condition.
    m_idleChanged.notify_all();
}

// Returns a copy made under the lock, so a caller works with one consistent setup even if another
// is set meanwhile.
YtDlpSetup YtDlpClient::setup() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setup;
}

// m_stopped is never cleared: giveBack then stops busy drivers as they return, and a request made
// later runs as a one-shot process.
void YtDlpClient::shutdown()
{
    std::vector<std::unique_ptr<YtDlpDriver>> retired;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        retired.swap(m_idle);
    }
    for (auto &driver : retired)
        driver->stop();
}

// Call with the lock held. After three failures without an answered request between them, new
// requests go to one-shot processes until another yt-dlp is set or a driver still at work answers
// and resets the count.
bool YtDlpClient::driversEnabled() const
{
    return !forcedOneShot() && !m_setup.python.empty() && m_driverFailures < kDriverFailureLimit && !m_stopped;
}

ExtractResult YtDlpClient::extract(const ExtractRequest &request, const CancelToken &token)
{
    // Lives until extract returns, because both the first reading and the trial's second one are
    // given its path.
    const CookieFile cookieFile(request.cookies, request.url);
    const auto deadline = std::chrono::steady_clock::now() + kRequestBound;
    // Comes before Leave is built, so a request that was never counted in is not counted out.
    if (!enter(token))
        return cancelled();
    // An update waits for every request to leave, however it ends.
    struct Leave
    {
        YtDlpClient *client;
        ~Leave() { client->leave(); }
    } leave { this };
    ExtractResult result = run(request, cookieFile.path(), token, deadline);
    // Runs before Leave is destroyed, so the request still counts as busy during a second reading,
    // and no swap can rename files under it.
    return judge(request, cookieFile.path(), token, deadline, std::move(result));
}

// Only a broken driver leads to the one-shot process. A page that yt-dlp itself failed is returned
// as it is, since the same yt-dlp would be asked again. The process gets what is left of the
// deadline, not a new bound.
ExtractResult YtDlpClient::run(const ExtractRequest &request, const std::string &cookieFile, const CancelToken &token,
                               std::chrono::steady_clock::time_point deadline)
{
    bool broken = false;
    bool useDriver;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        useDriver = driversEnabled();
    }
    if (useDriver) {
        ExtractResult result = viaDriver(request, cookieFile, token, broken);
        if (!broken)
            return result;
    }
    return viaProcess(request, cookieFile, setup(), token, deadline);
}

ExtractResult YtDlpClient::judge(const ExtractRequest &request, const std::string &cookieFile,
                                 const CancelToken &token, std::chrono::steady_clock::time_point deadline,
                                 ExtractResult result)
{
    YtDlpSetup previous;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A site that did not answer in time fails any yt-dlp alike: it is not read again for the trial.
        if (m_trialPrevious.version.empty() || result.status == ExtractResult::Status::Cancelled
            || result.transport == kTimedOut)
            return result;
        // One page answered by the new yt-dlp ends a row of strikes. The twentieth answered page
        // empties m_trialPrevious, which ends the trial, unless a rollback has been asked for
        // already.
        if (result.status == ExtractResult::Status::Ok) {
            m_trialStrikes = 0;
            if (++m_trialAnswered >= kTrialPages && !m_rollbackAsked)
                m_trialPrevious = YtDlpSetup();
            return result;
        }
        // Copied so that the second reading, which may take long, runs without the lock.
        previous = m_trialPrevious;
    }
    // With a bound of 115 seconds, a first reading that took 111 leaves 4, and its failure stands.
    // It is not counted as a strike.
    if (deadline - std::chrono::steady_clock::now() < kSecondReadingMinimum)
        return result;
    ExtractResult second = viaProcess(request, cookieFile, previous, token, deadline);
    // Both versions failed, so the page says nothing against the new one: the strikes neither grow
    // nor go back to 0.
    if (second.status != ExtractResult::Status::Ok)
        return result;
    std::function<void()> rollbackDue;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Strikes 1 and 2 only count; the third asks for the rollback. m_rollbackAsked keeps later
        // strikes from asking again, while failed pages still get their second reading.
        if (++m_trialStrikes >= kTrialStrikes && !m_rollbackAsked) {
            m_rollbackAsked = true;
            rollbackDue = m_rollbackDue;
        }
    }
    // Called without the lock, so it may query this client. The request still counts as busy,
    // though: calling swapBetweenRequests directly from here would wait for this very request.
    if (rollbackDue)
        rollbackDue();
    return second;
}

// Generation, setup and script path are read under one lock, so they belong together even if
// setSetup runs right after. Null means the pool is empty and the caller starts a driver from
// these values.
std::unique_ptr<YtDlpDriver> YtDlpClient::takeDriver(uint64_t &generation, YtDlpSetup &setup, std::string &scriptPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    generation = m_generation;
    setup = m_setup;
    scriptPath = m_scriptPath;
    if (m_idle.empty())
        return nullptr;
    std::unique_ptr<YtDlpDriver> driver = std::move(m_idle.back());
    m_idle.pop_back();
    return driver;
}

// A driver is kept only if the client still runs, the yt-dlp is the same, it has served fewer than
// 200 requests and fewer than three are idle. Otherwise it is stopped, outside the lock.
void YtDlpClient::giveBack(std::unique_ptr<YtDlpDriver> driver, uint64_t generation)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stopped && generation == m_generation && driver->served() < kRequestsPerDriver
            && static_cast<int>(m_idle.size()) < kIdleDrivers) {
            m_idle.push_back(std::move(driver));
            return;
        }
    }
    driver->stop();
}

ExtractResult YtDlpClient::viaDriver(const ExtractRequest &request, const std::string &cookieFile,
                                     const CancelToken &token, bool &broken)
{
    uint64_t generation = 0;
    YtDlpSetup setup;
    std::string scriptPath;
    std::unique_ptr<YtDlpDriver> driver = takeDriver(generation, setup, scriptPath);
    // A pooled driver may have ended since its last answer, as the script does after a page that
    // ran out of memory. It is replaced without counting as a failure.
    if (driver && !driver->isAlive())
        driver.reset();
    if (!driver) {
        driver = std::make_unique<YtDlpDriver>();
        if (!driver->start(setup.python, scriptPath, setup.modulePath, token,
                           std::chrono::steady_clock::now() + kStartBound)) {
            // Checked first, so that a start cut short by the user does not count against the
            // drivers.
            if (token.isCancelled())
                return cancelled();
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_driverFailures;
            broken = true;
            return failure(0, "driver did not start");
        }
    }
    uint64_t requestId;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        requestId = m_nextRequestId++;
    }
    const nlohmann::json line = { { "id", requestId },
                                  { "url", request.url },
                                  { "options", driverOptions(request, cookieFile, setup.jsRuntime) },
                                  { "beat", std::chrono::duration<double>(StallBound::beat()).count() } };
    std::string answer;
    const YtDlpDriver::Outcome outcome
        = driver->request(line.dump(), answer, token, std::chrono::steady_clock::now() + kRequestBound);
    if (outcome == YtDlpDriver::Outcome::Cancelled)
        return cancelled();
    if (outcome == YtDlpDriver::Outcome::Stalled)
        return stalled(token);
    nlohmann::json reply
        = outcome == YtDlpDriver::Outcome::Answered ? nlohmann::json::parse(answer, nullptr, false) : nlohmann::json();
    // Ids start at 1, so a reply without one reads as 0 and never matches. An outcome without an
    // answer leaves a null value and text that does not parse a discarded one; neither is an
    // object, so all these cases end here.
    if (!reply.is_object() || reply.value("id", uint64_t(0)) != requestId) {
        driver->stop();
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_driverFailures;
        broken = true;
        return failure(0, "driver broke");
    }
    // Given back before the answer is judged: a page that failed with a proper reply still shows a
    // working driver, and the failure count goes back to 0.
    giveBack(std::move(driver), generation);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_driverFailures = 0;
    }
    if (!reply.value("ok", false)) {
        const std::string error = reply.value("error", std::string());
        const int http = reply.value("http", 0);
        // The driver's status comes first and the error text is searched only when it is 0: "HTTP
        // Error 404: Not Found" then still gives 404.
        ExtractResult failed = failure(http ? http : httpStatusOf(error), error);
        failed.answeredBy = reply.value("url", std::string());
        return failed;
    }
    ExtractResult result;
    result.status = ExtractResult::Status::Ok;
    result.info = std::move(reply["info"]);
    return result;
}

// Takes the setup as an argument, so that judge can run the previous yt-dlp while m_setup names
// the new one.
ExtractResult YtDlpClient::viaProcess(const ExtractRequest &request, const std::string &cookieFile,
                                      const YtDlpSetup &setup, const CancelToken &token,
                                      std::chrono::steady_clock::time_point deadline)
{
    // Has to stay in scope until the process has ended, since yt-dlp is given its path.
    const PrivateFile config("hive-ytdlp-conf", proxyConfig(request.proxy));
    std::vector<std::string> argv = setup.command;
    const std::vector<std::string> arguments = commandArguments(request, cookieFile, config.path(), setup.jsRuntime);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const auto bound = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const ChildProcess::Result run
        = ChildProcess::run(argv, token, std::max(bound, std::chrono::milliseconds(0)), YtDlpDriver::memoryLimit());
    // Asked before the run's own outcome, so that a child ended by the cancellation is not
    // reported as a failure.
    if (token.isCancelled())
        return cancelled();
    if (!run.started)
        return failure(0, "yt-dlp did not start");
    if (!run.finished)
        return failure(0, "yt-dlp ran out of time");
    nlohmann::json info = nlohmann::json::parse(run.out, nullptr, false);
    // Both are required: an exit code other than 0 fails even if JSON was printed, and so does
    // output that is not an object.
    if (run.exitCode != 0 || !info.is_object())
        return failure(httpStatusOf(run.err), run.err);
    ExtractResult result;
    result.status = ExtractResult::Status::Ok;
    result.info = std::move(info);
    return result;
}

// Must stay in step with commandArguments, so that a page reads alike by either way. Unset values
// are left out: a start of 5 and an end of 0 give only "playliststart".
nlohmann::json YtDlpClient::driverOptions(const ExtractRequest &request, const std::string &cookieFile,
                                          const std::string &jsRuntime)
{
    nlohmann::json options = { { "socket_timeout", socketTimeoutSeconds() },
                               { "http_headers", { { "User-Agent", Connection::userAgent() } } } };
    options["noplaylist"] = !request.yesPlaylist;
    if (request.flat)
        options["extract_flat"] = "in_playlist";
    if (request.playlistStart > 0)
        options["playliststart"] = request.playlistStart;
    if (request.playlistEnd > 0)
        options["playlistend"] = request.playlistEnd;
    if (!cookieFile.empty())
        options["cookiefile"] = cookieFile;
    const std::string proxy = proxyUrl(request.proxy);
    if (!proxy.empty())
        options["proxy"] = proxy;
    if (!jsRuntime.empty())
        options["js_runtimes"] = { { "deno", { { "path", jsRuntime } } } };
    return options;
}

std::vector<std::string> YtDlpClient::commandArguments(const ExtractRequest &request, const std::string &cookieFile,
                                                       const std::string &configFile, const std::string &jsRuntime)
{
    std::vector<std::string> arguments { "--ignore-config",
                                         "--no-warnings",
                                         "--no-progress",
                                         "-J",
                                         "--socket-timeout",
                                         std::to_string(socketTimeoutSeconds()),
                                         "--add-headers",
                                         std::string("User-Agent:") + Connection::userAgent(),
                                         request.yesPlaylist ? "--yes-playlist" : "--no-playlist" };
    if (!configFile.empty()) {
        // Read even with --ignore-config: only files named here are loaded.
        arguments.push_back("--config-locations");
        arguments.push_back(configFile);
    }
    if (request.flat)
        arguments.push_back("--flat-playlist");
    if (request.playlistStart > 0) {
        arguments.push_back("--playlist-start");
        arguments.push_back(std::to_string(request.playlistStart));
    }
    if (request.playlistEnd > 0) {
        arguments.push_back("--playlist-end");
        arguments.push_back(std::to_string(request.playlistEnd));
    }
    if (!cookieFile.empty()) {
        arguments.push_back("--cookies");
        arguments.push_back(cookieFile);
    }
    if (!jsRuntime.empty()) {
        arguments.push_back("--js-runtimes");
        arguments.push_back("deno:" + jsRuntime);
    }
    // Whatever the link holds, it is never read as an option.
    arguments.push_back("--");
    arguments.push_back(request.url);
    return arguments;
}

// A proxy without a scheme is taken as http. The separator is searched again after that, since the
// text may have grown: for "host:8080" it is then found at 4, and the credentials go in at 7,
// before the host.
std::string YtDlpClient::proxyUrl(const ProxySetting &proxy)
{
    if (!proxy.isSet())
        return std::string();
    std::string url = proxy.proxy;
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        url = "http://" + url;
    if (proxy.hasCredentials()) {
        const size_t at = url.find("://") + 3;
        url.insert(at, proxy.credentials + "@");
    }
    return url;
}

// Takes the first match. The first digit must be 1 to 5, so "HTTP Error 999" gives 0, as a text
// without a status does.
int YtDlpClient::httpStatusOf(const std::string &errorText)
{
    static const std::regex pattern("HTTP Error ([1-5][0-9][0-9])");
    std::smatch match;
    return std::regex_search(errorText, match, pattern) ? std::stoi(match[1].str()) : 0;
}
