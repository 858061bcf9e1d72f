#pragma once

#include "canceltoken.h"
#include "lookwaves.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Callbacks;
class FirstLooks;
class NetworkSettings;
class Reporter;
class SiteTurns;

// The answer of a parse, search or suggestion request: the HTTP argument and the text of its callback.
struct RequestReply
{
    int http = 200;
    std::string text;
};

// Runs parse and search jobs (each typically one yt-dlp child) on engine threads and guarantees one answer per id:
// the job's own reply, or the time-out reply when the job runs past the bound, unless the id was cancelled.
//
// A site that hangs must hold back only its own work. `workers` jobs run at once while they move; a job that has run
// past the stall mark waits on its site and gives its share back, so another thread takes the next job. Network jobs
// (and with them their threads and yt-dlp workers) stay under one ceiling all the same, however many sites hang:
// stalled work beyond it waits in the queue, holding no thread and no process. The ceiling's last `workers` places
// are kept for what a person asks now (interactive work of an ask none of whose jobs has stalled), so a fresh paste,
// search or format list starts at once beside a list of hung links. A site runs at most `workers` jobs, and asks no
// link again while all workers but one of its jobs stall; with the turns, a download row's parse waits for another of
// its site's until the site has answered one in earnest. Fresh links go before links whose last try failed a moment
// ago, interactive requests before batch parses, and work that needs no network (suggestions) never waits for a site.
//
// Work asked together (the links of one list) shares the pool with what is asked later: an ask goes before the rest
// of asks with more work under way, and one share beyond the workers' is kept for an ask none of whose work moves.
//
// A site that took a connection and let a request time out does not answer: the jobs that wait on it, running or
// kept back by its share, are told so while they wait, not only with their answer; and told that they no longer do
// once the site answers another job.
//
// A site in trouble (it asked to slow down, or did not answer a parse or a transfer) gets one download row's parse
// knocking at a time, in the turns the transfers of the engine take at it too: its other rows' parses wait in the
// queue without a request, holding no thread, and say that they wait on their site.
//
// Links never asked get their first requests in the order they came, and stuck links before them hold them back
// little: a job that shows nothing for its grace while links wait that cannot start lends a look, as the download line
// does. A look is a head request of the next waiting link's site, on a thread of its own and with no child process, one
// per site while the site's work lasts. A link whose site answered its look starts beside the jobs that hang, in the
// share of the list's places that links not heard from never take, and goes before them in its ask; a link whose look
// showed nothing keeps its place in line and its turns. The places kept for what a person asks now stay theirs.
class RequestPool final
{
public:
    enum class Lane { Interactive = 0, Batch = 1 };
    using Job = std::function<RequestReply(const CancelToken &)>;
    using Deliver = std::function<void(const Callbacks &, int id, const RequestReply &)>;
    // `waits`: the job waits on a site that does not answer, or, false, no longer does.
    using Notice = std::function<void(const Callbacks &, int id, bool waits)>;
    // A row's answer that ends its wait for its site, with the site's `code`: the program asks no more.
    using Verdict = std::function<RequestReply(int code)>;
    using Clock = std::chrono::steady_clock;

    // A parse usually ends within a few seconds (yt-dlp starting included); one still running at `stallMark` waits on
    // its site.
    static constexpr std::chrono::milliseconds kStallMark { 5000 };
    // Links a list asks for come within a few milliseconds of each other; a person's next ask comes later.
    static constexpr std::chrono::milliseconds kAskGap { 250 };
    // Network jobs at once, however many sites hang: each may hold a yt-dlp worker of about 50 MB.
    static constexpr int kNetworkJobs = 11;

    // `turns`: the sites in trouble, shared with the transfers; none, and no site waits for its turn. `network`: the
    // proxy of the looks; none, and no link gets a look.
    RequestPool(Reporter &reporter, int workers, std::chrono::milliseconds bound,
                std::chrono::milliseconds stallMark = kStallMark, std::chrono::milliseconds askGap = kAskGap,
                SiteTurns *turns = nullptr, NetworkSettings *network = nullptr);
    ~RequestPool();

    RequestPool(const RequestPool &) = delete;
    RequestPool &operator=(const RequestPool &) = delete;

