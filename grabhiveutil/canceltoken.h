#pragma once

#include <atomic>
#include <chrono>
#include <memory>

// Shared between a job and whoever may stop it (pause, cancel, a time bound, terminationAll). Jobs that run
// child processes poll it and end their children when it is set. The job's requests mark on it that one of them
// timed out, so that its owner can tell, while the job goes on, that it waits on a site that does not answer.
class CancelToken final
{
public:
    using Clock = std::chrono::steady_clock;

    static std::shared_ptr<CancelToken> create(Clock::duration bound = Clock::duration::zero());

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled || hasExpired(); }
    bool hasExpired() const;
    Clock::time_point deadline() const { return m_deadline; }
    // The job holds the token as const; the mark is the one thing it writes.
    void markTimedOut() const { m_timedOut = true; }
    bool hasTimedOut() const { return m_timedOut; }

private:
    std::atomic<bool> m_cancelled { false };
    mutable std::atomic<bool> m_timedOut { false };
    Clock::time_point m_deadline = Clock::time_point::max();
};
