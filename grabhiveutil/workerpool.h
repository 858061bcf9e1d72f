#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A fixed number of named engine threads taking jobs by priority (lower first, FIFO within one priority).
// Threads start with the first job, so a pool that is never used costs nothing.
class WorkerPool final
{
public:
    using Job = std::function<void()>;

    WorkerPool(std::string name, int threads);
    ~WorkerPool();

    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    void submit(int priority, Job job);
    // Drops queued jobs and waits up to `bound` for running ones; threads still busy then are left to end alone.
    void shutdown(std::chrono::milliseconds bound);

private:
    void startThreads();
    void run();

    const std::string m_name;
    const int m_threadCount;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_exited;
    std::multimap<int, Job> m_queue;
    std::vector<std::thread> m_threads;
    int m_alive = 0;
    bool m_stopped = false;
};
