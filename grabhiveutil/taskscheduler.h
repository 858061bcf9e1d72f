#pragma once

#include "downloadrequest.h"
#include "lookwaves.h"
#include "siteturns.h"
#include "task.h"
#include "transferloop.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class MediaHeaderStore;
class NetworkSettings;
class PostProcessor;
class Reporter;

// The download tasks: their table, the line of tasks waiting for a slot, and the two limits (media tasks: the
// program's 1..6; plain files such as thumbnails: their own eight, so they never wait behind long downloads). A task
// that gave its slot up to wait out its site joins the line's end when it is due again, so queued tasks and those
// coming back take turns in the order they came; and a site in trouble gets one task knocking at a time, beside the
// slots (a knock may go unanswered for a whole stall bound): few at once, the others waiting for a place there without
// a slot, until the site serves it.
// Rows never tried get their first request in the order they came. A first try that shows nothing for its grace
// while rows wait steps aside as a row in doubt does, and lends one look more: the next untried rows in line send
// their first requests without a slot, in waves that double while every try shows nothing, up to a bound. A look
// that moves takes a slot, or waits first in line for one; so however many stuck rows stand before a good one, it is
// tried within a few graces, and a line whose rows move never gets a look.
// The public methods are the export side and return at once; the work happens on the transfer loop thread.
//
// Silence: pause, cancel and supersede close the id's reports before returning. Every (re)start carries the
// id's command serial from the moment it was asked for, and opens a new report generation only if no silencing
// command came in between; so a resume overtaken by a pause stays silent.
class TaskScheduler final
{
public:
    TaskScheduler(Reporter &reporter, NetworkSettings &network, MediaHeaderStore &mediaHeaders,
                  PostProcessor &postProcessor, SiteTurns &sites);
    ~TaskScheduler();

    TaskScheduler(const TaskScheduler &) = delete;
    TaskScheduler &operator=(const TaskScheduler &) = delete;

    void add(const DownloadRequest &request);
    // False for an id that is not a live download task.
    bool pause(int id);
    void resume(int id);
    bool cancel(int id);
    // -1 for an unknown id.
    int stop(int id);
    void setHighSpeed(int id, bool on);
    void setMediaLimit(int count);
    // Stops every task, keeping resumable state, within `bound`.
    void shutdown(std::chrono::milliseconds bound);

private:
    using Clock = std::chrono::steady_clock;

    // Export side.
    bool isKnown(int id) const;
    bool silence(int id);
    bool serialOf(int id, uint64_t *serial) const;
    void forget(int id);

    // Loop thread.
    bool openIfCurrent(int id, uint64_t serial, uint32_t *generation);
    void onAdd(const DownloadRequest &request);
    void onResume(int id, uint64_t serial);
    void queue(Task &task);
    void fillSlots();
    static bool isQueuedMedia(const Task *task);
    void chooseLooks(const std::vector<Task *> &ready, std::vector<Task *> *looks);
    std::vector<std::string> sitesWhere(const std::function<bool(const Task &)> &which) const;
    bool hasQueuedMedia() const;
    int limitOf(const Task &task) const;
    int slotsHeld(bool media) const;
    static bool wantsSlot(const Task &task);
    TaskTurn turnOf(const Task &task, Clock::time_point now, int *siteCode);
    bool isSlotFree(const Task &task);
    bool othersWait(const Task &task) const;
    bool hasRoomBeside(const Task &task) const;
    bool takesPlaceBeside(const Task &task);
    void leaveBesideLine(int id);
    StepAside stepAsideOf(const Task &task);
    bool onProved(const Task &task);
    void leaveLine(int id);
    void onStateChanged(Task &task);
    void service(Clock::time_point now);
    void supersedeWriters(const std::string &target, int newId);
    Task *find(int id);

    Reporter &m_reporter;
    TransferLoop m_loop;
    SiteTurns &m_sites; // shared with the parses
    TaskEnvironment m_environment;

    mutable std::mutex m_knownMutex;
    std::unordered_map<int, uint64_t> m_serials; // live download ids and their command serials
    std::atomic<int> m_mediaLimit;

    std::unordered_map<int, std::unique_ptr<Task>> m_tasks;
    std::deque<int> m_waiting; // queued tasks, and active ones that gave their slots up and are due again, in turn
    std::deque<int> m_besideLine; // knocks due at their sites in trouble, waiting for a place beside the slots
    LookWaves m_looks; // lent by first tries that showed nothing, since one last moved
    bool m_filling = false;
    bool m_refill = false;
    bool m_shuttingDown = false;
};
