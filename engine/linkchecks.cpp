#include "engine/linkchecks.h"

#include <QMutexLocker>

LinkChecks *LinkChecks::instance()
{
    static LinkChecks *checks = new LinkChecks;
    return checks;
}

void LinkChecks::hold(int requestId)
{
    bool wasPending = false;
    {
        QMutexLocker locker(&m_mutex);
        wasPending = !m_requests.isEmpty();
        m_requests.insert(requestId);
    }
    update(wasPending);
}

void LinkChecks::release(int requestId)
{
    bool wasPending = false;
    {
        QMutexLocker locker(&m_mutex);
        wasPending = !m_requests.isEmpty();
        m_requests.remove(requestId);
    }
    update(wasPending);
}

void LinkChecks::releaseAll()
{
    bool wasPending = false;
    {
        QMutexLocker locker(&m_mutex);
        wasPending = !m_requests.isEmpty();
        m_requests.clear();
    }
    update(wasPending);
}

bool LinkChecks::pending() const
{
    QMutexLocker locker(&m_mutex);
    return !m_requests.isEmpty();
}

void LinkChecks::update(bool wasPending)
{
    if (pending() != wasPending)
        emit sPendingChanged();
}
