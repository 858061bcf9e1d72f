#include "retrypolicy.h"

#include <curl/curl.h>

#include <algorithm>

bool RetryPolicy::isTransportError(int code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return true;
    default:
        return false;
    }
}

bool RetryPolicy::isTransientCurlError(int code)
{
    return isTransportError(code) || code == CURLE_HTTP2 || code == CURLE_PARTIAL_FILE || code == CURLE_HTTP2_STREAM;
}

bool RetryPolicy::isTransientStatus(long status)
{
    return status == 408 || status == 429 || status == 500 || status == 502 || status == 503 || status == 504;
}

std::chrono::milliseconds RetryPolicy::backoff(int attempt)
{
    return std::chrono::milliseconds(500 << std::min(std::max(attempt, 1) - 1, 3));
}
