#include "requestpool.h"

#include "reporter.h"

#include <vector>

RequestPool::RequestPool(Reporter &reporter, int workers, std::chrono::milliseconds bound)
    : m_reporter(reporter)
    , m_bound(bound)
    , m_workers("hive-request", workers)
    , m_watchdog([this] { watch(); })
{
}

RequestPool::~RequestPool()
{
    shutdown(std::chrono::milliseconds(500));
}

void RequestPool::submit(int id, Lane lane, Job job, Deliver deliver, RequestReply timeoutReply)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        Entry entry;
        entry.lane = lane;
        entry.generation = m_reporter.open(id);
        entry.token = CancelToken::create();
        entry.deliver = std::move(deliver);
        entry.timeoutReply = std::move(timeoutReply);
        m_entries[id] = std::move(entry);
    }
    m_workers.submit(static_cast<int>(lane), [this, id, job = std::move(job)] { runJob(id, job); });
}

void RequestPool::runJob(int id, const Job &job)
{
    std::shared_ptr<CancelToken> token;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_entries.find(id);
        if (it == m_entries.end())
            return; // cancelled while queued
        // The bound counts from the start of the work, not from the queue.
        it->second.started = true;
        it->second.deadline = std::chrono::steady_clock::now() + m_bound;
        token = it->second.token;
    }
    m_watchWake.notify_all();
    answer(id, job(*token));
}

void RequestPool::answer(int id, RequestReply reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    Deliver deliver = std::move(it->second.deliver);
    const uint32_t generation = it->second.generation;
    m_entries.erase(it);
    m_reporter.postFinal(id, generation, [deliver = std::move(deliver), id, reply = std::move(reply)](
                                             const Callbacks &callbacks) { deliver(callbacks, id, reply); });
}

bool RequestPool::cancel(int id)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_entries.find(id);
        if (it == m_entries.end())
            return false;
        it->second.token->cancel();
        m_entries.erase(it);
    }
    m_reporter.close(id);
    return true;
}

void RequestPool::cancelLane(Lane lane)
{
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &[id, entry] : m_entries) {
            if (entry.lane == lane)
                ids.push_back(id);
        }
    }
    for (const int id : ids)
        cancel(id);
}

void RequestPool::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopped) {
        auto next = std::chrono::steady_clock::time_point::max();
        const auto now = std::chrono::steady_clock::now();
        std::vector<int> expired;
        for (const auto &[id, entry] : m_entries) {
            if (!entry.started)
                continue;
            if (entry.deadline <= now)
                expired.push_back(id);
            else if (entry.deadline < next)
                next = entry.deadline;
        }
        for (const int id : expired) {
            const auto it = m_entries.find(id);
            if (it == m_entries.end())
                continue;
            it->second.token->cancel();
            RequestReply reply = it->second.timeoutReply;
            lock.unlock();
            answer(id, std::move(reply));
            lock.lock();
        }
        if (!expired.empty())
            continue;
        if (next == std::chrono::steady_clock::time_point::max())
            m_watchWake.wait(lock);
        else
            m_watchWake.wait_until(lock, next);
    }
}

void RequestPool::shutdown(std::chrono::milliseconds bound)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        for (auto &[id, entry] : m_entries)
            entry.token->cancel();
        m_entries.clear();
    }
    m_watchWake.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
    m_workers.shutdown(bound);
}
