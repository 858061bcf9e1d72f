#include "singleinstance.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr char kRunning = 'c';
constexpr char kShowRequest = 'o';

QString lockFilePath(const QString &key)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + key + QStringLiteral(".lock");
}

} // namespace

SingleInstance::SingleInstance(const QString &key)
    : m_lock(lockFilePath(key))
    , m_memory(key)
{
    // Only a dead owner makes the lock stale; a long-running instance keeps it.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::tryAcquire()
{
    if (!m_lock.tryLock(0))
        return false;
    if (!createSegment())
        return false;
    writeByte(kRunning);
    return true;
}

bool SingleInstance::createSegment()
{
    if (m_memory.create(1, QSharedMemory::ReadWrite))
        return true;
    // A killed instance leaves its segment behind; detaching the last attachment removes it.
    if (m_memory.attach(QSharedMemory::ReadWrite))
        m_memory.detach();
    return m_memory.create(1, QSharedMemory::ReadWrite) || m_memory.attach(QSharedMemory::ReadWrite);
}

void SingleInstance::writeByte(char value)
{
    if (!m_memory.lock())
        return;
    *static_cast<char *>(m_memory.data()) = value;
    m_memory.unlock();
}

void SingleInstance::signalRunningInstance()
{
    if (!m_memory.attach(QSharedMemory::ReadWrite))
        return;
    writeByte(kShowRequest);
    m_memory.detach();
}

bool SingleInstance::takeShowRequest()
{
    if (m_refusing || !m_memory.isAttached() || !m_memory.lock())
        return false;
    char *byte = static_cast<char *>(m_memory.data());
    const bool requested = *byte == kShowRequest;
    if (requested)
        *byte = kRunning;
    m_memory.unlock();
    return requested;
}

void SingleInstance::refuseShowRequests()
{
    m_refusing = true;
}

bool SingleInstance::isShowRequestPending()
{
    // Attached only for the read, so that a segment left by an ended owner can be made anew.
    if (!m_memory.attach(QSharedMemory::ReadOnly))
        return false;
    bool pending = false;
    if (m_memory.lock()) {
        pending = *static_cast<const char *>(m_memory.constData()) == kShowRequest;
        m_memory.unlock();
    }
    m_memory.detach();
    return pending;
}
