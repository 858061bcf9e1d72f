#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <list>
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

    // False when the link is not cached or its entry is stale.
    bool find(const std::string &key, Entry &entry);
    void store(const std::string &key, Entry entry);

private:
    struct Slot
    {
        std::string key;
        Entry entry;
        std::chrono::steady_clock::time_point stored;
    };

    std::mutex m_mutex;
    std::list<Slot> m_slots; // most recent first
};
