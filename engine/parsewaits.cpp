#include "parsewaits.h"

#include "grabhiveutil/retrypolicy.h"
#include "grabhiveutil/stallbound.h"

#include <QTimer>

namespace {

// The transfer library's time-out: the site left the request unanswered for a stall bound.
constexpr int kTimedOut = 28;

} // namespace

bool ParseWaits::waitOut(int fileId, int code, QObject *context, std::function<void()> again)
{
    if (!RetryPolicy::isWaitedOut(code))
        return false;
    const NetworkWait::Clock::time_point now = NetworkWait::Clock::now();
    Wait &wait = m_waits[fileId];
    // The wait counts from the request that failed, as the engine does, which ends a row's try still queued there once
    // the wait is over: a silence is told a stall bound after its request.
    if (code == kTimedOut)
        wait.network.troubleSince(now - StallBound::window());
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
