#include "mediaheaderstore.h"

#include "cookielines.h"

namespace {

// A session parses a few thousand pages at most; older entries belong to links long downloaded.
constexpr size_t kCapacity = 4096;

} // namespace

void MediaHeaderStore::remember(const std::string &url, MediaRequestHeaders headers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    entry(url) = std::move(headers);
}

void MediaHeaderStore::add(const std::string &url, const MediaRequestHeaders &given)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    MediaRequestHeaders &kept = entry(url);
    kept.cookies = CookieLines::joined(kept.cookies, given.cookies);
    kept.httpsRedirectsOnly = kept.httpsRedirectsOnly || given.httpsRedirectsOnly;
}

MediaRequestHeaders &MediaHeaderStore::entry(const std::string &url)
{
    if (m_byUrl.find(url) == m_byUrl.end())
        m_order.push_back(url);
    MediaRequestHeaders &found = m_byUrl[url];
    // The entry just made is the newest, so it is never the one dropped.
    while (m_order.size() > kCapacity) {
        m_byUrl.erase(m_order.front());
        m_order.pop_front();
    }
    return found;
}

MediaRequestHeaders MediaHeaderStore::lookup(const std::string &url) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_byUrl.find(url);
    return it == m_byUrl.end() ? MediaRequestHeaders() : it->second;
}
