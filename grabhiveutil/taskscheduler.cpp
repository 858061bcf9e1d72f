#include "taskscheduler.h"

#include "reporter.h"
#include "streamtask.h"
#include "taskplanner.h"
#include "transfertask.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kDefaultMediaLimit = 3;
constexpr int kMaxMediaLimit = 6;
constexpr int kPlainLimit = 8;
// Media tasks that may knock at their sites in trouble beside the slots at once: connections to sites that may never
// answer, one per site, whatever the number of such sites.
constexpr int kBesideLimit = 8;

std::unique_ptr<Task> createTask(TaskPlan plan, TaskEnvironment &environment)
{
    if (plan.isStream())
        return std::make_unique<StreamTask>(std::move(plan), environment);
    return std::make_unique<TransferTask>(std::move(plan), environment);
}

} // namespace

TaskScheduler::TaskScheduler(Reporter &reporter, NetworkSettings &network, MediaHeaderStore &mediaHeaders,
                             PostProcessor &postProcessor, SiteTurns &sites)
    : m_reporter(reporter)
    , m_sites(sites)
    , m_environment { m_loop,
                      reporter,
                      network,
                      mediaHeaders,
                      postProcessor,
                      m_sites,
                      [this](Task &task) { onStateChanged(task); },
                      [this](const Task &task, Clock::time_point now, int *siteCode) {
                          return turnOf(task, now, siteCode);
                      },
                      [this](const Task &task) { return othersWait(task); },
                      [this](const Task &task) { return stepAsideOf(task); } }
    , m_mediaLimit(kDefaultMediaLimit)
{
    m_loop.setServiceHook([this](Clock::time_point now) { service(now); });
}

TaskScheduler::~TaskScheduler()
{
    shutdown(std::chrono::milliseconds(500));
}

void TaskScheduler::add(const DownloadRequest &request)
{
    {
        std::lock_guard<std::mutex> lock(m_knownMutex);
        m_serials[request.id] = 0;
    }
    m_loop.post([this, request] { onAdd(request); });
}

bool TaskScheduler::pause(int id)
{
    if (!silence(id))
        return false;
    m_loop.post([this, id] {
        if (Task *task = find(id))
            task->pause();
    });
    return true;
}

void TaskScheduler::resume(int id)
{
    uint64_t serial = 0;
    if (serialOf(id, &serial))
        m_loop.post([this, id, serial] { onResume(id, serial); });
}

bool TaskScheduler::cancel(int id)
{
    if (!silence(id))
        return false;
    m_loop.post([this, id] {
        if (Task *task = find(id))
            task->cancel();
    });
    return true;
}

int TaskScheduler::stop(int id)
{
    if (!isKnown(id))
        return -1;
    m_loop.post([this, id] {
        if (Task *task = find(id))
            task->stop();
    });
    return 0;
}

void TaskScheduler::setHighSpeed(int id, bool on)
{
    if (!isKnown(id))
        return;
    m_loop.post([this, id, on] {
        if (Task *task = find(id))
            task->setHighSpeed(on);
    });
}

void TaskScheduler::setMediaLimit(int count)
{
    m_mediaLimit = std::clamp(count, 1, kMaxMediaLimit);
    m_loop.post([this] { fillSlots(); });
}

void TaskScheduler::shutdown(std::chrono::milliseconds bound)
{
    m_loop.shutdown(
        [this] {
            m_shuttingDown = true;
            for (auto &[id, task] : m_tasks)
                task->shutdown();
        },
        bound);
}

bool TaskScheduler::isKnown(int id) const
{
    std::lock_guard<std::mutex> lock(m_knownMutex);
    return m_serials.count(id) > 0;
}

bool TaskScheduler::silence(int id)
{
    {
        std::lock_guard<std::mutex> lock(m_knownMutex);
        const auto it = m_serials.find(id);
        if (it == m_serials.end())
            return false;
        ++it->second;
    }
    m_reporter.close(id);
    return true;
}

bool TaskScheduler::serialOf(int id, uint64_t *serial) const
{
    std::lock_guard<std::mutex> lock(m_knownMutex);
    const auto it = m_serials.find(id);
    if (it == m_serials.end())
        return false;
    *serial = it->second;
    return true;
}

void TaskScheduler::forget(int id)
{
    std::lock_guard<std::mutex> lock(m_knownMutex);
    m_serials.erase(id);
}

bool TaskScheduler::openIfCurrent(int id, uint64_t serial, uint32_t *generation)
{
    std::lock_guard<std::mutex> lock(m_knownMutex);
    const auto it = m_serials.find(id);
    if (it == m_serials.end() || it->second != serial)
        return false;
    *generation = m_reporter.open(id);
    return true;
}

