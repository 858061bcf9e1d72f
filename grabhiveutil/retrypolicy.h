#pragma once

#include <chrono>

// Which failures of a request are worth another try, and how long to wait before it.
class RetryPolicy final
{
public:
    static constexpr int kMaxRetries = 3;

    static bool isTransientCurlError(int code);
    static bool isTransientStatus(long status);
    static std::chrono::milliseconds backoff(int attempt);
};
