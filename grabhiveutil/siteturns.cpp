#include "siteturns.h"

#include "requestpool.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

std::size_t keyOf(const std::string &link)
{
    return std::hash<std::string> {}(link);
}

} // namespace

bool SiteTurns::mayKnock(int id, const std::string &link, Clock::time_point now, int *code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    if (found == m_sites.end())
        return true;
    Site &site = found->second;
    site.lastTouched = ++m_touches;
    if (site.knocker != id && !waits(site, id))
        join(site, id, link);
    // Every task that knocked has gone (paused, say): the turn goes to the one due, not to the first one back.
    if (site.knocker == 0 && now >= site.notBefore)
        passTurn(site);
    if (site.knocker == id && now >= site.notBefore)
        return true;
    *code = site.code;
    return false;
}

void SiteTurns::troubled(int id, const std::string &link, int code, Clock::time_point now, Clock::time_point next,
                         std::chrono::seconds named)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Site &site = touch(link);
    dropWaiter(site, id);
    turnAway(site, link);
    join(site, id, link);
    if (site.knocker == id || site.knocker == 0)
        passTurn(site);
    site.code = code;
    site.delay = std::max(next - now, Clock::duration::zero());
    if (named.count() >= 0)
        site.namedUntil = std::max(site.namedUntil, now + named);
    site.notBefore = std::max({ site.notBefore, next, site.namedUntil, now + m_wait.interval(++site.rounds) });
    forgetIdle();
}

std::chrono::milliseconds SiteTurns::namedDelay(const std::string &link, Clock::time_point now) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    if (found == m_sites.end() || found->second.namedUntil <= now)
        return std::chrono::milliseconds(-1);
    return std::chrono::ceil<std::chrono::milliseconds>(found->second.namedUntil - now);
}

void SiteTurns::cutShort(int id, const std::string &link, Clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    if (found != m_sites.end()) {
        Site &site = found->second;
        turnAway(site, link);
        const Clock::duration pause = std::max<Clock::duration>(site.delay, m_wait.interval(site.rounds));
        site.notBefore = std::max(site.notBefore, now + pause);
    }
    leaveLocked(id);
}

void SiteTurns::knocking(int id, const std::string &link, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Site &site = touch(link);
    if (site.knocker == 0) {
        dropWaiter(site, id);
        site.knocker = id;
    }
    if (site.code == 0)
        site.code = code;
}

bool SiteTurns::isTroubled(const std::string &link, int *code) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    if (found == m_sites.end())
        return false;
    if (code)
        *code = found->second.code;
    return true;
}

bool SiteTurns::isBeforeTurn(const std::string &link, Clock::time_point now) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string key = RequestPool::siteOf(link);
    const auto named = m_namedAfterServed.find(key);
    if (named != m_namedAfterServed.end() && now < named->second)
        return true;
    const auto found = m_sites.find(key);
    if (found == m_sites.end())
        return false;
    const Site &site = found->second;
    return now < site.notBefore || site.knocker != 0 || !site.line.empty();
}

void SiteTurns::served(const std::string &link)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    if (found == m_sites.end())
        return;
    keepNamed(found->first, found->second.namedUntil);
    m_sites.erase(found);
}

// A site that serves again ends its trouble, but not the delay it named: no ask made for the link it turned away
// comes before that delay's end.
void SiteTurns::keepNamed(const std::string &site, Clock::time_point until)
{
    const Clock::time_point now = Clock::now();
    for (auto it = m_namedAfterServed.begin(); it != m_namedAfterServed.end();)
        it = it->second <= now ? m_namedAfterServed.erase(it) : std::next(it);
    if (until <= now)
        return;
    m_namedAfterServed[site] = until;
    while (m_namedAfterServed.size() > kIdleSitesKept)
        m_namedAfterServed.erase(std::min_element(m_namedAfterServed.begin(), m_namedAfterServed.end(),
                                                  [](const auto &a, const auto &b) { return a.second < b.second; }));
}

void SiteTurns::leave(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    leaveLocked(id);
}

void SiteTurns::leaveLocked(int id)
{
    for (auto &[key, site] : m_sites) {
        dropWaiter(site, id);
        if (site.knocker == id)
            passTurn(site);
    }
    forgetIdle();
}

std::size_t SiteTurns::linksKept(const std::string &link) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    return found == m_sites.end() ? 0 : found->second.turnedAway.size();
}

// The turn goes to the front of the line; to none when no task waits.
void SiteTurns::passTurn(Site &site)
{
    site.knocker = site.line.empty() ? 0 : site.line.front().id;
    if (!site.line.empty())
        site.line.pop_front();
}

void SiteTurns::dropWaiter(Site &site, int id)
{
    site.line.erase(std::remove_if(site.line.begin(), site.line.end(), [id](const Waiter &w) { return w.id == id; }),
                    site.line.end());
}

bool SiteTurns::waits(const Site &site, int id)
{
    return std::any_of(site.line.cbegin(), site.line.cend(), [id](const Waiter &w) { return w.id == id; });
}

// Behind every task whose link the site turned away no later than this one's: a link it never turned away joins
// behind the other such links only, one turned away long ago before those turned away since.
void SiteTurns::join(Site &site, int id, const std::string &link)
{
    const auto found = site.turnedAway.find(keyOf(link));
    const Waiter waiter { found == site.turnedAway.end() ? 0 : found->second, id };
    const auto place = std::upper_bound(site.line.begin(), site.line.end(), waiter,
                                        [](const Waiter &a, const Waiter &b) { return a.turnedAway < b.turnedAway; });
    site.line.insert(place, waiter);
}

// A busy site may be given thousands of links: it keeps the latest few, which are those whose place is at stake.
void SiteTurns::turnAway(Site &site, const std::string &link)
{
    site.turnedAway[keyOf(link)] = ++m_turnsAway;
    if (site.turnedAway.size() <= kLinksKept)
        return;
    const auto oldest = std::min_element(site.turnedAway.begin(), site.turnedAway.end(),
                                         [](const auto &a, const auto &b) { return a.second < b.second; });
    site.turnedAway.erase(oldest);
}

SiteTurns::Site &SiteTurns::touch(const std::string &link)
{
    Site &site = m_sites[RequestPool::siteOf(link)];
    site.lastTouched = ++m_touches;
    return site;
}

// A site no task knocks at or waits for is kept in trouble (its tasks may only be paused), but only the most recently
// troubled few: the sites kept, and what each leave walks, stay bounded however many sites a run meets.
void SiteTurns::forgetIdle()
{
    std::vector<std::pair<uint64_t, std::string>> idle;
    for (const auto &[key, site] : m_sites) {
        if (site.knocker == 0 && site.line.empty())
            idle.emplace_back(site.lastTouched, key);
    }
    if (idle.size() <= kIdleSitesKept)
        return;
    const auto oldestKept = idle.end() - static_cast<std::ptrdiff_t>(kIdleSitesKept);
    std::nth_element(idle.begin(), oldestKept, idle.end());
    for (auto it = idle.begin(); it != oldestKept; ++it)
        m_sites.erase(it->second);
}