void TaskScheduler::onAdd(const DownloadRequest &request)
{
    TaskPlan plan = TaskPlanner::plan(request);
    supersedeWriters(plan.target, request.id);
    std::unique_ptr<Task> created = createTask(std::move(plan), m_environment);
    Task &task = *created;
    m_tasks[request.id] = std::move(created);
    uint32_t generation = 0;
    if (!openIfCurrent(request.id, 0, &generation)) {
        task.pause(); // paused before it got going
        return;
    }
    task.prepare(generation);
    queue(task);
}

void TaskScheduler::onResume(int id, uint64_t serial)
{
    Task *task = find(id);
    uint32_t generation = 0;
    if (!task || !task->canResume() || !openIfCurrent(id, serial, &generation))
        return;
    task->prepare(generation);
    queue(*task);
}

void TaskScheduler::queue(Task &task)
{
    task.enqueue();
    m_waiting.push_back(task.id());
    fillSlots();
}

void TaskScheduler::fillSlots()
{
    if (m_shuttingDown)
        return;
    if (m_filling) {
        m_refill = true; // a task changed state while being started; scan again afterwards
        return;
    }
    m_filling = true;
    do {
        m_refill = false;
        int media = slotsHeld(true);
        int plain = slotsHeld(false);
        std::vector<Task *> ready;
        for (std::size_t i = 0; i < m_waiting.size();) {
            Task *task = find(m_waiting[i]);
            if (!task || !wantsSlot(*task)) {
                m_waiting.erase(m_waiting.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            int &running = task->isMedia() ? media : plain;
            if (running >= limitOf(*task)) {
                ++i;
                continue;
            }
            ++running; // a task coming back takes its slot at its next beat; those behind it keep their places
            if (task->state() != Task::State::Queued) {
                ++i;
                continue;
            }
            const auto taker = m_waiting.begin() + static_cast<std::ptrdiff_t>(takerOf(i));
            ready.push_back(find(*taker));
            m_waiting.erase(taker);
        }
        if (std::none_of(m_waiting.begin(), m_waiting.end(), [this](int id) { return isQueuedMedia(find(id)); }))
            m_stuckTurns = 0;
        for (Task *task : ready)
            task->start();
    } while (m_refill);
    m_filling = false;
}

bool TaskScheduler::isQueuedMedia(const Task *task)
{
    return task && task->isMedia() && task->state() == Task::State::Queued;
}

// The slot the queued task at `index` would take: its own, or, for a slot a stuck row gave up, the newest media task
// never tried, so that however long a crowd of stuck rows ahead, a link added after it is tried at the next such turn.
// Slots that come free otherwise keep the line's order.
std::size_t TaskScheduler::takerOf(std::size_t index)
{
    if (m_stuckTurns == 0 || !find(m_waiting[index])->isMedia())
        return index;
    --m_stuckTurns;
    std::size_t newest = m_waiting.size() - 1;
    while (newest > index && !isQueuedMedia(find(m_waiting[newest])))
        --newest;
    return newest;
}

int TaskScheduler::limitOf(const Task &task) const
{
    return task.isMedia() ? m_mediaLimit.load() : kPlainLimit;
}

int TaskScheduler::slotsHeld(bool media) const
{
    return static_cast<int>(std::count_if(m_tasks.begin(), m_tasks.end(), [media](const auto &entry) {
        return entry.second->isMedia() == media && entry.second->holdsSlot();
    }));
}

bool TaskScheduler::wantsSlot(const Task &task)
{
    return task.state() == Task::State::Queued || (task.state() == Task::State::Active && !task.holdsSlot());
}

// Plain files keep their own retries and never wait out a site, so only media tasks wait for a site's turn. A knock
// at a site in trouble never takes a slot: it may go unanswered for a whole stall bound. It goes beside the slots, or
// waits for a place there without a request, so rows of other sites, never tried yet, take the slots meanwhile.
TaskTurn TaskScheduler::turnOf(const Task &task, Clock::time_point now, int *siteCode)
{
    const std::string *troubled = nullptr;
    for (const PartPlan &part : task.plan().parts) {
        if (!task.isMedia())
            break;
        if (!m_sites.mayKnock(task.id(), part.url, now, siteCode)) {
            leaveLine(task.id());
            leaveBesideLine(task.id());
            return TaskTurn::Site;
        }
        if (m_sites.isTroubled(part.url))
            troubled = &part.url;
    }
    if (troubled && task.canKnockBeside() && !task.isOnTrial()) {
        leaveLine(task.id());
        if (takesPlaceBeside(task))
            return TaskTurn::Knock;
        m_sites.isTroubled(*troubled, siteCode);
        return TaskTurn::Site;
    }
    leaveBesideLine(task.id());
    return task.holdsSlot() || isSlotFree(task) ? TaskTurn::Go : TaskTurn::Slot;
}

bool TaskScheduler::hasRoomBeside(const Task &task) const
{
    const auto beside = std::count_if(m_tasks.begin(), m_tasks.end(), [&task](const auto &entry) {
        return entry.second.get() != &task && entry.second->knocksBeside();
    });
    return beside < kBesideLimit;
}

// Knocks take the places beside the slots in the order their turns came; a task knocking already keeps its own.
bool TaskScheduler::takesPlaceBeside(const Task &task)
{
    if (task.knocksBeside())
        return true;
    if (std::find(m_besideLine.begin(), m_besideLine.end(), task.id()) == m_besideLine.end())
        m_besideLine.push_back(task.id());
    while (m_besideLine.front() != task.id()) {
        const Task *first = find(m_besideLine.front());
        if (first && first->state() == Task::State::Active && !first->knocksBeside())
            return false;
        m_besideLine.pop_front();
    }
    if (!hasRoomBeside(task))
        return false;
    m_besideLine.pop_front();
    return true;
}

void TaskScheduler::leaveBesideLine(int id)
{
    m_besideLine.erase(std::remove(m_besideLine.begin(), m_besideLine.end(), id), m_besideLine.end());
}

// A row that has not yet shown itself stuck goes on beside the slots when there is room; with every place taken it
// waits without the slot rather than hold it for a whole stall bound.
StepAside TaskScheduler::stepAsideOf(const Task &task)
{
    if (!othersWait(task))
        return StepAside::Stay;
    ++m_stuckTurns;
    return hasRoomBeside(task) ? StepAside::Beside : StepAside::Stop;
}

// A task back from waiting goes behind every task in the line before it, queued or back before it, and ahead of
// those that come later.
bool TaskScheduler::isSlotFree(const Task &task)
{
    if (std::find(m_waiting.begin(), m_waiting.end(), task.id()) == m_waiting.end())
        m_waiting.push_back(task.id());
    const auto first = std::find_if(m_waiting.begin(), m_waiting.end(), [this, &task](int id) {
        const Task *each = find(id);
        return each && each->isMedia() == task.isMedia() && wantsSlot(*each);
    });
    if (*first != task.id() || slotsHeld(task.isMedia()) >= limitOf(task))
        return false;
    m_waiting.erase(first);
    return true;
}

bool TaskScheduler::othersWait(const Task &task) const
{
    return slotsHeld(task.isMedia()) >= limitOf(task)
        && std::any_of(m_waiting.begin(), m_waiting.end(), [this, &task](int id) {
               const auto it = m_tasks.find(id);
               return id != task.id() && it != m_tasks.end() && it->second->isMedia() == task.isMedia()
                   && wantsSlot(*it->second);
           });
}

// A task that waits for its site no longer waits for a slot: the one kept for it goes to the next in line.
void TaskScheduler::leaveLine(int id)
{
    const auto it = std::find(m_waiting.begin(), m_waiting.end(), id);
    if (it == m_waiting.end() || find(id)->state() != Task::State::Active)
        return;
    m_waiting.erase(it);
    fillSlots();
}

void TaskScheduler::onStateChanged(Task &task)
{
    if (task.state() != Task::State::Active) {
        m_sites.leave(task.id());
        leaveBesideLine(task.id());
    }
    if ((task.state() != Task::State::Active || !task.holdsSlot()) && task.state() != Task::State::Queued)
        fillSlots();
}

void TaskScheduler::service(Clock::time_point now)
{
    std::vector<int> gone;
    for (auto &[id, task] : m_tasks) {
        if (task->state() == Task::State::Active || task->state() == Task::State::Converting)
            task->service(now);
        if (task->isGone())
            gone.push_back(id);
    }
    for (const int id : gone) {
        m_tasks.erase(id);
        forget(id);
    }
}

// The newest task on a target wins: an older one writing there stops silently and leaves its data to it.
void TaskScheduler::supersedeWriters(const std::string &target, int newId)
{
    for (auto &[id, task] : m_tasks) {
        if (id == newId || task->isGone() || task->plan().target != target)
            continue;
        silence(id);
        task->supersede();
    }
}

Task *TaskScheduler::find(int id)
{
    const auto it = m_tasks.find(id);
    return it == m_tasks.end() ? nullptr : it->second.get();
}
