#include "requestpool.h"

#include "delaynote.h"
#include "firstlooks.h"
#include "networkwait.h"
#include "proxyfault.h"
#include "reporter.h"
#include "retrypolicy.h"
#include "siteturns.h"
#include "stallbound.h"
#include "textutil.h"

#include <pthread.h>

#include <algorithm>
#include <tuple>

namespace {

// How often the watchdog looks whether a stalled job's request has timed out.
constexpr std::chrono::milliseconds kTimeOutLook(500);
// How often a job that waits for its site's turn looks whether it has come: the turns know no waiter to wake.
constexpr std::chrono::milliseconds kTurnLook(250);
// A row's wait in the program counts from the request that failed too, but from when the failure reached it, which is
// a moment later: its last try comes within this much after the link's wait here.
constexpr std::chrono::seconds kLastTryLag(2);
// The transfer library's time-out, as a job answers it.
constexpr int kTimedOut = 28;

template<typename Key> int countOf(const std::unordered_map<Key, int> &counts, const Key &key)
{
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

RequestPool::RequestPool(Reporter &reporter, int workers, std::chrono::milliseconds bound,
                         std::chrono::milliseconds stallMark, std::chrono::milliseconds askGap, SiteTurns *turns,
                         NetworkSettings *network)
    : m_reporter(reporter)
    , m_turns(turns)
    , m_workers(workers < 1 ? 1 : workers)
    , m_bound(bound)
    , m_stallMark(stallMark)
    , m_askGap(askGap)
    , m_grace(StallBound::grace())
    , m_failureWindow(NetworkWait::window() + kLastTryLag)
    , m_looks(network ? std::make_unique<FirstLooks>(
                  *network, [this](const std::string &link, bool answered) { onLooked(link, answered); })
                      : nullptr)
    , m_watchdog([this] { watch(); })
{
}

RequestPool::~RequestPool()
{
    shutdown(std::chrono::milliseconds(500));
}

std::string RequestPool::siteOf(const std::string &link)
{
    const size_t scheme = link.find("://");
    if (scheme == std::string::npos)
        return std::string();
    const size_t end = link.find_first_of("/?#", scheme + 3);
    std::string site = link.substr(0, end);
    const size_t at = site.rfind('@');
    if (at != std::string::npos && at > scheme)
        site.erase(scheme + 3, at - scheme - 2);
    return asciiLower(site);
}

void RequestPool::submit(int id, Lane lane, const std::string &link, Job job, Deliver deliver,
                         RequestReply timeoutReply, Notice waitsOnSite, Verdict verdict, bool afresh)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped)
        return;
    const Clock::time_point now = Clock::now();
    Entry entry;
    entry.lane = lane;
    entry.order = m_nextOrder++;
    entry.link = link;
    entry.site = siteOf(link);
    entry.retried = isRetried(link, now);
    entry.showsWait = entry.retried;
    if (now - m_lastSubmit >= m_askGap)
        ++m_asks;
    m_lastSubmit = now;
    entry.ask = m_asks;
    entry.generation = m_reporter.open(id);
    entry.job = std::move(job);
    entry.token = CancelToken::create();
    entry.deliver = std::move(deliver);
    entry.timeoutReply = std::move(timeoutReply);
    entry.waitsOnSite = std::move(waitsOnSite);
    entry.verdict = std::move(verdict);
    entry.afresh = afresh;
    Entry &added = m_entries[id] = std::move(entry);
    // The site answered other work while this link waited for its next try.
    if (added.retried && m_failedLinks[link].siteAnswered)
        tellWaitOver(id, added);
    dispatch(now);
}

bool RequestPool::holdsShare(const Entry &entry, Clock::time_point now) const
{
    return entry.started && !entry.site.empty() && now - entry.startedAt < m_stallMark;
}

