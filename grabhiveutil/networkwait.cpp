/*
 * Classifies transfer failures and times the tries of a wait. For a failed try, scheduleTry() has
 * begin() open or resume the window, then nextTry() picks a moment from interval() and the
 * server's delay. Nothing here sleeps or locks the wait's state; callers pass the time in and act
 * on the result.
 */
#include "networkwait.h"

#include "proxyfault.h"
#include "retrypolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kWindow = std::chrono::minutes(10);
constexpr milliseconds kFirstInterval = std::chrono::seconds(1);
constexpr milliseconds kLongestInterval = std::chrono::seconds(15);

struct Times
{
    milliseconds window;
    milliseconds longest;
};

const Times &times()
{
    // Read once per process, so later changes to the variable have no effect; unless both numbers
    // are positive, the defaults stay.
    static const Times read = [] {
        Times chosen { kWindow, kLongestInterval };
        long long window = 0;
        long long longest = 0;
        const char *value = std::getenv("GRABHIVE_TEST_NETWORK_WAIT");
        if (value && std::sscanf(value, "%lld,%lld", &window, &longest) == 2 && window > 0 && longest > 0)
            chosen = { milliseconds(window), milliseconds(longest) };
        return chosen;
    }();
    return read;
}

} // namespace

NetworkWait::NetworkWait()
    : m_window(times().window)
    , m_longest(times().longest)
{
}

std::chrono::milliseconds NetworkWait::window()
{
    return times().window;
}

NetworkWait::Cause NetworkWait::causeOf(int code, bool requestSent)
{
    if (ProxyFault::isProxyCode(code))
        return Cause::Proxy;
    if (code == kTooSlowCode)
        return Cause::Slow;
    const bool closedByServer = code == CURLE_GOT_NOTHING || code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR;
    return code >= 100 || requestSent || closedByServer ? Cause::Server : Cause::Network;
}

int NetworkWait::judged(int code, bool trickles) const
{
    return code == CURLE_OPERATION_TIMEDOUT && (trickles || hasSent()) ? kTooSlowCode : code;
}

bool NetworkWait::begin(Clock::time_point now)
{
    // Taken and cleared even when already waiting, so an old trouble time cannot backdate a later
    // wait.
    const Clock::time_point trouble = std::exchange(m_troubleSince, Clock::time_point());
    if (m_waiting)
        return false;
    m_waiting = true;
    // After lift() the old m_since and m_sent stay, so the resumed wait gets only the time left.
    if (std::exchange(m_lifted, false))
        return true;
    m_since = trouble == Clock::time_point() ? now : std::min(trouble, now);
    m_sent = 0;
    return true;
}

bool NetworkWait::nextTry(Clock::time_point now, int round, Clock::time_point *at, milliseconds atLeast) const
{
    const Clock::time_point deadline = m_since + m_window;
    if (now >= deadline || outlasts(atLeast, now, deadline))
        return false;
    // The last try goes out when the window closes, so a wait ends with a fresh answer either way.
    *at = std::min(now + std::max(interval(round), atLeast), deadline);
    return true;
}

milliseconds NetworkWait::interval(int round) const
{
    // Doubles from 1 s: round 4 gives 8 s, and round 5's 16 s is cut to the default 15 s. Capping
    // the shift at 10 keeps a high round from overflowing.
    const milliseconds growing(kFirstInterval.count() << std::min(std::max(round, 1) - 1, 10));
    return std::min(m_longest, growing);
}

bool NetworkWait::scheduleTry(Clock::time_point now, int attempt, milliseconds serverDelay, Cause cause,
                              Clock::time_point *at, bool *tell)
{
    *tell = begin(now) || cause != m_cause;
    m_cause = cause;
    // Attempts up to kMaxRetries + 1 count as round 1; kMaxRetries + 3 is round 3.
    const int round = std::max(1, attempt - RetryPolicy::kMaxRetries);
    return nextTry(now, round, at, std::max(serverDelay, milliseconds(0)));
}
