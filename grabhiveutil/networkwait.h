#pragma once

#include <chrono>
#include <cstdint>

// Rides out a network that went away or a server that is busy. After its quick retries, work whose host cannot
// be reached or answers that it is busy (RetryPolicy::isWaitedOut) waits: it tries again at growing intervals for
// some minutes, and goes on as soon as the host answers. Only a wait that outlasts its window fails.
// GRABHIVE_TEST_NETWORK_WAIT="<window ms>,<longest interval ms>" shortens both for tests.
class NetworkWait final
{
public:
    using Clock = std::chrono::steady_clock;
    // What the wait is for, as the row tells it: the host cannot be reached, it answers that it is busy, the proxy in
    // between cannot be reached or cannot reach the site, or the server sends, but far too slowly.
    enum class Cause { Network, Server, Proxy, Slow };
    // The failure a wait for a server that sends too slowly ends in: the site answers too slowly.
    static constexpr int kTooSlowCode = 3013;

    NetworkWait();

    // How long a wait lasts before its failure stands.
    static std::chrono::milliseconds window();

    // `code` is a transport code (below 100), an HTTP status or a proxy's failure, as RetryPolicy::isWaitedOut
    // takes it. A failure after the request reached the server (no answer, a drip, a closed connection) is the
    // server's: only a host that cannot be reached is waited for as the network. kTooSlowCode is a slow server's.
    static Cause causeOf(int code, bool requestSent = false);
    Cause cause() const { return m_cause; }
    // A wait for the server itself (busy, silent or slow): its site is in trouble, and the task gives its slot up.
    static bool isServers(Cause cause) { return cause == Cause::Server || cause == Cause::Slow; }
    bool isWaitingForServer() const { return m_waiting && isServers(m_cause); }
    // The failure a transfer's `code` counts as within this wait: a time-out of a server that still `trickles`, or that
    // sent since the wait began, is its slowness (kTooSlowCode), not its silence.
    int judged(int code, bool trickles) const;

    bool isWaiting() const { return m_waiting; }
    // Starts the wait when it has not begun; true when it did.
    bool begin(Clock::time_point now);
    // When try `round` (1, 2, ...) of the wait goes out, no sooner than `atLeast` from now (a delay the server
    // asked for); false once the wait has lasted its window, or when that delay outlasts what is left of it.
    bool nextTry(Clock::time_point now, int round, Clock::time_point *at,
                 std::chrono::milliseconds atLeast = std::chrono::milliseconds(0)) const;
    // Whether a delay the server named (negative: none) runs from `now` past `deadline`, a wait's end: the wait
    // ends at once, as no try may go out within it. The one judgement of every road that reads Retry-After.
    static bool outlasts(std::chrono::milliseconds named, Clock::time_point now, Clock::time_point deadline)
    {
        return named.count() >= 0 && now + named > deadline;
    }
    // The pause before try `round` (1, 2, ...): growing up to the longest interval.
    std::chrono::milliseconds interval(int round) const;
    // Starts the wait when it has not begun and gives when failed try `attempt` of a request is made again: the
    // rounds of the wait follow the quick retries, and a delay the server asked for (-1: none) is kept. `*tell` is
    // true when the wait began or its cause changed. False once the wait has lasted its window.
    bool scheduleTry(Clock::time_point now, int attempt, std::chrono::milliseconds serverDelay, Cause cause,
                     Clock::time_point *at, bool *tell);
    void end()
    {
        m_waiting = false;
        m_lifted = false;
        m_sent = 0;
        m_troubleSince = {};
    }
    // The trouble a failure coming next begins the wait with started at `since` (a stretch the stall bound judged):
    // the window counts from there, not from the judgement.
    void troubleSince(Clock::time_point since) { m_troubleSince = since; }
    // Body bytes that came: within a wait's window (waiting, or lifted) they show a server that sends.
    void arrived(int64_t bytes)
    {
        if (m_waiting || m_lifted)
            m_sent += bytes;
    }
    // Whether the server sent anything since this wait's window began.
    bool hasSent() const { return m_sent > 0; }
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
    Clock::time_point m_troubleSince {}; // {}: the failure itself began the trouble
    int64_t m_sent = 0;
    Cause m_cause = Cause::Network;
    bool m_waiting = false;
    bool m_lifted = false;
};
