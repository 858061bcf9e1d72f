#pragma once

#include "connection.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class NetworkSettings;

// Looks whether the sites of links answer: a HEAD request each, all on one thread of its own over one multi handle,
// with no child process. A look ends at the head of its answer, or when its site has held the request for its bound;
// one whose request is not out within a few bounds (a host out of reach) ends then.
class FirstLooks final : private Connection::Owner
{
public:
    // `answered`: a head came within the bound and it was no request to wait (busy, unavailable).
    using Done = std::function<void(const std::string &link, bool answered)>;

    FirstLooks(NetworkSettings &network, Done done);
    ~FirstLooks();

    FirstLooks(const FirstLooks &) = delete;
    FirstLooks &operator=(const FirstLooks &) = delete;

    void look(const std::string &link, std::chrono::milliseconds bound);
    // Drops every look without its answer and ends the thread.
    void shutdown();

private:
    using Clock = std::chrono::steady_clock;
    struct Look
    {
        std::string link;
        Clock::duration bound;
        // Till the request is out, the end of the wait for it; then the end of the site's bound.
        Clock::time_point deadline;
        bool sent = false;
        std::unique_ptr<Connection> connection;
        bool ended = false;
    };

    bool onHeaders(Connection &) override { return false; } // the head is all a look asks for
    size_t onBody(Connection &, const char *, size_t) override { return 0; }
    void onFinished(Connection &, CURLcode) override { }
    void run();
    // Under way on the thread: the looks asked since it last looked.
    void takeDue(std::vector<Look> &looks);
    // Whether the look has its answer or has waited for it long enough.
    static bool isOver(Look &look, Clock::time_point now);

    NetworkSettings &m_network;
    const Done m_done;
    CURLM *m_multi = nullptr;
    std::mutex m_mutex;
    std::deque<std::pair<std::string, std::chrono::milliseconds>> m_due;
    bool m_stopped = false;
    std::thread m_thread;
};
