#pragma once

#include "platform/retryafter.h"

#include <chrono>
#include <string>

// Which failures of a request are worth another try, and how long to wait before it. One table for every phase
// (a parse, the start of a transfer, a running transfer): the transfer's quick retries, its wait for the network
// and the program's wait before it parses again all read it.
class RetryPolicy final
{
public:
    static constexpr int kMaxRetries = 3;
    // The longest a server's Retry-After is read as: far past any wait's window, far within the clocks' range.
    static constexpr std::chrono::seconds kLongestServerDelay = RetryAfter::kLongest;

    // The host could not be reached: no name, no connection, a failed handshake, a reset or a time-out.
    static bool isTransportError(int code);
    // A transport error or a broken answer: worth a quick try again.
    static bool isTransientCurlError(int code);
    // The server is busy or its gateway failed (BusyStatus).
    static bool isTransientStatus(long status);
    // A failure the network or the server gets over by itself: after the quick retries it is waited out.
    // `code` is a transport code (below 100), an HTTP status, or a proxy's failure (ProxyFault) holding either.
    static bool isWaitedOut(int code);
    static std::chrono::milliseconds backoff(int attempt);

    enum class Next { Fail, Retry, Wait };
    // What follows failure `attempt` (1, 2, ...) of a request: a quick retry, a wait for the network or the server,
    // or the end. `code` is an HTTP status when `isStatus`, else a transport code, or a proxy's failure. A server that
    // named its delay is waited for at once: quick tries would only be turned away; so is a time-out.
    static Next afterFailure(int code, bool isStatus, int attempt, bool delayNamed);
    // A Retry-After value (seconds, or an HTTP date) as the time to wait from `now` (seconds since the epoch),
    // at most kLongestServerDelay; -1 when there is none or it cannot be read.
    static std::chrono::seconds serverDelay(const std::string &retryAfter, long long now);
};
