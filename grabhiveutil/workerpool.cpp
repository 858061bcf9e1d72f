/*
 * Runs submitted jobs on worker threads that share one queue. submit, the workers and shutdown
 * meet under m_mutex: m_wake tells workers of a job or the stop, and m_exited tells shutdown that
 * a worker has left. Once stopped, the pool takes no more jobs.
 */
#include "workerpool.h"

#include <pthread.h>

WorkerPool::WorkerPool(std::string name, int threads)
    : m_name(std::move(name))
    , m_threadCount(threads < 1 ? 1 : threads)
{
}

WorkerPool::~WorkerPool()
{
    shutdown(std::chrono::milliseconds(500));
}

void WorkerPool::submit(int priority, Job job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        if (m_threads.empty())
            startThreads();
        m_queue.emplace(priority, std::move(job));
    }
    m_wake.notify_one();
}

void WorkerPool::startThreads()
{
    for (int i = 0; i < m_threadCount; ++i) {
        m_threads.emplace_back([this] { run(); });
        // Linux thread names hold 15 characters and a terminator; a longer one would be refused.
        pthread_setname_np(m_threads.back().native_handle(), m_name.substr(0, 15).c_str());
    }
    // submit still holds m_mutex, so no new thread can count itself out before this is set.
    m_alive = m_threadCount;
}

void WorkerPool::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopped || !m_queue.empty(); });
        if (m_stopped)
            break;
        Job job = std::move(m_queue.begin()->second);
        m_queue.erase(m_queue.begin());
        lock.unlock();
        job();
        // Frees what the job captured while the lock is still open, so a destructor there may call
        // submit.
        job = nullptr;
        lock.lock();
    }
    --m_alive;
    m_exited.notify_all();
}

void WorkerPool::shutdown(std::chrono::milliseconds bound)
{
    std::vector<std::thread> threads;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        m_wake.notify_all();
        const bool allEnded = m_exited.wait_for(lock, bound, [this] { return m_alive == 0; });
        threads.swap(m_threads);
        if (!allEnded) {
            for (std::thread &thread : threads)
                thread.detach();
            return;
        }
    }
    for (std::thread &thread : threads)
        thread.join();
}
