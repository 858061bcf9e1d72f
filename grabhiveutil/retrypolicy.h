#pragma once

#include <chrono>

// Which failures of a request are worth another try, and how long to wait before it.
class RetryPolicy final
{
public:
    static constexpr int kMaxRetries = 3;

    // The host could not be reached: no name, no connection, a reset or a time-out.
    static bool isTransportError(int code);
    // A transport error or a broken answer: worth a quick try again.
    static bool isTransientCurlError(int code);
    static bool isTransientStatus(long status);
    static std::chrono::milliseconds backoff(int attempt);
};
