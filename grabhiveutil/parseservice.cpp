/*
 * Turns the program's calls into jobs for the request pool and keeps yt-dlp ready for them. An
 * asynchronous request goes through submit, which draws an id and hands the pool the job, the
 * callback that delivers its reply and a reply for the case of a time-out. checkUpdate loads the
 * small local files and starts one thread: prepare sets up the yt-dlp client there, then stays in
 * keepCurrent's update loop. shutdown cancels that thread's token, wakes the loop and joins it
 * before it ends the client.
 */
#include "parseservice.h"

#include "batchparameters.h"
#include "callbacks.h"
#include "denoruntime.h"
#include "downloadrequestbuilder.h"
#include "idsource.h"
#include "parsereplybuilder.h"
#include "reporter.h"
#include "sharedreads.h"
#include "textfile.h"
#include "urlrules.h"
#include "ytdlpdriver.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

// The answer of a search that ran past the pool's bound: a transport time-out.
const RequestReply kTimedOut { 28, std::string() };
// A page whose reading runs past the bound answers, only slowly: asking again would hold a worker as long again.
constexpr const char *kTooSlowCode = "3013";
// How often the update loop looks again: a feed that did not answer is asked again after this.
constexpr std::chrono::hours kUpdateRound(1);
constexpr const char *kDriverFile = "ytdlp_driver.py";

void deliverParse(const Callbacks &callbacks, int id, const RequestReply &reply)
{
    callbacks.parseUtubedlUrl(id, reply.http, reply.text);
}

void deliverRequest(const Callbacks &callbacks, int id, const RequestReply &reply)
{
    callbacks.requestFromRemote(id, reply.http, reply.text);
}

// A download's parse is its row's wait in the queue; on a site that does not answer, the row says what it waits for,
// as a transfer's operate state does: the queued bit with "waiting for the server". Once the site answers again the
// row waits in the queue while its parse runs.
void tellWaitingForServer(const Callbacks &callbacks, int id, bool waits)
{
    // Both values share bit 0x8 and differ in the high one: 0x8000 while the site is waited for,
    // 0x1000 once the parse has its turn.
    constexpr int kQueuedWaitingForServer = 0x8008;
    constexpr int kQueuedParsing = 0x1008;
    callbacks.operateState(id, waits ? kQueuedWaitingForServer : kQueuedParsing);
}

} // namespace

// Members are built in the order the header declares them, whatever the order here, so m_ytdlp and
// m_login have to stay declared above the members that receive them.
ParseService::ParseService(IdSource &ids, Reporter &reporter, RequestPool &requests, NetworkSettings &network,
                           MediaHeaderStore &mediaHeaders)
    : m_ids(ids)
    , m_reporter(reporter)
    , m_requests(requests)
    , m_network(network)
    , m_updater(m_ytdlp, network)
    , m_pages(m_ytdlp, m_login, network, mediaHeaders)
    , m_search(m_ytdlp, m_login, network)
{
}

ParseService::~ParseService()
{
    // Destroying a thread that is still joinable ends the process, so the join has to happen even
    // if nobody called shutdown before. After an earlier shutdown there is no thread left to join.
    shutdown();
}

int ParseService::submit(RequestPool::Lane lane, const std::string &link, RequestPool::Job job,
                         RequestPool::Deliver deliver, RequestReply timeoutReply, RequestPool::Notice waitsOnSite,
                         RequestPool::Verdict verdict, bool afresh)
{
    const int id = m_ids.next();
    // An id of zero or less goes back to the caller with nothing queued, so no callback follows
    // for it.
    if (id > 0)
        m_requests.submit(id, lane, link, std::move(job), std::move(deliver), std::move(timeoutReply),
                          std::move(waitsOnSite), std::move(verdict), afresh);
    return id;
}

RequestReply ParseService::tooSlowPage(const std::string &url)
{
    // The status is 200 and the failure stands in the JSON text, unlike kTimedOut, which puts its
    // 28 in the place of the status.
    return RequestReply { 200, ParseReplyBuilder::failure(kTooSlowCode, UrlRules::stripMarkers(url), "").dump() };
}

RequestReply ParseService::tooSlowDownload(const DownloadChoice &choice)
{
    return verdictOf(choice, kTooSlowCode);
}

RequestReply ParseService::verdictOf(const DownloadChoice &choice, const std::string &code)
{
    const std::string source = UrlRules::stripMarkers(choice.url);
    return RequestReply { 200, DownloadRequestBuilder::failure(choice.fileId, code, "", source).dump() };
}

RequestPool::Verdict ParseService::verdictFor(const DownloadChoice &choice)
{
    // The choice is captured by value because the pool may ask for a verdict long after the
    // request call returned. Code 404, for example, becomes the text "404" inside a reply whose
    // own status is 200.
    return [choice](int code) { return verdictOf(choice, std::to_string(code)); };
}

