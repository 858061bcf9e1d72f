#include "mediaheaderstore.h"

namespace {

// A session parses a few thousand pages at most; older entries belong to links long downloaded.
constexpr size_t kCapacity = 4096;

} // namespace

void MediaHeaderStore::remember(const std::string &url, MediaRequestHeaders headers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_byUrl.find(url) == m_byUrl.end())
        m_order.push_back(url);
    m_byUrl[url] = std::move(headers);
    while (m_order.size() > kCapacity) {
        m_byUrl.erase(m_order.front());
        m_order.pop_front();
    }
}

MediaRequestHeaders MediaHeaderStore::lookup(const std::string &url) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_byUrl.find(url);
    return it == m_byUrl.end() ? MediaRequestHeaders() : it->second;
}
