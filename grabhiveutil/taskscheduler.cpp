#include "taskscheduler.h"

#include "reporter.h"
#include "requestpool.h"
#include "streamtask.h"
#include "taskplanner.h"
#include "transfertask.h"

#include <algorithm>

namespace {

constexpr int kDefaultMediaLimit = 3;
constexpr int kMaxMediaLimit = 6;
constexpr int kPlainLimit = 8;
// Media tasks that may knock at their sites in trouble beside the slots at once: connections to sites that may never
// answer, one per site, whatever the number of such sites.
constexpr int kBesideLimit = 8;

std::string siteOf(const Task &task)
{
    return RequestPool::siteOf(task.plan().parts.front().url);
}

bool contains(const std::vector<std::string> &sites, const std::string &site)
{
    return std::find(sites.begin(), sites.end(), site) != sites.end();
}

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
                      [this](const Task &task) { return stepAsideOf(task); },
                      [this](const Task &task) { return onProved(task); } }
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
        const std::vector<std::string> looked = sitesWhere([](const Task &each) { return each.looks(); });
        bool heldBack = false;
        std::vector<Task *> ready;
        for (std::size_t i = 0; i < m_waiting.size();) {
            Task *task = find(m_waiting[i]);
            if (!task || !wantsSlot(*task)) {
                m_waiting.erase(m_waiting.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            int &running = task->isMedia() ? media : plain;
            // A first request waits for the look at its site, one request at a time to a site that may be stuck, and
            // the media rows behind it keep their places.
            heldBack = heldBack || (isQueuedMedia(task) && contains(looked, siteOf(*task)));
            if (running >= limitOf(*task) || (heldBack && task->isMedia())) {
                ++i;
                continue;
            }
            ++running; // a task coming back takes its slot at its next beat; those behind it keep their places
            if (task->state() != Task::State::Queued) {
                ++i;
                continue;
            }
            ready.push_back(task);
            m_waiting.erase(m_waiting.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (!hasQueuedMedia())
            m_looks.end();
        std::vector<Task *> looks;
        chooseLooks(ready, &looks);
        for (Task *task : ready)
            task->start();
        for (Task *task : looks)
            task->look();
    } while (m_refill);
    m_filling = false;
}

bool TaskScheduler::isQueuedMedia(const Task *task)
{
    return task && task->isMedia() && task->state() == Task::State::Queued;
}

std::vector<std::string> TaskScheduler::sitesWhere(const std::function<bool(const Task &)> &which) const
{
    std::vector<std::string> sites;
    for (const auto &[id, task] : m_tasks) {
        if (which(*task))
            sites.push_back(siteOf(*task));
    }
    return sites;
}

bool TaskScheduler::hasQueuedMedia() const
{
    return std::any_of(m_waiting.begin(), m_waiting.end(), [this](int id) {
        const auto it = m_tasks.find(id);
        return it != m_tasks.end() && isQueuedMedia(it->second.get());
    });
}

// The next untried rows in line, as many as the looks lent allow. A row whose site a first try asks already waits
// for that one, and so do the rows behind it: the first requests go out in the order the rows came.
void TaskScheduler::chooseLooks(const std::vector<Task *> &ready, std::vector<Task *> *looks)
{
    int looking = static_cast<int>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto &entry) { return entry.second->looks(); }));
    std::vector<std::string> trying = sitesWhere([](const Task &each) { return each.isOnFirstTry(); });
    for (const Task *task : ready)
        trying.push_back(siteOf(*task));
    for (std::size_t i = 0; i < m_waiting.size() && looking < m_looks.allowed();) {
        Task *task = find(m_waiting[i]);
        if (!isQueuedMedia(task)) {
            ++i;
            continue;
        }
        const std::string site = siteOf(*task);
        if (!task->canLook() || contains(trying, site))
            return;
        trying.push_back(site);
        looks->push_back(task);
        m_waiting.erase(m_waiting.begin() + static_cast<std::ptrdiff_t>(i));
        ++looking;
    }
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
    if (task.looks())
        return TaskTurn::Go; // without a slot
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
// waits without the slot rather than hold it for a whole stall bound. A look makes room for the rows in line, slot or
// none; a first try that showed nothing lends one look more.
StepAside TaskScheduler::stepAsideOf(const Task &task)
{
    if (task.looks() ? !hasQueuedMedia() : !othersWait(task))
        return StepAside::Stay;
    if (task.isOnFirstTry())
        m_looks.lend();
    return hasRoomBeside(task) ? StepAside::Beside : StepAside::Stop;
}

// A first try moved: the line serves, and lends no more looks until a try shows nothing again. A look takes a free
// slot, or goes first in line for the next one.
bool TaskScheduler::onProved(const Task &task)
{
    m_looks.end();
    if (!task.looks() || slotsHeld(task.isMedia()) < limitOf(task))
        return true;
    m_waiting.push_front(task.id());
    return false;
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
