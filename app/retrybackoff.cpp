/*
 * Counts failures in a row and derives the next pause from that count.
 */
#include "retrybackoff.h"

#include <algorithm>

RetryBackoff::RetryBackoff(int firstMs, int longestMs)
    : m_firstMs(firstMs)
    , m_longestMs(longestMs)
{
}

void RetryBackoff::setPauses(int firstMs, int longestMs)
{
    m_firstMs = firstMs;
    m_longestMs = longestMs;
}

void RetryBackoff::setFirst(int firstMs)
{
    m_firstMs = firstMs;
}

int RetryBackoff::failed()
{
    // With pauses of 1000 and 5000 this leads to 1000, 2000, 4000, then 5000; 64 bits and the
    // limit of 20 doublings keep the shift from overflowing.
    const qint64 pause = qint64(m_firstMs) << std::min(m_failures, 20);
    ++m_failures;
    return int(std::min<qint64>(pause, std::max(m_longestMs, m_firstMs)));
}

bool RetryBackoff::isNews(const QString &reason)
{
    if (reason == m_loggedReason)
        return false;
    m_loggedReason = reason;
    return true;
}

void RetryBackoff::succeeded()
{
    m_failures = 0;
    m_loggedReason.clear();
}
