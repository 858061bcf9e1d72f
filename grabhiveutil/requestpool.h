#pragma once

#include "canceltoken.h"
#include "workerpool.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

class Callbacks;
class Reporter;

// The answer of a parse, search or suggestion request: the HTTP argument and the text of its callback.
struct RequestReply
{
    int http = 200;
    std::string text;
};

// Runs parse and search jobs (each typically one yt-dlp child) on a few engine threads and guarantees one
// answer per id: the job's own reply, or the time-out reply when the job runs past the bound, unless the id
// was cancelled. Interactive requests (searches, format lists) go before batch parses.
class RequestPool final
{
public:
    enum class Lane { Interactive = 0, Batch = 1 };
    using Job = std::function<RequestReply(const CancelToken &)>;
    using Deliver = std::function<void(const Callbacks &, int id, const RequestReply &)>;

    RequestPool(Reporter &reporter, int workers, std::chrono::milliseconds bound);
    ~RequestPool();

    RequestPool(const RequestPool &) = delete;
    RequestPool &operator=(const RequestPool &) = delete;

    // `timeoutReply` answers the id when its job runs longer than the bound; the job is then cancelled.
    void submit(int id, Lane lane, Job job, Deliver deliver, RequestReply timeoutReply);
    // Drops the id's job without an answer; false for an id the pool does not hold.
    bool cancel(int id);
    // Drops every queued or running job of the lane without answers.
    void cancelLane(Lane lane);
    void shutdown(std::chrono::milliseconds bound);

private:
    struct Entry
    {
        Lane lane = Lane::Interactive;
        uint32_t generation = 0;
        std::shared_ptr<CancelToken> token;
        Deliver deliver;
        RequestReply timeoutReply;
        bool started = false;
        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    };

    void runJob(int id, const Job &job);
    void answer(int id, RequestReply reply);
    void watch();

    Reporter &m_reporter;
    const std::chrono::milliseconds m_bound;
    WorkerPool m_workers;
    std::mutex m_mutex;
    std::condition_variable m_watchWake;
    std::unordered_map<int, Entry> m_entries;
    bool m_stopped = false;
    std::thread m_watchdog;
};
