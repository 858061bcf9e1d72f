#pragma once

#include <QLockFile>
#include <QSharedMemory>
#include <QString>

// One running instance per user. The one-byte segment carries the request of a second
// start ("o") to the running instance, which answers by showing its window ("c" again).
// The lock file decides who runs: unlike the segment, it does not outlive a killed owner.
class SingleInstance final
{
public:
    explicit SingleInstance(const QString &key);

    // True for the first instance; the segment then exists and holds "c".
    bool tryAcquire();
    // Second start: asks the running instance to come forward.
    void signalRunningInstance();
    // Polled by the running instance; true once for every second start, never once the quit began.
    bool takeShowRequest();
    // The quit began: a second start's request stays untaken, so that it waits for this instance to go.
    void refuseShowRequests();
    // Second start: true while the running instance has not taken the request (it is ending, or hangs).
    bool isShowRequestPending();

private:
    bool createSegment();
    void writeByte(char value);

    QLockFile m_lock;
    QSharedMemory m_memory;
    bool m_refusing = false;
};