void ParseService::checkUpdate(const std::string &text)
{
    // The text is two parts split by a double quote. For /data/"/opt/app/key the root is
    // "/data/.hive/" and the program folder "/opt/app". The first part has to end in a slash, as
    // ".hive/" is appended directly. Without a quote the whole text is the first part and the
    // program folder stays empty.
    const size_t quote = text.find('"');
    const std::string root = text.substr(0, quote) + ".hive/";
    // The second part names a file in the program folder, where the build puts deno and the signing key.
    const std::string programFile = quote == std::string::npos ? std::string() : text.substr(quote + 1);
    const size_t slash = programFile.rfind('/');
    const std::string programFolder = slash == std::string::npos ? std::string() : programFile.substr(0, slash);
    // The check and the start share one lock with shutdown, so no thread can start once shutdown
    // has cancelled the token. The thread stays joinable until shutdown takes it, which makes each
    // later call return here without reloading anything.
    std::lock_guard<std::mutex> lock(m_prepareMutex);
    if (m_prepareThread.joinable() || m_prepareToken->isCancelled())
        return;
    // Small local files are read now, so that the first requests already see them.
    m_login.load(root + "login-rules.json");
    m_search.setSettingsFile(root + "search-sources.json");
    m_history.setFile(root + "results/history.txt");
    // The strings are copied into the thread, since this call returns at once; `this` stays valid
    // because the destructor joins.
    m_prepareThread = std::thread([this, root, programFolder] { prepare(root, programFolder); });
}

void ParseService::prepare(const std::string &root, const std::string &programFolder)
{
    const std::string script = root + kDriverFile;
    const bool written = TextFile::writeWhole(script, YtDlpDriver::script());
    const std::string deno = DenoRuntime::prepare(root, programFolder);
    YtDlpSetup setup = YtDlpLocator::locate(root, *m_prepareToken);
    // A cancelled search for yt-dlp may have ended early, so its setup is neither given to the
    // client nor written to the version file.
    if (m_prepareToken->isCancelled())
        return;
    if (YtDlpLocator::takesJsRuntime(setup.version))
        setup.jsRuntime = deno;
    // When the driver could not be written, the client gets an empty script path instead of the
    // name of a file that may be missing or incomplete.
    m_ytdlp.setSetup(setup, written ? script : std::string());
    writeVersionFile(root, setup);
    if (!m_loginReported.exchange(true)) {
        // The rules were loaded in checkUpdate before this thread began. The lambda owns its copy
        // of the text, so it does not depend on this frame.
        const std::string sites = m_login.sitesJson();
        m_reporter.postGlobal([sites](const Callbacks &callbacks) { callbacks.sitesLoginUrlInfo(sites); });
    }
    m_updater.setFolders(root, programFolder, deno);
    // This returns only after cancellation, so whatever start-up has to do must come before it.
    keepCurrent(root, setup);
}

void ParseService::keepCurrent(const std::string &root, YtDlpSetup inUse)
{
    const CancelToken &token = *m_prepareToken;
    m_updater.startTrial(inUse, [this] { wake(); }, token);
    while (!token.isCancelled()) {
        // A due rollback takes the place of this round's update check. checkWhenDue is called
        // every round and judges for itself whether a check is due.
        const bool changed
            = m_ytdlp.isRollbackDue() ? m_updater.rollBack(inUse, token) : m_updater.checkWhenDue(inUse, token);
        if (changed) {
            writeVersionFile(root, inUse);
            // Whatever a rollback or an update put in use goes through a trial of its own, with
            // wake as its way to end the wait below early.
            m_updater.startTrial(inUse, [this] { wake(); }, token);
        }
        std::unique_lock<std::mutex> lock(m_wakeMutex);
        // The wait ends after an hour, on a wake or on cancellation. m_woken keeps a wake that
        // came while the loop was busy above: the condition is tested before sleeping, so that
        // wake is not lost.
        m_wakeUp.wait_for(lock, kUpdateRound, [this, &token] { return m_woken || token.isCancelled(); });
        m_woken = false;
    }
}

void ParseService::wake()
{
    // Setting the flag under the mutex keeps it from slipping in between the loop's test of the
    // condition and its sleep, where the notification would reach nobody.
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_woken = true;
    m_wakeUp.notify_all();
}

void ParseService::writeVersionFile(const std::string &root, const YtDlpSetup &setup) const
{
    const nlohmann::json version
        = { { "pellmark3-3.13", { { "url", "file://" + setup.origin + "?v=" + setup.version } } } };
    TextFile::writeWhole(root + "version3.json", version.dump());
}

void ParseService::shutdown()
{
    std::thread prepare;
    {
        // The thread is moved out under the lock but joined outside it, so a checkUpdate arriving
        // meanwhile is not held up for the length of the join.
        std::lock_guard<std::mutex> lock(m_prepareMutex);
        m_prepareToken->cancel();
        prepare.swap(m_prepareThread);
    }
    // The wake comes after the cancel, so the loop finds the token cancelled when it looks;
    // without it the join could last up to kUpdateRound.
    wake();
    if (prepare.joinable())
        prepare.join();
    // The client ends last, because the thread just joined was still using it.
    m_ytdlp.shutdown();
}

