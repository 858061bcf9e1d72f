/*
 * Records when requests arrive, in milliseconds since construction; a mutex guards the list
 * between writing and reading threads.
 */
#include "asklog.h"

#include <QMutexLocker>

AskLog::AskLog()
{
    m_clock.start();
}

void AskLog::note()
{
    QMutexLocker locker(&m_mutex);
    m_asked << m_clock.elapsed();
}

QList<qint64> AskLog::asked() const
{
    QMutexLocker locker(&m_mutex);
    return m_asked;
}

qint64 AskLog::elapsed() const
{
    return m_clock.elapsed();
}
