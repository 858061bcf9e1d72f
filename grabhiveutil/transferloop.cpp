/*
 * Runs commands and curl transfers on one thread. Other threads queue commands under the mutex and
 * wake the loop. Each round runs the queued commands, lets curl move data, hands finished
 * transfers to their connections, calls the service hook, then sleeps in poll. Shutdown queues a
 * final command that ends the loop.
 */
#include "transferloop.h"

#include "connection.h"

#include <pthread.h>

namespace {

// Upper bound of one wait: the service hook (progress, retries, splitting) needs a steady beat even when no
// data moves.
constexpr int kPollMs = 100;

} // namespace

TransferLoop::TransferLoop()
    : m_multi(curl_multi_init())
{
    // One connection per transfer: several connections per file are the point of high-speed mode, and
    // HTTP/2 multiplexing would fold them into one.
    curl_multi_setopt(m_multi, CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
}

TransferLoop::~TransferLoop()
{
    shutdown(nullptr, std::chrono::milliseconds(500));
}

void TransferLoop::post(Command command)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_commands.push_back(std::move(command));
        // The thread starts with the first command, so a loop that never gets one has nothing to
        // join.
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
            pthread_setname_np(m_thread.native_handle(), "hive-transfer");
        }
    }
    curl_multi_wakeup(m_multi);
}

void TransferLoop::shutdown(Command last, std::chrono::milliseconds bound)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopping)
        return;
    m_stopping = true;
    if (!m_thread.joinable())
        return;
    if (last)
        m_commands.push_back(std::move(last));
    // Queued directly, since post() now refuses commands; being last, it lets everything queued
    // earlier run first. Only the loop thread touches m_stopped, so it needs no lock.
    m_commands.push_back([this] { m_stopped = true; });
    curl_multi_wakeup(m_multi);
    // Waiting releases the mutex, which the loop thread needs to take the commands and to set
    // m_hasExited.
    const bool exited = m_exited.wait_for(lock, bound, [this] { return m_hasExited; });
    lock.unlock();
    if (exited)
        m_thread.join();
    else
        m_thread.detach(); // the process is ending; a stuck system call must not hold it up
}

void TransferLoop::addHandle(CURL *easy)
{
    curl_multi_add_handle(m_multi, easy);
}

void TransferLoop::removeHandle(CURL *easy)
{
    curl_multi_remove_handle(m_multi, easy);
}

void TransferLoop::endTransfer(Connection &connection, int code)
{
    curl_multi_remove_handle(m_multi, connection.handle());
    connection.finished(static_cast<CURLcode>(code));
}

void TransferLoop::run()
{
    while (!m_stopped) {
        runCommands();
        if (m_stopped)
            break;
        int running = 0;
        curl_multi_perform(m_multi, &running);
        collectFinished();
        if (m_service)
            m_service(Clock::now());
        curl_multi_poll(m_multi, nullptr, 0, kPollMs, nullptr);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasExited = true;
    m_exited.notify_all();
}

void TransferLoop::runCommands()
{
    std::deque<Command> commands;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Commands run outside the lock, so one may call post() without deadlocking; what it posts
        // runs next round.
        commands.swap(m_commands);
    }
    for (Command &command : commands) {
        command();
        if (m_stopped)
            return;
    }
}

void TransferLoop::collectFinished()
{
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Both values are copied first: removing the handle invalidates the message.
        CURL *easy = message->easy_handle;
        const CURLcode code = message->data.result;
        Connection *connection = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &connection);
        curl_multi_remove_handle(m_multi, easy);
        if (connection)
            connection->finished(code);
    }
}
