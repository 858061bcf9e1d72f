#include "retrypolicy.h"

#include "proxyfault.h"

#include "platform/busystatus.h"
#include "platform/retryafter.h"

#include <curl/curl.h>

#include <algorithm>

bool RetryPolicy::isTransportError(int code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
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
    return BusyStatus::isBusy(status);
}

bool RetryPolicy::isWaitedOut(int code)
{
    code = ProxyFault::inner(code);
    return isTransportError(code) || isTransientStatus(code);
}

std::chrono::milliseconds RetryPolicy::backoff(int attempt)
{
    return std::chrono::milliseconds(500 << std::min(std::max(attempt, 1) - 1, 3));
}

RetryPolicy::Next RetryPolicy::afterFailure(int code, bool isStatus, int attempt, bool delayNamed)
{
    // A proxy's failure passes or not as the failure within it does.
    if (ProxyFault::isProxyCode(code)) {
        code = ProxyFault::inner(code);
        isStatus = code >= 100;
    }
    if (!(isStatus ? isTransientStatus(code) : isTransientCurlError(code)))
        return Next::Fail;
    // A try that ran out its whole bound (no answer, a drip) is not made again quickly: quick tries would hold the
    // task's place for bound after bound.
    const bool timedOut = !isStatus && code == CURLE_OPERATION_TIMEDOUT;
    if (attempt <= kMaxRetries && !delayNamed && !timedOut)
        return Next::Retry;
    return isWaitedOut(code) ? Next::Wait : Next::Fail;
}

std::chrono::seconds RetryPolicy::serverDelay(const std::string &retryAfter, long long now)
{
    return RetryAfter::delay(retryAfter, now);
}