    // `link`: the address the job reads, "" for work without network. `timeoutReply` answers the id when its job
    // runs longer than the bound; the job is then cancelled. `waitsOnSite`, when given, is reported once before the
    // answer if the job waits on a site that does not answer. `verdict`, when given, answers the id when its site
    // named a delay (Retry-After) that outlasts what is left of the row's wait; `afresh`: the row's wait begins
    // with this try (a Retry), not with its link's earlier failure.
    void submit(int id, Lane lane, const std::string &link, Job job, Deliver deliver, RequestReply timeoutReply,
                Notice waitsOnSite = Notice(), Verdict verdict = Verdict(), bool afresh = false);
    // Drops the id's job without an answer; false for an id the pool does not hold.
    bool cancel(int id);
    // Drops every queued or running job of the lane without answers.
    void cancelLane(Lane lane);
    void shutdown(std::chrono::milliseconds bound);

    // The site whose share a link's job takes: scheme, host and port; "" for no link.
    static std::string siteOf(const std::string &link);

    // What the site of `link` turned it away with a moment ago (an HTTP status or a transport code), while an ask of it
    // now would come before the site's turn; 0 when it may be asked now. A proxy's failure gives 0: the proxy's
    // settings mend it, not the site's time. A person's check of a link asks no sooner than the site's rows do.
    int failureBeforeTurn(const std::string &link);

    // How many links whose last try failed are kept, to be asked again behind fresh work: at most kFailuresKept.
    std::size_t failuresKept();
    static constexpr std::size_t kFailuresKept = 1024;

private:
    struct Entry
    {
        Lane lane = Lane::Interactive;
        uint64_t order = 0;
        std::string link;
        std::string site;
        bool retried = false; // the link's last try failed a moment ago
        uint32_t generation = 0;
        Job job;
        std::shared_ptr<CancelToken> token;
        Deliver deliver;
        RequestReply timeoutReply;
        Notice waitsOnSite;
        Verdict verdict;
        bool afresh = false;
        uint64_t ask = 0;
        bool told = false;
        // The job's row may say that it waits on its site: told so, or asked again after a passing failure.
        bool showsWait = false;
        // Its request timed out before its site last answered, which no longer tells that the site is silent.
        bool timeoutSeen = false;
        bool started = false;
        bool lent = false; // it showed nothing for its grace while others waited
        Clock::time_point startedAt;
        Clock::time_point deadline = Clock::time_point::max();
    };
    using Entries = std::unordered_map<int, Entry>;
    // What the started jobs hold: threads in all; shares in all and per site, one per link being read, since a
    // second ask of a link under way waits on the same read.
    struct Load
    {
        int withoutNetwork = 0;
        // Threads on network work, those of jobs cancelled or answered at the bound and still ending included.
        int networkThreads = 0;
        int held = 0;
        // Started jobs per ask, and the asks that hold a share.
        std::unordered_map<uint64_t, int> startedByAsk;
        std::unordered_set<uint64_t> movingAsks;
        std::unordered_set<uint64_t> stalledAsks;
        std::unordered_map<std::string, int> runningBySite;
        std::unordered_map<std::string, int> stalledBySite;
        std::unordered_set<std::string> links;
    };