RequestPool::Load RequestPool::loadAt(Clock::time_point now) const
{
    Load load;
    load.networkThreads = m_networkBusy;
    load.stalledAsks = m_stalledAsks;
    // Each link by its first asker, whose time tells whether the read stalls.
    std::unordered_map<std::string, const Entry *> firstAsks;
    for (const auto &[id, entry] : m_entries) {
        if (!entry.started)
            continue;
        ++load.startedByAsk[entry.ask];
        if (entry.site.empty()) {
            ++load.withoutNetwork;
            continue;
        }
        const auto [first, added] = firstAsks.emplace(entry.link, &entry);
        if (!added && entry.startedAt < first->second->startedAt)
            first->second = &entry;
    }
    for (const auto &[link, entry] : firstAsks) {
        load.links.insert(link);
        ++load.runningBySite[entry->site];
        if (holdsShare(*entry, now)) {
            ++load.held;
            load.movingAsks.insert(entry->ask);
        } else {
            ++load.stalledBySite[entry->site];
            load.stalledAsks.insert(entry->ask);
        }
    }
    return load;
}

bool RequestPool::isHeldBySite(const Entry &entry, const Load &load) const
{
    if (entry.site.empty() || load.links.count(entry.link))
        return false;
    // A row's parse waits for another of its site's until the site has answered one in earnest: a site that turns
    // every request away is asked once before it is known to, not once per worker.
    if (m_turns && entry.waitsOnSite && !m_heardSites.count(entry.site) && countOf(load.runningBySite, entry.site) > 0)
        return true;
    const int siteShare = m_workers > 1 ? m_workers - 1 : 1;
    return countOf(load.runningBySite, entry.site) >= m_workers
        || (entry.retried && countOf(load.stalledBySite, entry.site) >= siteShare);
}

int RequestPool::ceilingFor(const Entry &entry, const Load &load) const
{
    if (entry.lane == Lane::Interactive && !entry.retried && !load.stalledAsks.count(entry.ask))
        return kNetworkJobs;
    // With looks, the list's places keep a share for links whose sites answered, which jobs that may hang never take.
    const int listPlaces = kNetworkJobs - m_workers;
    return !m_looks || isHeard(entry) ? listPlaces : listPlaces - m_workers;
}

bool RequestPool::isStartable(const Entry &entry, const Load &load) const
{
    // Work without network is quick and needs no share; it only waits for its own kind.
    if (entry.site.empty())
        return load.withoutNetwork < m_workers;
    if (load.networkThreads >= ceilingFor(entry, load))
        return false;
    // A second ask of a link under way waits on the same read.
    if (load.links.count(entry.link))
        return true;
    if (isHeldBySite(entry, load))
        return false;
    // A link whose site answered its look does not wait for the shares of jobs that may hang.
    return isHeard(entry) || load.held < m_workers
        || (load.held == m_workers && !entry.retried && !load.movingAsks.count(entry.ask));
}

RequestPool::Entries::iterator RequestPool::nextToStart(const Load &load)
{
    // The startable entries ask for their sites' turns in the order they came, which is the order the turns take.
    std::vector<Entries::iterator> startable;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!it->second.started && isStartable(it->second, load))
            startable.push_back(it);
    }
    std::sort(startable.begin(), startable.end(),
              [](const auto &one, const auto &other) { return one->second.order < other->second.order; });
    auto best = m_entries.end();
    const auto rank = [this, &load](const Entry &entry) {
        return std::make_tuple(entry.retried, entry.lane, countOf(load.startedByAsk, entry.ask), !isHeard(entry),
                               entry.order);
    };
    const Clock::time_point now = Clock::now();
    for (const auto &it : startable) {
        if (waitsForTurn(it->first, it->second, now))
            continue;
        if (best == m_entries.end() || rank(it->second) < rank(best->second))
            best = it;
    }
    return best;
}

// Only the parses of download rows wait for their turn: they come back by themselves after a passing failure, and
// their rows can say that they wait. A person's one ask (a format list, a search) goes at once and is answered once.
bool RequestPool::waitsForTurn(int id, Entry &entry, Clock::time_point now)
{
    int code = 0;
    if (!m_turns || entry.site.empty() || !entry.waitsOnSite || m_turns->mayKnock(id, entry.link, now, &code))
        return false;
    // The watchdog looks for the turn: it may sleep without a bound while nothing runs.
    m_watchWake.notify_all();
    if (!entry.told && entry.waitsOnSite) {
        entry.told = true;
        entry.showsWait = true;
        m_reporter.post(id, entry.generation, [notice = entry.waitsOnSite, id](const Callbacks &callbacks) {
            notice(callbacks, id, true);
        });
    }
    return true;
}

