#include "mediaheaderstore.h"

#include "cookielines.h"

namespace {

// A session parses a few thousand pages at most; older entries belong to links long downloaded.
constexpr size_t kCapacity = 4096;

} // namespace

void MediaHeaderStore::remember(const std::string &url, MediaRequestHeaders headers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    entry(url) = Kept { std::move(headers.headers), shared(std::move(headers.cookies)), headers.httpsRedirectsOnly };
}

void MediaHeaderStore::add(const std::string &url, const MediaRequestHeaders &given)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Kept &kept = entry(url);
    kept.cookies = shared(CookieLines::joined(kept.cookies ? *kept.cookies : std::string(), given.cookies));
    kept.httpsRedirectsOnly = kept.httpsRedirectsOnly || given.httpsRedirectsOnly;
}

MediaHeaderStore::Kept &MediaHeaderStore::entry(const std::string &url)
{
    if (m_byUrl.find(url) == m_byUrl.end())
        m_order.push_back(url);
    Kept &found = m_byUrl[url];
    // The entry just made is the newest, so it is never the one dropped.
    while (m_order.size() > kCapacity) {
        m_byUrl.erase(m_order.front());
        m_order.pop_front();
    }
    return found;
}

// The formats of one parse are remembered one after another with the same cookies.
std::shared_ptr<const std::string> MediaHeaderStore::shared(std::string cookies)
{
    if (!m_lastCookies || *m_lastCookies != cookies)
        m_lastCookies = std::make_shared<const std::string>(std::move(cookies));
    return m_lastCookies;
}

MediaRequestHeaders MediaHeaderStore::lookup(const std::string &url) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_byUrl.find(url);
    if (it == m_byUrl.end())
        return MediaRequestHeaders();
    const Kept &kept = it->second;
    return MediaRequestHeaders { kept.headers, kept.cookies ? *kept.cookies : std::string(), kept.httpsRedirectsOnly };
}