    bool holdsShare(const Entry &entry, Clock::time_point now) const;
    Load loadAt(Clock::time_point now) const;
    // Whether the entry's own site keeps it from starting, whatever other sites do.
    bool isHeldBySite(const Entry &entry, const Load &load) const;
    // Network jobs the entry may find running and still start.
    int ceilingFor(const Entry &entry, const Load &load) const;
    bool isStartable(const Entry &entry, const Load &load) const;
    // Whether the entry's site in trouble holds it back for another's knock; the row is told that it waits.
    bool waitsForTurn(int id, Entry &entry, Clock::time_point now);
    // The site heard the entry's request: what it answered sets its site's turns.
    void settleTurn(int id, const Entry &entry, bool passingFailure, int code, std::chrono::seconds serverDelay);
    // Its site answered a look, and has not turned a job away since.
    bool isHeard(const Entry &entry) const;
    // The queued entry to start next, or end().
    Entries::iterator nextToStart(const Load &load);
    // Jobs that showed nothing for their grace while links wait lend looks, which go to the sites of the first links
    // in line that cannot start and whose sites nothing asks yet. Under the lock.
    void sendLooks(const Load &load, Clock::time_point now);
    std::vector<const Entry *> lookable(const Load &load) const;
    void onLooked(const std::string &link, bool answered);
    // Hands startable work to a free thread, or to a new one when every thread is busy, and tells the jobs that wait
    // on a silent site. Under the lock.
    void dispatch(Clock::time_point now);
    void tellWaitsOnSilentSites(const Load &load);
    void rememberStalledAsks(const Load &load);
    // A site stops counting as silent once it answers or has no work left; when it answers, the jobs that may say
    // they wait on it are told that they do not.
    void siteSettled(const std::string &site, bool answered);
    void tellWaitsOver(const std::string &site);
    void tellWaitOver(int id, Entry &entry);
    bool isRetried(const std::string &link, Clock::time_point now);
    // `askedAt`: when the failed request went out.
    void remember(const std::string &link, const RequestReply &reply, bool passingFailure, Clock::time_point askedAt,
                  Clock::time_point now);
    // When the queued entry, a row's try after a passing failure, is past its link's wait (max: never).
    Clock::time_point waitEnds(const Entry &entry) const;
    // When the wait of the entry's row ends: its link's wait counts from the request that began its trouble (with
    // the program's lag after that request's own answer), a fresh link's or a Retry's from its own request.
    Clock::time_point rowWaitEnds(const Entry &entry, Clock::time_point now) const;
    // Whether a delay the entry's site named runs past what is left of its row's wait. A wait already over is not
    // the delay's doing: a try after it (the row's Retry) begins a wait of its own in the program.
    bool outlastsRowWait(const Entry &entry, std::chrono::milliseconds named, Clock::time_point now) const;
    // Whether the queued entry's site named a delay that outlasts its row's wait; `*code`: the site's last answer.
    bool isOutlasted(const Entry &entry, Clock::time_point now, int *code) const;
    // A row's try that waited in the queue until its link's wait was over ends with the link's last failure, without a
    // request: the row asks no more after its wait. One whose site named a delay past that wait ends at once with its
    // verdict. Under the lock.
    void endTriesPastTheirWait(Clock::time_point now);
    void postFinal(int id, uint32_t generation, Deliver deliver, RequestReply reply);
    void forgetOldFailures(Clock::time_point now);
    void run();
    // `timedOut`: the job's own reply says that its site let it time out; `serverDelay`: what the site asked for.
    void answer(int id, RequestReply reply, bool passingFailure, bool timedOut,
                std::chrono::seconds serverDelay = std::chrono::seconds(-1));
    void watch();

    Reporter &m_reporter;
    SiteTurns *const m_turns;
    const int m_workers;
    const std::chrono::milliseconds m_bound;
    const std::chrono::milliseconds m_stallMark;
    const std::chrono::milliseconds m_askGap;
    const std::chrono::milliseconds m_grace;
    // As long as the program waits out a link's passing failure, and its last try's way here.
    const std::chrono::milliseconds m_failureWindow;
    std::mutex m_mutex;
    std::condition_variable m_workWake;
    std::condition_variable m_watchWake;
    std::condition_variable m_exited;
    Entries m_entries;
    // Links whose last try failed on a passing failure: since when (the request that began their trouble), when last,
    // with what, and whether their site has answered another job since.
    struct Failure
    {
        Clock::time_point since;
        Clock::time_point at;
        RequestReply reply;
        bool siteAnswered = false;
    };
    std::unordered_map<std::string, Failure> m_failedLinks;
    // Sites that let a request of a job time out.
    std::unordered_set<std::string> m_silentSites;
    // Sites that answered a job in earnest since their last passing failure, while any of their work is left.
    std::unordered_set<std::string> m_heardSites;
    // Asks some of whose work has stalled, while any of their work is left: their later jobs are no fresh asks.
    std::unordered_set<uint64_t> m_stalledAsks;
    // Sites looked at, while any of their work is left: whether they answered, or the look is under way.
    enum class Look { Asked, Answered, Silent };
    std::unordered_map<std::string, Look> m_siteLooks;
    LookWaves m_lookWaves;
    int m_looking = 0;
    std::unique_ptr<FirstLooks> m_looks;
    uint64_t m_nextOrder = 0;
    uint64_t m_asks = 0;
    Clock::time_point m_lastSubmit;
    std::vector<std::thread> m_threads;
    // Threads running a job, and those of them on network work.
    int m_busy = 0;
    int m_networkBusy = 0;
    int m_alive = 0;
    bool m_stopped = false;
    std::thread m_watchdog;
};
