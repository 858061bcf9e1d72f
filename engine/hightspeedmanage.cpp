/*
 * Carries one on/off switch to the engine's downloads, task by task. toggle() tells the engine at
 * once about the registered tasks, while addTask() and onDownloading() cover tasks that register
 * or report progress while the switch is on. The flag in m_tasks keeps later progress reports from
 * setting the mode again.
 */
#include "hightspeedmanage.h"

#include "engine/grabhiveutil.h"

#include <QCoreApplication>
#include <QList>
#include <QMutexLocker>

HightSpeedManage *HightSpeedManage::instance(QObject *)
{
    static HightSpeedManage *const manager = new HightSpeedManage;
    return manager;
}

HightSpeedManage::HightSpeedManage()
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    connect(Grabhiveutil::instance(), &Grabhiveutil::sDownloading, this, &HightSpeedManage::onDownloading);
}

void HightSpeedManage::toggle()
{
    const bool on = !m_on.load();
    // Stored before the task list is read: a task inserted too late for applyToAllTasks() then
    // sees the new state in addTask().
    m_on.store(on);
    applyToAllTasks(on);
    emit sSwitched(on);
}

void HightSpeedManage::addTask(int callbackId)
{
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_tasks.find(callbackId);
        if (it != m_tasks.end() && it.value())
            return;
        // The flag stays false even if the mode is set just below, so the first progress report
        // sets it once more.
        m_tasks.insert(callbackId, false);
    }
    if (m_on.load())
        Grabhiveutil::instance()->setHightSpeedDownload(callbackId, true);
}

void HightSpeedManage::removeTask(int callbackId)
{
    QMutexLocker lock(&m_mutex);
    m_tasks.remove(callbackId);
}

bool HightSpeedManage::hasTask(int callbackId) const
{
    QMutexLocker lock(&m_mutex);
    return m_tasks.contains(callbackId);
}

void HightSpeedManage::onDownloading(int callbackId, int, int, qlonglong, qlonglong, qlonglong, int)
{
    if (!m_on.load())
        return;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_tasks.find(callbackId);
        if (it == m_tasks.end() || it.value())
            return;
        it.value() = true;
    }
    Grabhiveutil::instance()->setHightSpeedDownload(callbackId, true);
}

void HightSpeedManage::onUserInfoUpdate(int)
{
    // No task is told here; their flags are still false, so onDownloading() sets the mode at their
    // next report.
    if (!m_on.exchange(true))
        emit sSwitched(true);
}

void HightSpeedManage::applyToAllTasks(bool on)
{
    QList<int> ids;
    {
        QMutexLocker lock(&m_mutex);
        ids = m_tasks.keys();
        if (!on) {
            // The next switch-on applies the mode again at each task's next progress report.
            for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it)
                it.value() = false;
        }
    }
    for (int id : ids)
        Grabhiveutil::instance()->setHightSpeedDownload(id, on);
}