// A passing failure (a busy answer, none, a reset) puts the site in trouble until it serves a job or a transfer; any
// other answer, a refusal included, is the site answering in earnest.
void RequestPool::settleTurn(int id, const Entry &entry, bool passingFailure, int code,
                             std::chrono::seconds serverDelay)
{
    if (!m_turns || entry.site.empty())
        return;
    const Clock::time_point now = Clock::now();
    // A job that ran past the bound is answered for: its site kept it waiting.
    if (passingFailure)
        m_turns->troubled(id, entry.link, RetryPolicy::isWaitedOut(code) ? code : kTimedOut, now,
                          now + std::max(serverDelay, std::chrono::seconds(0)), serverDelay);
    else
        m_turns->served(entry.link);
    m_turns->leave(id);
}

bool RequestPool::isHeard(const Entry &entry) const
{
    const auto found = m_siteLooks.find(entry.site);
    return !entry.retried && found != m_siteLooks.end() && found->second == Look::Answered;
}

// The fresh links in the order they came that wait for places others hold, whose sites nothing asks yet and are in no
// trouble (a site in trouble is asked in its turn).
std::vector<const RequestPool::Entry *> RequestPool::lookable(const Load &load) const
{
    std::vector<const Entry *> found;
    for (const auto &[id, entry] : m_entries) {
        if (entry.started || entry.site.empty() || entry.retried || m_siteLooks.count(entry.site)
            || countOf(load.runningBySite, entry.site) > 0 || isStartable(entry, load)
            || (m_turns && m_turns->isTroubled(entry.link)))
            continue;
        found.push_back(&entry);
    }
    std::sort(found.begin(), found.end(),
              [](const Entry *one, const Entry *other) { return one->order < other->order; });
    return found;
}

void RequestPool::sendLooks(const Load &load, Clock::time_point now)
{
    if (!m_looks)
        return;
    const std::vector<const Entry *> waiting = lookable(load);
    if (waiting.empty()) {
        m_lookWaves.end();
        return;
    }
    for (auto &[id, entry] : m_entries) {
        if (entry.started && !entry.site.empty() && !entry.lent && now - entry.startedAt >= m_grace) {
            entry.lent = true;
            m_lookWaves.lend();
        }
    }
    // One look per site: links of one site come one after another in a list.
    std::unordered_set<std::string> sites;
    for (const Entry *entry : waiting) {
        if (m_looking >= m_lookWaves.allowed())
            break;
        if (!sites.insert(entry->site).second)
            continue;
        m_siteLooks[entry->site] = Look::Asked;
        ++m_looking;
        m_looks->look(entry->link, m_grace);
    }
}

// A look that showed nothing lends one more while links wait, so the looks double while every site stays silent.
void RequestPool::onLooked(const std::string &link, bool answered)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_looking;
    if (m_stopped)
        return;
    const std::string site = siteOf(link);
    const auto found = m_siteLooks.find(site);
    if (found != m_siteLooks.end() && found->second == Look::Asked)
        found->second = answered ? Look::Answered : Look::Silent;
    if (!answered)
        m_lookWaves.lend();
    siteSettled(site, false);
    dispatch(Clock::now());
}

void RequestPool::dispatch(Clock::time_point now)
{
    if (m_stopped)
        return;
    endTriesPastTheirWait(now);
    const Load load = loadAt(now);
    rememberStalledAsks(load);
    tellWaitsOnSilentSites(load);
    sendLooks(load, now);
    if (nextToStart(load) == m_entries.end())
        return;
    // A free thread (waiting, or just made and not yet waiting) takes the work; the thread that takes it dispatches
    // again, so a burst of asks makes threads one at a time, only as they find work.
    if (m_alive > m_busy) {
        m_workWake.notify_all();
        return;
    }
    m_threads.emplace_back([this] { run(); });
    pthread_setname_np(m_threads.back().native_handle(), "hive-request");
    ++m_alive;
}

void RequestPool::rememberStalledAsks(const Load &load)
{
    m_stalledAsks = load.stalledAsks;
    std::unordered_set<uint64_t> asks;
    for (const auto &[id, entry] : m_entries)
        asks.insert(entry.ask);
    for (auto it = m_stalledAsks.begin(); it != m_stalledAsks.end();)
        it = asks.count(*it) ? std::next(it) : m_stalledAsks.erase(it);
}

