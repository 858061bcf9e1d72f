/*
 * Turns what happens in a download run into calls on the program's callbacks, made later through
 * the Reporter. Methods wrap their values in a lambda and post it under the task's id and
 * generation; without a reporter they do nothing. The wait state last shown is shared between
 * copies of the object, so begins, moving progress and waits told through different copies agree
 * on what the program displays.
 */
#include "taskevents.h"

#include "callbacks.h"
#include "reporter.h"

namespace {

constexpr int kBeginOk = 200;
constexpr int kBeginLive = 10000 + kBeginOk;
constexpr int kOperateFailed = 64;
constexpr int kOperateWaitingForNetwork = 0x4001;
constexpr int kOperateWaitingForServer = 0x8001;
constexpr int kOperateWaitingForProxy = 0x10001;
constexpr int kOperateSendingSlowly = 0x20001;

int waitingCode(NetworkWait::Cause cause)
{
    switch (cause) {
    case NetworkWait::Cause::Server:
        return kOperateWaitingForServer;
    case NetworkWait::Cause::Proxy:
        return kOperateWaitingForProxy;
    case NetworkWait::Cause::Slow:
        return kOperateSendingSlowly;
    case NetworkWait::Cause::Network:
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the listed causes.
        break;
    }
    return kOperateWaitingForNetwork;
}

} // namespace

TaskEvents::TaskEvents(Reporter *reporter, int id, uint32_t generation)
    : m_reporter(reporter)
    , m_id(id)
    , m_generation(generation)
{
}

void TaskEvents::begin(long long total) const
{
    if (!m_reporter)
        return;
    // Clearing it lets the next wait be sent even if it has the same cause as the one before the
    // begin.
    m_shown->store(0); // a begin shows the row downloading
    m_reporter->post(m_id, m_generation,
                     [id = m_id, total](const Callbacks &callbacks) { callbacks.downloadBegin(id, kBeginOk, total); });
}

void TaskEvents::liveBegin() const
{
    if (!m_reporter)
        return;
    m_shown->store(0);
    m_reporter->post(m_id, m_generation, [id = m_id](const Callbacks &callbacks) { callbacks.downloadBegin(id, kBeginLive, -1); });
}

void TaskEvents::progress(int idx, long long total, long long block, long long downloaded, long long speed) const
{
    if (!m_reporter)
        return;
    // After a Server wait, a report with speed 0 leaves 0x8001 remembered and a second Server wait
    // sends nothing; one with speed 500 clears it, and the next Server wait is sent again.
    if (speed > 0)
        m_shown->store(0);
    // The id is copied in by name so that the lambda does not hold `this`: it may run after the
    // task has replaced its TaskEvents for a new run.
    m_reporter->post(m_id, m_generation, [=, id = m_id](const Callbacks &callbacks) {
        callbacks.downloading(id, idx, total, block, downloaded, speed);
    });
}

void TaskEvents::connectionDone(int idx) const
{
    if (!m_reporter)
        return;
    m_reporter->post(m_id, m_generation,
                     [id = m_id, idx](const Callbacks &callbacks) { callbacks.downloadDone(id, idx); });
}

void TaskEvents::convertProgress(int fileType, int percent) const
{
    if (!m_reporter)
        return;
    m_reporter->post(m_id, m_generation, [id = m_id, fileType, percent](const Callbacks &callbacks) {
        callbacks.convertProgress(id, fileType, percent);
    });
}

void TaskEvents::lyricsReady(const std::string &path) const
{
    if (!m_reporter)
        return;
    m_reporter->post(m_id, m_generation,
                     [id = m_id, path](const Callbacks &callbacks) { callbacks.convertSubtitleToLyrics(id, path); });
}

void TaskEvents::finished() const
{
    if (!m_reporter)
        return;
    // Index -1 stands for the whole task, which keeps this apart from connectionDone, whose
    // callback is the same.
    m_reporter->postFinal(m_id, m_generation, [id = m_id](const Callbacks &callbacks) { callbacks.downloadDone(id, -1); });
}

void TaskEvents::failed(int code) const
{
    if (!m_reporter)
        return;
    // Both calls sit in one post, so the begin that carries the error code comes directly before
    // the failed state.
    m_reporter->postFinal(m_id, m_generation, [id = m_id, code](const Callbacks &callbacks) {
        callbacks.downloadBegin(id, code, 0);
        callbacks.operateState(id, kOperateFailed);
    });
}

void TaskEvents::waitingFor(NetworkWait::Cause cause) const
{
    if (!m_reporter)
        return;
    const int code = waitingCode(cause);
    // The exchange stores and compares in one atomic step: when two copies tell the same wait at
    // once, one of them posts it. A change of cause, such as Server to Proxy, gives a different
    // code and goes out.
    if (m_shown->exchange(code) == code)
        return;
    m_reporter->post(m_id, m_generation,
                     [id = m_id, code](const Callbacks &callbacks) { callbacks.operateState(id, code); });
}
