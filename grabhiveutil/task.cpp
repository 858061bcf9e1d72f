/*
 * Keeps the state of a download task and gives its subclasses their shared handling of stalls and
 * sites in trouble. State changes go through setState, which tells the scheduler's callback, while
 * slotChanged tells it of a slot given up or taken back within one state. The waiting helpers pass
 * what happened to the shared site records and to the run's NetworkWait, and their result tells
 * the caller whether to go on.
 */
#include "task.h"

#include "causeteller.h"
#include "connection.h"
#include "networksettings.h"
#include "networkwait.h"
#include "retrypolicy.h"
#include "siteturns.h"
#include "transferloop.h"

#include <curl/curl.h>

Task::Task(TaskPlan plan, TaskEnvironment &environment)
    : m_environment(environment)
    , m_plan(std::move(plan))
{
}

Task::~Task() = default;

bool Task::isGone() const
{
    // Failed is left out because such a task can still be resumed.
    return m_state == State::Finished || m_state == State::Cancelled || m_state == State::Superseded;
}

bool Task::canResume() const
{
    return m_state == State::Paused || m_state == State::Failed;
}

void Task::prepare(uint32_t generation)
{
    // Replaces the whole object, so the new run starts with no wait shown and its first wait is
    // reported again. Before the first prepare there is no reporter and reports go nowhere.
    m_events = TaskEvents(&m_environment.reporter, id(), generation);
}

void Task::enqueue()
{
    setState(State::Queued);
}

void Task::supersede()
{
    if (m_state == State::Active || m_state == State::Converting)
        pause();
    // Set after pause(), so that Superseded is the state that remains whatever the pause set.
    setState(State::Superseded);
}

void Task::setState(State state)
{
    if (m_state == state)
        return;
    // Stored before the callback, which may read state() or holdsSlot() from the task.
    m_state = state;
    if (m_environment.stateChanged)
        m_environment.stateChanged(*this);
}

void Task::slotChanged()
{
    if (m_environment.stateChanged)
        m_environment.stateChanged(*this);
}

void Task::timeOutStalled(const std::vector<Connection *> &running, NetworkWait &wait, Clock::time_point since)
{
    // Comes before the transfers end, so a wait they begin already counts from the start of the
    // stall.
    wait.troubleSince(since);
    for (Connection *connection : running) {
        if (m_state != State::Active)
            return; // the task failed, and its connections are gone
        m_environment.loop.endTransfer(*connection, CURLE_OPERATION_TIMEDOUT);
    }
}

bool Task::stepsAside(const std::vector<Connection *> &running, const std::vector<std::string> &links,
                      NetworkWait &wait, Clock::time_point now, Clock::duration unmoved)
{
    switch (m_environment.stepAside(*this)) {
    case StepAside::Stay:
        return false;
    case StepAside::Stop:
        // With now at 100 s and unmoved at 30 s, the trouble is dated to 70 s.
        timeOutStalled(running, wait, now - unmoved);
        return false;
    case StepAside::Beside:
        break;
    }
    for (const std::string &link : links)
        m_environment.sites.knocking(id(), link, CURLE_OPERATION_TIMEDOUT);
    return true;
}

void Task::cutKnocks(const std::vector<Connection *> &running, Clock::time_point now)
{
    for (const Connection *connection : running) {
        if (connection->requestSent() && !connection->isAnswered())
            m_environment.sites.cutShort(id(), connection->request().url, now);
    }
}

bool Task::waitForSite(NetworkWait &wait, CauseTeller &teller, int siteCode, Clock::time_point now)
{
    Clock::time_point next {};
    bool tell = false;
    // The site's trouble is the server's: busy, silent, or slow when its last answer was (kTooSlowCode). A delay it
    // named that outlasts this wait ends the wait now: its turn would come too late.
    const NetworkWait::Cause cause = NetworkWait::causeOf(siteCode, true);
    // The first part's link stands for the whole task here, so the plan must have at least one
    // part.
    const std::string &link = m_plan.parts.front().url;
    const std::chrono::milliseconds named = m_environment.sites.namedDelay(link, now);
    if (!wait.scheduleTry(now, RetryPolicy::kMaxRetries + 1, named, cause, &next, &tell))
        return false;
    if (tell) {
        teller.tell(m_events, cause, siteCode, link, m_environment.network.proxy().isSet());
        slotChanged();
    }
    return true;
}
