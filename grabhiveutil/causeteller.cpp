/*
 * Decides whether a failed transfer's cause is told at once or only after a ReachCheck on the
 * host. tell() starts the check on the transfer loop, and settle() has to be called until it is
 * done and then tells the result. m_answerWanted is kept apart from the check itself, so moving()
 * can silence an answer while the check runs on.
 */
#include "causeteller.h"

#include "proxyfault.h"
#include "reachcheck.h"
#include "retrypolicy.h"
#include "taskevents.h"
#include "transferloop.h"

#include <utility>

CauseTeller::CauseTeller(TransferLoop &loop)
    : m_loop(loop)
{
}

CauseTeller::~CauseTeller()
{
    dropCheck();
}

bool CauseTeller::needsAsking(int code)
{
    return code < 100 && !ProxyFault::isProxyCode(code) && RetryPolicy::isTransportError(code)
        && code != CURLE_COULDNT_RESOLVE_HOST && code != CURLE_COULDNT_CONNECT && code != CURLE_COULDNT_RESOLVE_PROXY;
}

void CauseTeller::tell(const TaskEvents &events, NetworkWait::Cause cause, int code, const std::string &url,
                       bool throughProxy)
{
    // A cause that needs no question is told straight away, even while a check is running.
    if (throughProxy || !needsAsking(code))
        return say(events, cause);
    m_answerWanted = true;
    if (m_check)
        return; // the answer under way tells this failure as well
    m_check = std::make_unique<ReachCheck>(url);
    m_loop.addHandle(m_check->handle());
}

void CauseTeller::settle(const TaskEvents &events)
{
    if (!m_check || !m_check->isDone())
        return;
    const bool reached = m_check->isReached();
    m_check.reset(); // the loop took it out of the multi handle when it finished
    // Clears the wish as it reads it, so one answer is told once; after moving() the finished
    // check is dropped in silence.
    if (std::exchange(m_answerWanted, false))
        say(events, reached ? NetworkWait::Cause::Server : NetworkWait::Cause::Network);
}

void CauseTeller::moving()
{
    m_answerWanted = false;
}

void CauseTeller::reset()
{
    moving();
    dropCheck();
}

void CauseTeller::say(const TaskEvents &events, NetworkWait::Cause cause)
{
    events.waitingFor(cause); // sent only when the program shows another state
}

void CauseTeller::dropCheck()
{
    if (!m_check)
        return;
    // The handle has to leave the loop before the ReachCheck that owns it is destroyed.
    m_loop.removeHandle(m_check->handle());
    m_check.reset();
}