// A job kept back by its own site's share waits on that site as much as the running ones do; one kept back by
// other sites' work only waits for its turn, and is not told.
void RequestPool::tellWaitsOnSilentSites(const Load &load)
{
    if (m_silentSites.empty())
        return;
    for (auto &[id, entry] : m_entries) {
        if (entry.told || !entry.waitsOnSite || !m_silentSites.count(entry.site))
            continue;
        if (!entry.started && !isHeldBySite(entry, load))
            continue;
        entry.told = true;
        entry.showsWait = true;
        m_reporter.post(id, entry.generation, [notice = entry.waitsOnSite, id = id](const Callbacks &callbacks) {
            notice(callbacks, id, true);
        });
    }
}

void RequestPool::siteSettled(const std::string &site, bool answered)
{
    if (answered && !site.empty())
        tellWaitsOver(site);
    const bool busy = std::any_of(m_entries.begin(), m_entries.end(),
                                  [&site](const auto &pair) { return pair.second.site == site; });
    if (!busy) {
        m_heardSites.erase(site);
        const auto look = m_siteLooks.find(site);
        if (look != m_siteLooks.end() && look->second != Look::Asked)
            m_siteLooks.erase(look);
    }
    if (m_silentSites.count(site) && (answered || !busy))
        m_silentSites.erase(site);
}

void RequestPool::tellWaitsOver(const std::string &site)
{
    for (auto &[id, entry] : m_entries) {
        if (entry.site != site)
            continue;
        entry.timeoutSeen = entry.token->hasTimedOut();
        tellWaitOver(id, entry);
    }
    for (auto &[link, failure] : m_failedLinks) {
        if (siteOf(link) == site)
            failure.siteAnswered = true;
    }
}

void RequestPool::tellWaitOver(int id, Entry &entry)
{
    entry.told = false;
    if (!entry.showsWait || !entry.waitsOnSite)
        return;
    entry.showsWait = false;
    m_reporter.post(id, entry.generation,
                    [notice = entry.waitsOnSite, id](const Callbacks &callbacks) { notice(callbacks, id, false); });
}

bool RequestPool::isRetried(const std::string &link, Clock::time_point now)
{
    const auto found = m_failedLinks.find(link);
    if (found == m_failedLinks.end())
        return false;
    if (now - found->second.since < m_failureWindow)
        return true;
    m_failedLinks.erase(found);
    return false;
}

void RequestPool::remember(const std::string &link, const RequestReply &reply, bool passingFailure,
                           Clock::time_point askedAt, Clock::time_point now)
{
    if (link.empty())
        return;
    if (!passingFailure) {
        m_failedLinks.erase(link);
        return;
    }
    const auto [it, added] = m_failedLinks.try_emplace(link);
    Failure &failure = it->second;
    // A request asked after the link's wait was over begins a new one.
    if (added || askedAt - failure.since >= m_failureWindow)
        failure.since = askedAt;
    failure.at = now;
    failure.reply = reply;
    failure.siteAnswered = false;
    if (m_failedLinks.size() > kFailuresKept)
        forgetOldFailures(now);
}

// Links of rows removed since are never asked again: those past their time go, and the oldest while too many are left.
void RequestPool::forgetOldFailures(Clock::time_point now)
{
    for (auto it = m_failedLinks.begin(); it != m_failedLinks.end();)
        it = now - it->second.since >= m_failureWindow ? m_failedLinks.erase(it) : std::next(it);
    while (m_failedLinks.size() > kFailuresKept) {
        m_failedLinks.erase(std::min_element(m_failedLinks.begin(), m_failedLinks.end(),
                                             [](const auto &a, const auto &b) { return a.second.at < b.second.at; }));
    }
}

int RequestPool::failureBeforeTurn(const std::string &link)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    if (!m_turns || !isRetried(link, now))
        return 0;
    const int code = m_failedLinks[link].reply.http;
    return !ProxyFault::isProxyCode(code) && m_turns->isBeforeTurn(link, now) ? code : 0;
}

std::size_t RequestPool::failuresKept()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failedLinks.size();
}

