#include "siteturns.h"

#include "requestpool.h"

#include <algorithm>

namespace {

void remove(std::deque<int> &ids, int id)
{
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

} // namespace

bool SiteTurns::mayKnock(int id, const std::string &link, Clock::time_point now, int *code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sites.find(RequestPool::siteOf(link));
    if (found == m_sites.end())
        return true;
    Site &site = found->second;
    if (site.knocker == 0)
        site.knocker = id; // every task that knocked has gone: the first one back knocks alone
    if (site.knocker == id && now >= site.notBefore)
        return true;
    if (site.knocker != id && std::find(site.waiting.begin(), site.waiting.end(), id) == site.waiting.end())
        site.waiting.push_back(id);
    *code = site.code;
    return false;
}

void SiteTurns::troubled(int id, const std::string &link, int code, Clock::time_point now, Clock::time_point next)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    forgetIdle(now);
    Site &site = m_sites[RequestPool::siteOf(link)];
    remove(site.waiting, id);
    site.waiting.push_back(id);
    if (site.knocker == id || site.knocker == 0) {
        site.knocker = site.waiting.front();
        site.waiting.pop_front();
    }
    site.code = code;
    site.notBefore = std::max({ site.notBefore, next, now + m_wait.interval(++site.rounds) });
}

void SiteTurns::knocking(int id, const std::string &link, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Site &site = m_sites[RequestPool::siteOf(link)];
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
    for (auto &[key, site] : m_sites) {
        remove(site.waiting, id);
        if (site.knocker != id)
            continue;
        site.knocker = site.waiting.empty() ? 0 : site.waiting.front();
        if (!site.waiting.empty())
            site.waiting.pop_front();
    }
    forgetIdle(Clock::now());
}

// A site no task knocks at or waits for is forgotten once the delay it asked for is over: the sites kept are those
// of live tasks, and those that asked for a pause moments ago.
void SiteTurns::forgetIdle(Clock::time_point now)
{
    for (auto it = m_sites.begin(); it != m_sites.end();) {
        const Site &site = it->second;
        if (site.knocker == 0 && site.waiting.empty() && now >= site.notBefore)
            it = m_sites.erase(it);
        else
            ++it;
    }
}
