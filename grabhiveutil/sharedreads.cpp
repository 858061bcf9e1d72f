#include "sharedreads.h"

#include "canceltoken.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

// How often one who waits for another's read looks whether it was cancelled itself.
constexpr std::chrono::milliseconds kCancelLook(100);

thread_local bool t_fresh = false;

struct Flight
{
    bool done = false;
    int waiting = 0;
    ExtractResult result;
};

struct Kept
{
    std::string key;
    ExtractResult result;
    Clock::time_point stored;
    Clock::time_point began; // when its read began: a read begun later knows better
};

struct Flights
{
    std::mutex mutex;
    std::condition_variable landed;
    std::unordered_map<std::string, std::shared_ptr<Flight>> running;
    std::list<Kept> kept; // newest first
};

Flights &flights()
{
    static Flights *shared = new Flights; // threads a bounded shutdown left running may still use it at exit
    return *shared;
}

ExtractResult cancelled()
{
    ExtractResult result;
    result.status = ExtractResult::Status::Cancelled;
    return result;
}

// Under the lock: the answer kept for the key, once stale answers are gone; null when none.
const ExtractResult *keptAnswer(Flights &all, const std::string &key)
{
    const Clock::time_point oldest = Clock::now() - SharedReads::kKeptFor;
    while (!all.kept.empty() && all.kept.back().stored < oldest)
        all.kept.pop_back();
    for (const Kept &each : all.kept) {
        if (each.key == key)
            return &each.result;
    }
    return nullptr;
}

// Drops the answer kept for the key from a read begun before `began`; true when none is left.
bool forgetOlder(Flights &all, const std::string &key, Clock::time_point began)
{
    all.kept.remove_if([&](const Kept &each) { return each.key == key && each.began <= began; });
    return std::none_of(all.kept.begin(), all.kept.end(), [&key](const Kept &each) { return each.key == key; });
}

void keepAnswer(Flights &all, const std::string &key, const ExtractResult &result, Clock::time_point began)
{
    if (!forgetOlder(all, key, began))
        return;
    all.kept.push_front(Kept { key, result, Clock::now(), began });
    if (all.kept.size() > SharedReads::kMostKept)
        all.kept.pop_back();
}

} // namespace

SharedReads::Fresh::Fresh(bool on)
    : m_outer(t_fresh)
{
    t_fresh = t_fresh || on;
}

SharedReads::Fresh::~Fresh()
{
    t_fresh = m_outer;
}

ExtractResult SharedReads::share(const std::string &key, const CancelToken &token, const Read &read, const Keep &keep)
{
    Flights &all = flights();
    std::unique_lock<std::mutex> lock(all.mutex);
    // A fresh read runs beside one under way, which may have begun before the failure it retries.
    while (!t_fresh) {
        if (const ExtractResult *answer = keptAnswer(all, key))
            return *answer;
        const auto found = all.running.find(key);
        if (found == all.running.end())
            break;
        const std::shared_ptr<Flight> flight = found->second;
        ++flight->waiting;
        while (!flight->done && !token.isCancelled())
            all.landed.wait_for(lock, kCancelLook);
        --flight->waiting;
        if (token.isCancelled())
            return cancelled();
        if (flight->result.status != ExtractResult::Status::Cancelled)
            return flight->result;
    }
    const auto flight = std::make_shared<Flight>();
    const bool own = all.running.emplace(key, flight).second;
    const Clock::time_point began = Clock::now();
    lock.unlock();
    ExtractResult result = read();
    lock.lock();
    flight->result = result;
    flight->done = true;
    if (own)
        all.running.erase(key);
    if (result.status != ExtractResult::Status::Cancelled && keep(result))
        keepAnswer(all, key, result, began);
    else if (t_fresh)
        forgetOlder(all, key, began); // what was kept was just found stale
    all.landed.notify_all();
    return result;
}

std::string SharedReads::linkKey(const char *reader, const std::string &url, const std::string &cookies,
                                 const ProxySetting &proxy)
{
    const char separator = '\0';
    return reader + (separator + url) + separator + cookies + separator + proxy.proxy + separator + proxy.credentials;
}

int SharedReads::waitingOn(const std::string &key)
{
    Flights &all = flights();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.running.find(key);
    return found == all.running.end() ? 0 : found->second->waiting;
}
