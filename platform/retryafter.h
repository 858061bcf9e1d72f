#pragma once

#include <chrono>
#include <string>

// A server's Retry-After (seconds, or an HTTP date) as the time to wait. One reader for the engine's waits and the
// program's own asks.
class RetryAfter final
{
public:
    // The longest a server's Retry-After is read as: far past any wait's window, far within the clocks' range.
    static constexpr std::chrono::seconds kLongest { 366 * 24 * 3600 };

    // The wait from `now` (seconds since the epoch), at most kLongest; -1 when there is none or it cannot be read.
    static std::chrono::seconds delay(const std::string &retryAfter, long long now);
};
