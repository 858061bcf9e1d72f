/*
 * Keeps recent list pages under a mutex, ordered by last use with the newest in front.
 */
#include "listpagecache.h"

#include <algorithm>

namespace {

constexpr size_t kCapacity = 32;
// Lists change: a list paged again after a while is fetched again.
constexpr std::chrono::minutes kLifetime(20);

} // namespace

ListPageCache::EntryPtr ListPageCache::find(const std::string &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found
        = std::find_if(m_slots.begin(), m_slots.end(), [&key](const Slot &slot) { return slot.key == key; });
    if (found == m_slots.end())
        return nullptr;
    // Age runs from the storing; a hit does not renew it, so even a busy entry expires.
    if (std::chrono::steady_clock::now() - found->stored > kLifetime) {
        m_slots.erase(found);
        return nullptr;
    }
    // Relinks the node without copying, so `found` stays valid.
    m_slots.splice(m_slots.begin(), m_slots, found);
    return found->entry;
}

void ListPageCache::store(const std::string &key, EntryPtr entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Leaves one slot per key, with a fresh time.
    m_slots.remove_if([&key](const Slot &slot) { return slot.key == key; });
    m_slots.push_front(Slot { key, std::move(entry), std::chrono::steady_clock::now() });
    while (m_slots.size() > kCapacity)
        m_slots.pop_back();
}