void RequestPool::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        auto next = m_entries.end();
        m_workWake.wait(lock, [&] {
            next = m_stopped ? m_entries.end() : nextToStart(loadAt(Clock::now()));
            return m_stopped || next != m_entries.end();
        });
        if (m_stopped)
            break;
        const int id = next->first;
        Entry &entry = next->second;
        const bool network = !entry.site.empty();
        ++m_busy;
        m_networkBusy += network;
        entry.started = true;
        // The bound counts from the start of the work, not from the queue.
        entry.startedAt = Clock::now();
        entry.deadline = entry.startedAt + m_bound;
        const Job job = std::move(entry.job);
        const std::shared_ptr<CancelToken> token = entry.token;
        dispatch(entry.startedAt);
        lock.unlock();
        m_watchWake.notify_all();
        const DelayNote delays;
        RequestReply reply = job(*token);
        const bool passingFailure = RetryPolicy::isWaitedOut(reply.http);
        const bool timedOut = reply.http == kTimedOut;
        answer(id, std::move(reply), passingFailure, timedOut, delays.longest());
        lock.lock();
        --m_busy;
        m_networkBusy -= network;
        dispatch(Clock::now());
    }
    --m_alive;
    m_exited.notify_all();
}

void RequestPool::answer(int id, RequestReply reply, bool passingFailure, bool timedOut,
                         std::chrono::seconds serverDelay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    const Clock::time_point now = Clock::now();
    remember(it->second.link, reply, passingFailure, it->second.startedAt, now);
    settleTurn(id, it->second, passingFailure, reply.http, serverDelay);
    if (passingFailure && it->second.verdict && outlastsRowWait(it->second, serverDelay, now))
        reply = it->second.verdict(reply.http);
    Deliver deliver = std::move(it->second.deliver);
    const uint32_t generation = it->second.generation;
    const std::string site = it->second.site;
    const bool silent = timedOut || (it->second.token->hasTimedOut() && !it->second.timeoutSeen);
    m_entries.erase(it);
    if (silent && !site.empty())
        m_silentSites.insert(site);
    if (passingFailure) {
        m_heardSites.erase(site);
        const auto look = m_siteLooks.find(site);
        if (look != m_siteLooks.end() && look->second == Look::Answered)
            look->second = Look::Silent;
    } else if (!site.empty())
        m_heardSites.insert(site);
    siteSettled(site, !passingFailure);
    postFinal(id, generation, std::move(deliver), std::move(reply));
}

void RequestPool::postFinal(int id, uint32_t generation, Deliver deliver, RequestReply reply)
{
    m_reporter.postFinal(id, generation,
                         [deliver = std::move(deliver), id, reply = std::move(reply)](const Callbacks &callbacks) {
                             deliver(callbacks, id, reply);
                         });
}

RequestPool::Clock::time_point RequestPool::waitEnds(const Entry &entry) const
{
    if (entry.started || !entry.retried || !entry.waitsOnSite)
        return Clock::time_point::max();
    const auto found = m_failedLinks.find(entry.link);
    return found == m_failedLinks.end() ? Clock::time_point::max() : found->second.since + m_failureWindow;
}

RequestPool::Clock::time_point RequestPool::rowWaitEnds(const Entry &entry, Clock::time_point now) const
{
    const auto found = m_failedLinks.find(entry.link);
    if (entry.afresh || found == m_failedLinks.end())
        return (entry.started ? entry.startedAt : now) + NetworkWait::window();
    // The program's wait begins with the answer to the request that began the link's trouble; later, its count may
    // lag this one's, so a row is given the longer wait then.
    const bool began = entry.started && found->second.since == entry.startedAt;
    return found->second.since + (began ? std::chrono::milliseconds(NetworkWait::window()) : m_failureWindow);
}

bool RequestPool::outlastsRowWait(const Entry &entry, std::chrono::milliseconds named, Clock::time_point now) const
{
    const Clock::time_point ends = rowWaitEnds(entry, now);
    return ends > now && NetworkWait::outlasts(named, now, ends);
}

bool RequestPool::isOutlasted(const Entry &entry, Clock::time_point now, int *code) const
{
    if (entry.started || !entry.verdict || !m_turns || entry.site.empty() || !m_turns->isTroubled(entry.link, code))
        return false;
    return outlastsRowWait(entry, m_turns->namedDelay(entry.link, now), now);
}

