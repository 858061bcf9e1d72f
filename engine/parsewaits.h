#pragma once

#include "grabhiveutil/networkwait.h"

#include <QHash>

#include <functional>

class QObject;

// Parse requests that failed on a failure that passes (no network, an unknown name, a busy server: the engine's
// RetryPolicy::isWaitedOut) are asked again after a wait, the way a running transfer waits: growing intervals for
// some minutes, after which the failure stands. GUI thread only.
class ParseWaits final
{
public:
    // True when the item's failure is waited out: `again` runs on `context`'s thread once the interval is over.
    bool waitOut(int fileId, int code, QObject *context, std::function<void()> again);
    // The item's parse got through or failed for good: a later failure starts a new wait.
    void end(int fileId) { m_waits.remove(fileId); }

private:
    struct Wait
    {
        NetworkWait network;
        int round = 0;
    };
    QHash<int, Wait> m_waits;
};
