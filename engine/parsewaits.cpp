#include "parsewaits.h"

#include "grabhiveutil/retrypolicy.h"

#include <QTimer>

bool ParseWaits::waitOut(int fileId, int code, QObject *context, std::function<void()> again)
{
    if (!RetryPolicy::isWaitedOut(code))
        return false;
    const NetworkWait::Clock::time_point now = NetworkWait::Clock::now();
    Wait &wait = m_waits[fileId];
    wait.network.begin(now);
    NetworkWait::Clock::time_point at;
    if (!wait.network.nextTry(now, ++wait.round, &at)) {
        m_waits.remove(fileId);
        return false;
    }
    const auto interval = std::chrono::duration_cast<std::chrono::milliseconds>(at - now);
    QTimer::singleShot(static_cast<int>(interval.count()), context, std::move(again));
    return true;
}