int ParseService::parseUtubedlUrl(const std::string &url, const std::string &cookies)
{
    // The time-out reply is built now from the link alone, so it is ready for the pool while the
    // job is still reading the page.
    return submit(
        RequestPool::Lane::Interactive, url,
        [this, url, cookies](const CancelToken &token) { return m_pages.parsePage(url, cookies, token); }, deliverParse,
        tooSlowPage(url));
}

int ParseService::requestFromRemote(const std::string &request, const std::string &cookies)
{
    DownloadChoice choice;
    // An unreadable request is not refused here: it still takes an id, and its job answers with
    // code 3008 through the usual callback.
    const bool readable = BatchParameters::parse(request, choice);
    return submit(
        RequestPool::Lane::Batch, choice.url,
        [this, readable, choice, request, cookies](const CancelToken &token) {
            if (!readable)
                return RequestReply { 200, DownloadRequestBuilder::failure("", "3008", "", request).dump() };
            return m_pages.parseDownload(choice, cookies, token);
        },
        deliverRequest, tooSlowDownload(choice), tellWaitingForServer, verdictFor(choice));
}

int ParseService::parseUrl(const ParseUrlRequest &request)
{
    DownloadChoice choice;
    // A batch item's parameter text may come in place of its link, with the choice made when it was queued.
    if (!BatchParameters::parse(request.url, choice)) {
        // Text that is no batch item is taken as a link, and the choice then comes from the
        // request's own fields.
        choice.url = BatchParameters::linkOf(request.url);
        choice.type = request.type;
        choice.quality = request.quality;
        choice.subtitleLanguage = request.subtitleLanguage;
    }
    // Folder, file id and audio track are taken from this request in both cases, over what a batch
    // item's text said.
    choice.folder = request.folder;
    BatchParameters::splitFileId(request.fileIdText, choice.fileId, choice.audioTrack);
    const std::string cookies = request.cookies;
    const bool retry = request.flag;
    return submit(
        RequestPool::Lane::Interactive, choice.url,
        [this, choice, cookies, retry](const CancelToken &token) {
            // The object has to live until parseDownload returns, so it is a named local of the
            // job. The same flag goes to submit as `afresh`.
            const SharedReads::Fresh fresh(retry);
            return m_pages.parseDownload(choice, cookies, token);
        },
        deliverRequest, tooSlowDownload(choice), tellWaitingForServer, verdictFor(choice), retry);
}

int ParseService::search(const std::string &url, const std::string &cookies)
{
    return submit(
        RequestPool::Lane::Interactive, url,
        [this, url, cookies](const CancelToken &token) { return m_search.search(url, cookies, token); },
        [](const Callbacks &callbacks, int id, const RequestReply &reply) {
            callbacks.searchResult(id, reply.http, reply.text);
        },
        kTimedOut);
}

int ParseService::associate(const std::string &text)
{
    // Suggestions need no network, hence the empty link. The callback carries no status, so a
    // time-out can only show as an empty list.
    return submit(
        RequestPool::Lane::Interactive, std::string(),
        [this, text](const CancelToken &) {
            return RequestReply { 200, m_history.suggestionsJson(text) };
        },
        [](const Callbacks &callbacks, int id, const RequestReply &reply) { callbacks.associate(id, reply.text); },
        RequestReply { 200, "[]" });
}

int ParseService::associateHistory()
{
    return submit(
        RequestPool::Lane::Interactive, std::string(),
        [this](const CancelToken &) {
            return RequestReply { 200, m_history.historyJson() };
        },
        [](const Callbacks &callbacks, int id, const RequestReply &reply) {
            callbacks.associateHistory(id, reply.text);
        },
        RequestReply { 200, "[]" });
}

void ParseService::saveAssociateHistory(const std::string &text)
{
    // Saving and erasing run directly on the caller's thread, with no id and no callback.
    m_history.save(text);
}

void ParseService::eraseAssociateHistory(const std::string &text)
{
    m_history.erase(text);
}

bool ParseService::isSearchlistUrl(const std::string &url) const
{
    return UrlRules::isSearchlistUrl(url);
}

bool ParseService::isSearchMixedUrl(const std::string &url) const
{
    return UrlRules::isSearchMixedUrl(url);
}

int ParseService::linkTroubleCode(const std::string &url)
{
    return m_requests.failureBeforeTurn(url);
}

bool ParseService::isUrlInSupportedSites(const std::string &url) const
{
    return UrlRules::isUrlInSupportedSites(url);
}

bool ParseService::isLoginCookiesTagMatched(const std::string &hostOrSiteKey, const std::string &cookieName) const
{
    return m_login.isLoginCookie(hostOrSiteKey, cookieName);
}

void ParseService::clearBatchParse()
{
    // Only requestFromRemote fills this lane; downloads parsed through parseUrl run as Interactive
    // and go on.
    m_requests.cancelLane(RequestPool::Lane::Batch);
}
