#include "playlistthread.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

PlaylistThread::PlaylistThread(QObject *parent)
    : QThread(parent)
{
}

PlaylistThread::~PlaylistThread()
{
    stopRun();
}

void PlaylistThread::enqueue(int op)
{
    QMutexLocker lock(&m_mutex);
    m_operations.enqueue(op);
    m_wake.wakeOne();
}

void PlaylistThread::startRun()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = true;
    }
    start(InheritPriority);
}

void PlaylistThread::stopRun()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = false;
        m_wake.wakeAll();
    }
    // The pause is a wait on the condition, so run() returns at once and this wait is short.
    wait();
}

void PlaylistThread::run()
{
    int op = 0;
    while (takeNext(&op))
        emit playlistOperate(op);
}

bool PlaylistThread::takeNext(int *op)
{
    QMutexLocker lock(&m_mutex);
    while (m_running && m_operations.isEmpty())
        m_wake.wait(&m_mutex);
    if (!m_running)
        return false;
    *op = m_operations.dequeue();
    // Waiting on the condition, not sleeping, lets enqueue go on and stopRun cut the pause short.
    const QDeadlineTimer pause(kStepDelayMs);
    while (m_running && !pause.hasExpired())
        m_wake.wait(&m_mutex, pause);
    return m_running;
}
