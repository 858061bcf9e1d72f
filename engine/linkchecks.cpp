/*
 * Keeps the ids of held requests in one set under a mutex; hold, release and releaseAll pass their
 * edit to change(), which signals only when the set turns from empty to non-empty or back. Holding
 * 7 and then 8 signals once, and releasing 7 stays silent until 8 goes too.
 */
#include "engine/linkchecks.h"

#include <QMutexLocker>

LinkChecks *LinkChecks::instance()
{
    static LinkChecks *checks = new LinkChecks;
    return checks;
}

void LinkChecks::hold(int requestId)
{
    change([requestId](QSet<int> &requests) { requests.insert(requestId); });
}

void LinkChecks::release(int requestId)
{
    change([requestId](QSet<int> &requests) { requests.remove(requestId); });
}

void LinkChecks::releaseAll()
{
    change([](QSet<int> &requests) { requests.clear(); });
}

bool LinkChecks::pending() const
{
    QMutexLocker locker(&m_mutex);
    return !m_requests.isEmpty();
}

void LinkChecks::change(const std::function<void(QSet<int> &)> &edit)
{
    bool wasPending = false;
    bool isPending = false;
    {
        QMutexLocker locker(&m_mutex);
        wasPending = !m_requests.isEmpty();
        edit(m_requests);
        isPending = !m_requests.isEmpty();
    }
    // Emitted outside the lock: a receiver asks pending().
    if (isPending != wasPending)
        emit sPendingChanged();
}
