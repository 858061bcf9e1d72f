#pragma once

#include "downloadrequest.h"
#include "stallbound.h"
#include "taskevents.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CauseTeller;
class Connection;
class MediaHeaderStore;
class NetworkWait;
class NetworkSettings;
class PostProcessor;
class Reporter;
class SiteTurns;
class TransferLoop;
class Task;

// What a task with no request under way may do: send one, wait for a slot in turn, wait for its site's turn, or knock
// at its site in trouble beside the slots (one request, no slot held while the site has not served it).
enum class TaskTurn { Go, Slot, Site, Knock };

// What a task whose transfer is in doubt does while rows wait for its slot: keep it (no row waits), go on beside the
// slots as its site's knock, or, with every place beside taken, end its request and wait for its site's turn without
// the slot.
enum class StepAside { Stay, Beside, Stop };

// What every task reaches besides its own plan.
struct TaskEnvironment
{
    TransferLoop &loop;
    Reporter &reporter;
    NetworkSettings &network;
    MediaHeaderStore &mediaHeaders;
    PostProcessor &postProcessor;
    // The sites in trouble: a task tells which turned it away and which served it again.
    SiteTurns &sites;
    // Told whenever a task's state changes, or it gives its slot up or takes it back, so the scheduler can hand out a
    // freed slot.
    std::function<void(Task &)> stateChanged;
    // Whether a task with no request under way may send one now: its site is not in trouble or has its turn, and it
    // holds a slot or its turn for a free one has come. With TaskTurn::Site, `*siteCode` is what the site answered
    // last.
    std::function<TaskTurn(const Task &, std::chrono::steady_clock::time_point now, int *siteCode)> turn;
    // Whether tasks of its kind wait in line while every slot is held.
    std::function<bool(const Task &)> othersWait;
    // What a task whose transfer stalls does with its slot.
    std::function<StepAside(const Task &)> stepAside;
    // A task's first try moved at the stall bound over its grace. True when the task, a look, takes a free slot now;
    // false when it waits first in line for one.
    std::function<bool(const Task &)> proved;
};

// One download task as the scheduler sees it. Every method runs on the transfer loop thread.
class Task
{
public:
    using Clock = std::chrono::steady_clock;

    enum class State {
        Created,
        Queued,     // waiting for a slot; no reports
        Active,     // transferring; holds a slot
        Converting, // transfers complete, post-processing; holds no slot
        Paused,
        Failed,     // reported; goonDownload retries
        Finished,   // done(-1) sent
        Cancelled,
        Superseded, // a newer task took over its target
    };

    Task(TaskPlan plan, TaskEnvironment &environment);
    virtual ~Task();

    Task(const Task &) = delete;
    Task &operator=(const Task &) = delete;

    int id() const { return m_plan.id; }
    const TaskPlan &plan() const { return m_plan; }
    State state() const { return m_state; }
    bool isMedia() const { return m_plan.isMedia(); }
    bool isGone() const;      // finished, cancelled or superseded: nothing more will happen
    bool canResume() const;   // paused or failed
    // Active and counted against the limit; a task waiting out a server's trouble gives its slot to the next one.
    virtual bool holdsSlot() const { return m_state == State::Active; }
    // Whether the task may knock at its site in trouble without a slot, and whether it does now.
    virtual bool canKnockBeside() const { return false; }
    virtual bool knocksBeside() const { return false; }
    // Its site in trouble has served its knock again, but not yet for long: it takes a slot in its turn, while the
    // site's other tasks still wait.
    virtual bool isOnTrial() const { return false; }
    // A row never tried may send its first request without a slot, as a look, while the first tries before it have
    // shown nothing for their grace; and whether it does now.
    virtual bool canLook() const { return false; }
    virtual bool looks() const { return false; }
    // Active on its first try, which has not yet shown itself moving.
    virtual bool isOnFirstTry() const { return false; }

    // The reports of the coming run belong to this generation.
    void prepare(uint32_t generation);
    void enqueue();

    // Starts (or resumes) the run prepared last.
    virtual void start() = 0;
    // Starts its first run as a look (canLook()).
    virtual void look() {}
    // Stops and keeps the data for a later run.
    virtual void pause() = 0;
    // Stops and removes every temporary file.
    virtual void cancel() = 0;
    // "End Download": 0 when handled.
    virtual int stop() = 0;
    virtual void setHighSpeed(bool on) = 0;
    // Regular beat from the loop: progress reports, retries, splitting, completion.
    virtual void service(Clock::time_point now) = 0;
    // terminationAll: stop and keep resumable state, without reports.
    virtual void shutdown() = 0;
    // A newer task writes the same target: stop silently and keep the data for it.
    void supersede();

protected:
    void setState(State state);
    // The task gave its slot up or takes it back while active.
    void slotChanged();
    // Another task knocks at the site in trouble: this one waits for the site's turn without a request, as long as
    // `wait`'s window lasts, telling it once and giving its slot up. False when the window is over: the task ends then
    // in the site's last answer.
    bool waitForSite(NetworkWait &wait, CauseTeller &teller, int siteCode, Clock::time_point now);
    // The transfer as a whole moved less than the stall bound (StallBound) since `since`: each of its running
    // connections ends as timed out, however its own share went, until one of them ends the task; a wait that begins
    // with them counts from `since`.
    void timeOutStalled(const std::vector<Connection *> &running, NetworkWait &wait, Clock::time_point since);
    // A transfer in doubt (StallBound::isInDoubt) with rows waiting for its slot: true when it goes on beside the
    // slots as the knock of the sites of `links`; with every place beside taken its `running` connections time out,
    // and false, as when it keeps its slot. It has shown nothing for `unmoved`: its trouble began then.
    bool stepsAside(const std::vector<Connection *> &running, const std::vector<std::string> &links, NetworkWait &wait,
                    Clock::time_point now, Clock::duration unmoved = StallBound::doubtSpan());
    // Its `running` connections are about to be dropped (a pause, a cancel): each request that reached its site and
    // has no answer yet was heard there, so the site's next knock waits after it as after an answer.
    void cutKnocks(const std::vector<Connection *> &running, Clock::time_point now);

    TaskEnvironment &m_environment;
    const TaskPlan m_plan;
    TaskEvents m_events;

private:
    State m_state = State::Created;
};
