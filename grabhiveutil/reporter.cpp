/*
 * Runs reports one at a time, in posting order, on a single thread, handing each the program's
 * callbacks. Opening an id gives it a fresh generation, and a report for an id counts only while
 * its generation is current, checked when it is posted and again just before it runs. m_mutex
 * guards the queue, the current generations and the running mark; m_wake tells the thread of work
 * or a stop, and m_idle tells waiters that a report has ended.
 */
#include "reporter.h"

#include "callbacks.h"

#include <pthread.h>

namespace {

// A close() from another thread waits for the report of that id that is running; this bounds the wait in case
// the program's callback blocks on something the closing thread holds.
constexpr std::chrono::seconds kCloseWaitBound(2);

} // namespace

Reporter::Reporter(const Callbacks &callbacks)
    : m_callbacks(callbacks)
    , m_thread([this] { run(); })
{
    pthread_setname_np(m_thread.native_handle(), "hive-report");
}

Reporter::~Reporter()
{
    shutdown(std::chrono::milliseconds(500));
}

uint32_t Reporter::open(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint32_t generation = m_nextGeneration++;
    // Opening an id again replaces its generation: if 8 becomes 9, reports posted with 8 are
    // dropped, even those already queued.
    m_current[id] = generation;
    return generation;
}

void Reporter::close(int id)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_current.erase(id);
    // A report may close its own id; waiting here would make the thread wait for itself.
    if (std::this_thread::get_id() == m_thread.get_id())
        return;
    m_idle.wait_for(lock, kCloseWaitBound, [&] { return !(m_running && m_runningId == id); });
}

bool Reporter::isOpen(int id, uint32_t generation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_current.find(id);
    return !m_stopped && it != m_current.end() && it->second == generation;
}

void Reporter::post(int id, uint32_t generation, Report report)
{
    enqueue({ id, generation, false, std::move(report) });
}

void Reporter::postFinal(int id, uint32_t generation, Report report)
{
    enqueue({ id, generation, true, std::move(report) });
}

void Reporter::postGlobal(Report report)
{
    enqueue({ 0, 0, false, std::move(report) });
}

void Reporter::enqueue(Item item)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped || !isCurrent(item))
            return;
        m_queue.push_back(std::move(item));
    }
    m_wake.notify_one();
}

bool Reporter::isCurrent(const Item &item) const
{
    if (item.id == 0)
        return true;
    const auto it = m_current.find(item.id);
    return it != m_current.end() && it->second == item.generation;
}

void Reporter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopped || !m_queue.empty(); });
        if (m_stopped)
            return;
        Item item = std::move(m_queue.front());
        m_queue.pop_front();
        if (!isCurrent(item))
            continue;
        // The id closes before its last report runs, so later posts with that generation are
        // dropped.
        if (item.final)
            m_current.erase(item.id);
        m_running = true;
        m_runningId = item.id;
        // Unlocked so that the report may itself call open, close or post, which take this mutex.
        lock.unlock();
        item.report(m_callbacks);
        item.report = nullptr; // release captured texts outside the lock
        lock.lock();
        m_running = false;
        m_runningId = 0;
        m_idle.notify_all();
    }
}

void Reporter::shutdown(std::chrono::milliseconds bound)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopped = true;
        // Reports still waiting, final ones too, are dropped rather than run.
        m_queue.clear();
        m_current.clear();
        m_wake.notify_all();
        if (std::this_thread::get_id() != m_thread.get_id())
            m_idle.wait_for(lock, bound, [this] { return !m_running; });
        if (m_running && std::this_thread::get_id() != m_thread.get_id()) {
            // A callback that does not return must not hold up the program's exit.
            if (m_thread.joinable())
                m_thread.detach();
            return;
        }
    }
    // A thread cannot join itself, so a call from within a report detaches. After a join or
    // detach, a second call, such as the destructor's, skips this.
    if (m_thread.joinable()) {
        if (std::this_thread::get_id() == m_thread.get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}
