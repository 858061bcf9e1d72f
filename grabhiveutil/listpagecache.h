#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>

// The results of a list or search already fetched, per link, so that its next pages cost no new extraction.
class ListPageCache final
{
public:
    struct Entry
    {
        nlohmann::json items = nlohmann::json::array(); // built results, in order
        nlohmann::json list; // {"type","header"}, null for keyword results
        bool complete = false; // no result lies beyond `items`
    };

    // Entries are shared and never changed once stored, so paging a long list copies nothing.
    using EntryPtr = std::shared_ptr<const Entry>;

    // Null when the link is not cached or its entry is stale.
    EntryPtr find(const std::string &key);
    void store(const std::string &key, EntryPtr entry);

private:
    struct Slot
    {
        std::string key;
        EntryPtr entry;
        std::chrono::steady_clock::time_point stored;
    };

    std::mutex m_mutex;
    std::list<Slot> m_slots; // most recent first
};
