/*
 * Hands a QThread one borrowed task under a mutex, runs its body outside the lock, and has the
 * destructor wait for the thread before calling the task's closing hook.
 */
#include "stdthread.h"

#include "threadrunclass.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

Stdthread::Stdthread()
    : QThread(nullptr)
{
}

Stdthread::~Stdthread()
{
    stop();
    wait(QDeadlineTimer(QDeadlineTimer::Forever));
    QMutexLocker locker(&m_mutex);
    threadRunClass *task = m_task;
    locker.unlock();
    // Runs on the destroying thread, so the task must still exist here.
    if (task)
        task->afterThreadHook();
}

void Stdthread::setTask(threadRunClass *task)
{
    QMutexLocker locker(&m_mutex);
    m_task = task;
}

void Stdthread::stop()
{
    QMutexLocker locker(&m_mutex);
    // Nothing clears this flag, so a later start skips the task as well.
    m_stop = true;
}

void Stdthread::run()
{
    QMutexLocker locker(&m_mutex);
    threadRunClass *task = m_stop ? nullptr : m_task;
    locker.unlock();
    if (task)
        task->run();
}
