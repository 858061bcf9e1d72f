/*
 * Checks links in the background with one worker thread. look() queues a link under the mutex and
 * wakes the thread, which turns each queued link into a transfer on the shared multi handle,
 * drives them all and reports every finished or overdue look through m_done. The list of running
 * looks is local to run() and needs no lock; only the queue and the stop flag are shared.
 */
#include "firstlooks.h"

#include "networksettings.h"
#include "retrypolicy.h"

#include <pthread.h>

#include <algorithm>

namespace {

// Deadlines are checked once per pass, so this limits how long an idle wait can delay noticing
// one.
constexpr int kPollMs = 50;
// A connection and its handshake on a loaded machine, or to a far site, may take longer than a site's bound; a
// request not out after this many bounds goes to a host out of reach.
constexpr int kBoundsToSend = 5;

} // namespace

FirstLooks::FirstLooks(NetworkSettings &network, Done done)
    : m_network(network)
    , m_done(std::move(done))
    , m_multi(curl_multi_init())
{
}

FirstLooks::~FirstLooks()
{
    // The thread must be joined before the multi handle it uses is freed.
    shutdown();
    curl_multi_cleanup(m_multi);
}

void FirstLooks::look(const std::string &link, std::chrono::milliseconds bound)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped)
        return;
    m_due.emplace_back(link, bound);
    // The thread comes with the first look: a pool that never looks holds none.
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
        pthread_setname_np(m_thread.native_handle(), "hive-look");
    }
    // Cuts short a wait in curl_multi_poll, so a new link need not sit out the poll interval.
    curl_multi_wakeup(m_multi);
}

// Must not be called from m_done, which runs on the very thread joined here. The join comes after
// the lock is released because run() takes the same mutex on each pass.
void FirstLooks::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_due.clear();
        curl_multi_wakeup(m_multi);
    }
    if (m_thread.joinable())
        m_thread.join();
}

void FirstLooks::takeDue(std::vector<Look> &looks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const ProxySetting proxy = m_network.proxy();
    for (const auto &[link, bound] : m_due) {
        ConnectionRequest request;
        request.url = link;
        request.proxy = proxy;
        Connection::Owner &owner = *this;
        Look look { link, bound, Clock::now() + bound * kBoundsToSend, false,
                    std::make_unique<Connection>(owner, request), false };
        CURL *handle = look.connection->handle();
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        // A last limit set in libcurl itself. For a bound of 2000 ms the request has 10000 ms to
        // get out and the site 2000 ms more, 12000 in all. The minimum of 1 matters because
        // libcurl reads a timeout of 0 as none.
        const int64_t most = std::max<int64_t>(1, bound.count()) * (kBoundsToSend + 1);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(most));
        curl_multi_add_handle(m_multi, handle);
        looks.push_back(std::move(look));
    }
    m_due.clear();
}

bool FirstLooks::isOver(Look &look, Clock::time_point now)
{
    if (look.ended || look.connection->isAnswered())
        return true;
    // Happens once per look: when the request is out, the long wait for sending is replaced by the
    // site's own bound, counted from now.
    if (!look.sent && look.connection->requestSent()) {
        look.sent = true;
        look.deadline = now + look.bound;
    }
    return now >= look.deadline;
}

void FirstLooks::run()
{
    std::vector<Look> looks;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopped)
                break;
        }
        takeDue(looks);
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
            for (Look &look : looks) {
                if (message->msg == CURLMSG_DONE && look.connection->handle() == message->easy_handle)
                    look.ended = true;
            }
        }
        const Clock::time_point now = Clock::now();
        for (auto it = looks.begin(); it != looks.end();) {
            if (!isOver(*it, now)) {
                ++it;
                continue;
            }
            const bool answered = it->connection->isAnswered();
            curl_multi_remove_handle(m_multi, it->connection->handle());
            const long status = it->connection->response().status;
            // Copied because erase destroys the look. The callback then runs without the mutex
            // held, so it may call look() again.
            const std::string link = it->link;
            it = looks.erase(it);
            m_done(link, answered && !RetryPolicy::isWaitedOut(static_cast<int>(status)));
        }
        curl_multi_poll(m_multi, nullptr, 0, kPollMs, nullptr);
    }
    // Looks cut off by the shutdown are detached without a report, before their connections are
    // destroyed with the list.
    for (Look &look : looks)
        curl_multi_remove_handle(m_multi, look.connection->handle());
}
