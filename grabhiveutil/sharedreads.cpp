#include "sharedreads.h"

#include "canceltoken.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

// How often one who waits for another's read looks whether it was cancelled itself.
constexpr std::chrono::milliseconds kCancelLook(100);

struct Flight
{
    bool done = false;
    int waiting = 0;
    ExtractResult result;
};

struct Flights
{
    std::mutex mutex;
    std::condition_variable landed;
    std::unordered_map<std::string, std::shared_ptr<Flight>> running;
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

} // namespace

ExtractResult SharedReads::share(const std::string &key, const CancelToken &token, const Read &read)
{
    Flights &all = flights();
    std::unique_lock<std::mutex> lock(all.mutex);
    for (;;) {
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
    all.running.emplace(key, flight);
    lock.unlock();
    ExtractResult result = read();
    lock.lock();
    flight->result = result;
    flight->done = true;
    all.running.erase(key);
    all.landed.notify_all();
    return result;
}

int SharedReads::waitingOn(const std::string &key)
{
    Flights &all = flights();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.running.find(key);
    return found == all.running.end() ? 0 : found->second->waiting;
}
