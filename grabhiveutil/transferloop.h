#pragma once

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class Connection;

// The engine thread that drives every transfer: one libcurl multi handle, a queue of commands from the exports,
// and a service hook that runs after each round of network work. Everything that touches tasks and
// connections runs here, so tasks need no locks of their own.
class TransferLoop final
{
public:
    using Clock = std::chrono::steady_clock;
    using Command = std::function<void()>;

    TransferLoop();
    ~TransferLoop();

    TransferLoop(const TransferLoop &) = delete;
    TransferLoop &operator=(const TransferLoop &) = delete;

    // Any thread; commands run in order on the loop thread. Ignored after shutdown.
    void post(Command command);
    // Runs after every round on the loop thread; set before the first post.
    void setServiceHook(std::function<void(Clock::time_point)> hook) { m_service = std::move(hook); }
    // Runs `last` on the loop thread, then ends the thread; waits at most `bound`.
    void shutdown(Command last, std::chrono::milliseconds bound);

    // Loop thread only.
    void addHandle(CURL *easy);
    void removeHandle(CURL *easy);
    // Ends a running transfer with `code` as if curl had: out of the multi handle, its owner told.
    void endTransfer(Connection &connection, int code);

private:
    void run();
    void runCommands();
    void collectFinished();

    CURLM *m_multi;
    std::function<void(Clock::time_point)> m_service;
    std::mutex m_mutex;
    std::condition_variable m_exited;
    std::deque<Command> m_commands;
    bool m_stopping = false;
    bool m_stopped = false;
    bool m_hasExited = false;
    std::thread m_thread;
};
