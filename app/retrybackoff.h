#pragma once

#include <QString>

// The pauses of a service request that keeps failing, as it does while the network is away: the first try
// again after the first pause, each further one after twice the pause before, up to the longest; a success
// starts over. It also tells which failures are worth a log line: the first of a run, and one whose reason
// differs from the last.
class RetryBackoff final
{
public:
    RetryBackoff(int firstMs, int longestMs);

    void setPauses(int firstMs, int longestMs);
    void setFirst(int firstMs);
    int first() const { return m_firstMs; }

    // The pause before the next try after this failure.
    int failed();
    // True when a failure for this reason is not the one logged last.
    bool isNews(const QString &reason);
    void succeeded();
    bool isFailing() const { return m_failures > 0; }

private:
    int m_firstMs;
    int m_longestMs;
    int m_failures = 0;
    QString m_loggedReason;
};