void RequestPool::endTriesPastTheirWait(Clock::time_point now)
{
    std::vector<std::pair<int, RequestReply>> ended;
    for (const auto &[id, entry] : m_entries) {
        int code = 0;
        if (waitEnds(entry) <= now)
            ended.emplace_back(id, m_failedLinks[entry.link].reply);
        else if (isOutlasted(entry, now, &code))
            ended.emplace_back(id, entry.verdict(code));
    }
    for (auto &[id, reply] : ended) {
        const auto it = m_entries.find(id);
        Deliver deliver = std::move(it->second.deliver);
        const uint32_t generation = it->second.generation;
        const std::string site = it->second.site;
        m_entries.erase(it);
        if (m_turns)
            m_turns->leave(id);
        siteSettled(site, false);
        postFinal(id, generation, std::move(deliver), std::move(reply));
    }
}

bool RequestPool::cancel(int id)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_entries.find(id);
        if (it == m_entries.end())
            return false;
        it->second.token->cancel();
        const std::string site = it->second.site;
        const std::string link = it->second.link;
        const bool asked = it->second.started && !site.empty();
        m_entries.erase(it);
        // A request under way has reached its site, whose next knock waits for it as for one answered.
        if (m_turns && asked)
            m_turns->cutShort(id, link, Clock::now());
        else if (m_turns)
            m_turns->leave(id);
        siteSettled(site, false);
        dispatch(Clock::now());
    }
    m_reporter.close(id);
    return true;
}

void RequestPool::cancelLane(Lane lane)
{
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &[id, entry] : m_entries) {
            if (entry.lane == lane)
                ids.push_back(id);
        }
    }
    for (const int id : ids)
        cancel(id);
}

void RequestPool::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopped) {
        auto next = Clock::time_point::max();
        const auto now = Clock::now();
        std::vector<int> expired;
        for (const auto &[id, entry] : m_entries) {
            if (!entry.started && m_turns && entry.waitsOnSite && !entry.site.empty() && m_turns->isTroubled(entry.link))
                next = std::min(next, now + kTurnLook);
            next = std::min(next, waitEnds(entry));
            if (!entry.started)
                continue;
            if (entry.deadline <= now)
                expired.push_back(id);
            else if (entry.deadline < next)
                next = entry.deadline;
            // A job that passes its grace while links wait lends them a look.
            const Clock::time_point graceEnds = entry.startedAt + m_grace;
            if (m_looks && !entry.lent && !entry.site.empty() && graceEnds > now && graceEnds < next)
                next = graceEnds;
            // When a job passes the stall mark, its share goes to the queue.
            if (holdsShare(entry, now) && entry.startedAt + m_stallMark < next)
                next = entry.startedAt + m_stallMark;
            if (entry.site.empty() || m_silentSites.count(entry.site))
                continue;
            if (entry.token->hasTimedOut() && !entry.timeoutSeen)
                m_silentSites.insert(entry.site);
            else if (!holdsShare(entry, now) && now + kTimeOutLook < next)
                next = now + kTimeOutLook;
        }
        for (const int id : expired) {
            const auto it = m_entries.find(id);
            if (it == m_entries.end())
                continue;
            it->second.token->cancel();
            RequestReply reply = it->second.timeoutReply;
            lock.unlock();
            answer(id, std::move(reply), true, false);
            lock.lock();
        }
        dispatch(Clock::now());
        if (!expired.empty())
            continue;
        if (next == Clock::time_point::max())
            m_watchWake.wait(lock);
        else
            m_watchWake.wait_until(lock, next);
    }
}

void RequestPool::shutdown(std::chrono::milliseconds bound)
{
    std::vector<std::thread> threads;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        for (auto &[id, entry] : m_entries)
            entry.token->cancel();
        m_entries.clear();
        m_workWake.notify_all();
        m_watchWake.notify_all();
    }
    if (m_watchdog.joinable())
        m_watchdog.join();
    // The look thread may wait for the lock to tell an answer.
    if (m_looks)
        m_looks->shutdown();
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool allEnded = m_exited.wait_for(lock, bound, [this] { return m_alive == 0; });
    threads.swap(m_threads);
    lock.unlock();
    for (std::thread &thread : threads) {
        // Threads still busy then are left to end alone.
        if (allEnded)
            thread.join();
        else
            thread.detach();
    }
}
