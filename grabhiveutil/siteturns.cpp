#include "siteturns.h"

#include "requestpool.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool holds(const std::deque<int> &ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void remove(std::deque<int> &ids, int id)
{
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

} // namespace

bool SiteTurns::mayKnock(int id, const std::string &link, Clock::time_point now, int *code, bool fresh)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    if (found == m_sites.end())
        return true;
    Site &site = found->second;
    site.lastTouched = ++m_touches;
    if (site.knocker == 0)
        site.knocker = id; // every task that knocked has gone: the first one back knocks alone
    if (site.knocker == id && now >= site.notBefore)
        return true;
    if (site.knocker != id && !holds(site.fresh, id) && !holds(site.waiting, id))
        (fresh ? site.fresh : site.waiting).push_back(id);
    *code = site.code;
    return false;
}

void SiteTurns::troubled(int id, const std::string &link, int code, Clock::time_point now, Clock::time_point next)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Site &site = touch(link);
    dropWaiter(site, id);
    site.waiting.push_back(id);
    if (site.knocker == id || site.knocker == 0)
        passTurn(site);
    site.code = code;
    site.delay = std::max(next - now, Clock::duration::zero());
    site.notBefore = std::max({ site.notBefore, next, now + m_wait.interval(++site.rounds) });
    forgetIdle();
}

void SiteTurns::cutShort(int id, const std::string &link, Clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    if (found != m_sites.end()) {
        Site &site = found->second;
        const Clock::duration pause = std::max<Clock::duration>(site.delay, m_wait.interval(site.rounds));
        site.notBefore = std::max(site.notBefore, now + pause);
    }
    leaveLocked(id);
}

void SiteTurns::knocking(int id, const std::string &link, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Site &site = touch(link);
    if (site.knocker == 0)
        site.knocker = id;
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

void SiteTurns::served(const std::string &link)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sites.erase(RequestPool::siteOf(link));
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

// The turn goes to the task that has waited longest among those the site has not turned away yet, then among the
// others; to none when no task waits.
void SiteTurns::passTurn(Site &site)
{
    std::deque<int> &line = site.fresh.empty() ? site.waiting : site.fresh;
    site.knocker = line.empty() ? 0 : line.front();
    if (!line.empty())
        line.pop_front();
}

void SiteTurns::dropWaiter(Site &site, int id)
{
    remove(site.fresh, id);
    remove(site.waiting, id);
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
        if (site.knocker == 0 && site.fresh.empty() && site.waiting.empty())
            idle.emplace_back(site.lastTouched, key);
    }
    if (idle.size() <= kIdleSitesKept)
        return;
    const auto oldestKept = idle.end() - static_cast<std::ptrdiff_t>(kIdleSitesKept);
    std::nth_element(idle.begin(), oldestKept, idle.end());
    for (auto it = idle.begin(); it != oldestKept; ++it)
        m_sites.erase(it->second);
}
