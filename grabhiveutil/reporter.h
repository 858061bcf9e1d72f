#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

class Callbacks;

// The one engine thread that runs the program's callbacks. Reports of all ids go through one queue, so the
// reports of one id keep their order. Each id has a current generation: a report made for an older run of the
// id (before a pause, a cancel or a resume) is dropped, and close() returns only when no report of the id is
// running, which is what makes "silence after pause" hold.
class Reporter final
{
public:
    using Report = std::function<void(const Callbacks &)>;

    explicit Reporter(const Callbacks &callbacks);
    ~Reporter();

    Reporter(const Reporter &) = delete;
    Reporter &operator=(const Reporter &) = delete;

    // Starts a new run of reports for the id; returns its generation.
    uint32_t open(int id);
    // Silences the id until the next open().
    void close(int id);
    bool isOpen(int id, uint32_t generation) const;

    void post(int id, uint32_t generation, Report report);
    // The id's last report: afterwards the id is closed.
    void postFinal(int id, uint32_t generation, Report report);
    // A report that belongs to no id (the sign-in table).
    void postGlobal(Report report);

    // No report starts after this returns. Waits up to `bound` for a running one to end.
    void shutdown(std::chrono::milliseconds bound);

private:
    struct Item
    {
        int id = 0; // 0: global
        uint32_t generation = 0;
        bool final = false;
        Report report;
    };

    void enqueue(Item item);
    void run();
    bool isCurrent(const Item &item) const;

    const Callbacks &m_callbacks;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Item> m_queue;
    std::unordered_map<int, uint32_t> m_current;
    uint32_t m_nextGeneration = 1;
    int m_runningId = 0;
    bool m_running = false;
    bool m_stopped = false;
    std::thread m_thread;
};
