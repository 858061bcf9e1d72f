#pragma once

#include <chrono>

// Rides out a network that went away or a server that is busy. After its quick retries, work whose host cannot
// be reached or answers that it is busy (RetryPolicy::isWaitedOut) waits: it tries again at growing intervals for
// some minutes, and goes on as soon as the host answers. Only a wait that outlasts its window fails.
// GRABHIVE_TEST_NETWORK_WAIT="<window ms>,<longest interval ms>" shortens both for tests.
class NetworkWait final
{
public:
    using Clock = std::chrono::steady_clock;
    // What the wait is for, as the row tells it: the host cannot be reached, it answers that it is busy, or the
    // proxy in between cannot be reached or cannot reach the site.
    enum class Cause { Network, Server, Proxy };

    NetworkWait();

    // `code` is a transport code (below 100), an HTTP status or a proxy's failure, as RetryPolicy::isWaitedOut
    // takes it. A failure after the request reached the server (no answer, a drip, a closed connection) is the
    // server's: only a host that cannot be reached is waited for as the network.
    static Cause causeOf(int code, bool requestSent = false);
    Cause cause() const { return m_cause; }

    bool isWaiting() const { return m_waiting; }
    // Starts the wait when it has not begun; true when it did.
    bool begin(Clock::time_point now);
    // When try `round` (1, 2, ...) of the wait goes out, no sooner than `atLeast` from now (a delay the server
    // asked for); false once the wait has lasted its window.
    bool nextTry(Clock::time_point now, int round, Clock::time_point *at,
                 std::chrono::milliseconds atLeast = std::chrono::milliseconds(0)) const;
    // The pause before try `round` (1, 2, ...): growing up to the longest interval.
    std::chrono::milliseconds interval(int round) const;
    // Starts the wait when it has not begun and gives when failed try `attempt` of a request is made again: the
    // rounds of the wait follow the quick retries, and a delay the server asked for (-1: none) is kept. `*tell` is
    // true when the wait began or its cause changed. False once the wait has lasted its window.
    bool scheduleTry(Clock::time_point now, int attempt, std::chrono::seconds serverDelay, Cause cause,
                     Clock::time_point *at, bool *tell);
    void end()
    {
        m_waiting = false;
        m_lifted = false;
    }
    // The host serves again, but not yet for long: progress is told again, and a wait that starts again soon after
    // goes on in the same window, so a host that stalls after each burst is not waited for anew with each one.
    void lift()
    {
        m_waiting = false;
        m_lifted = true;
    }

private:
    std::chrono::milliseconds m_window;
    std::chrono::milliseconds m_longest;
    Clock::time_point m_since {};
    Cause m_cause = Cause::Network;
    bool m_waiting = false;
    bool m_lifted = false;
};
