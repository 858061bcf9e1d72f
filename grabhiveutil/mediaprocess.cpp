#include "mediaprocess.h"

#include "canceltoken.h"
#include "childprocess.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// After the last line a program may still be closing its files; this is how long it gets to exit.
constexpr std::chrono::seconds kExitGrace(5);
constexpr std::chrono::milliseconds kReadSlice(500);

// The running children, by pid. A pid leaves the set before its child is reaped, so a pid in the set always
// names our child and never a recycled one.
struct Registry
{
    std::mutex mutex;
    std::condition_variable emptied;
    std::set<pid_t> pids;
    bool closed = false;
};

Registry &registry()
{
    static Registry *instance = new Registry; // outlives every thread that may still be running a child
    return *instance;
}

bool enroll(pid_t pid)
{
    Registry &all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    if (all.closed)
        return false;
    all.pids.insert(pid);
    return true;
}

void withdraw(pid_t pid)
{
    Registry &all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.pids.erase(pid);
    if (all.pids.empty())
        all.emptied.notify_all();
}

} // namespace

MediaProcess::Result MediaProcess::run(const std::vector<std::string> &argv, const CancelToken &token, Limits limits,
                                       const LineHandler &onLine)
{
    Result result;
    ChildProcess child;
    if (argv.empty() || argv.front().empty() || !child.start(argv, true))
        return result;
    result.started = true;
    if (!enroll(child.pid())) {
        child.kill();
        return result;
    }
    child.closeInput();
    auto deadline = Clock::now() + limits.total;
    auto lastLine = Clock::now();
    auto lastLook = lastLine;
    bool ended = false; // stdout closed: the program is finishing
    bool drainedLate = false;
    while (!token.isCancelled()) {
        const auto now = Clock::now();
        if (limits.held && limits.held()) {
            deadline += now - lastLook;
            lastLine += now - lastLook;
        }
        lastLook = now;
        std::string line;
        if (child.readLine(line, token, std::min(deadline, Clock::now() + kReadSlice))) {
            lastLine = Clock::now();
            if (onLine)
                onLine(line);
            continue;
        }
        if (!child.isOutputOpen()) {
            ended = true;
            break;
        }
        const bool late = Clock::now() >= deadline;
        if (!late && (limits.quiet.count() == 0 || Clock::now() - lastLine <= limits.quiet))
            continue;
        // A bound passed by the clock, but this program may have been the one stopped (SIGSTOP, a suspend) while
        // the child went on: what it wrote meanwhile is read before it is judged, once for the total bound.
        if (drainedLate || !child.drainOutput())
            break;
        drainedLate = late;
    }
    withdraw(child.pid());
    result.errorOutput = child.errorOutput();
    if (!ended || token.isCancelled()) {
        child.kill();
        return result;
    }
    const auto exitBy = std::min(deadline, Clock::now() + kExitGrace);
    while (child.isRunning() && !token.isCancelled() && Clock::now() < exitBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (child.isRunning()) {
        child.kill();
        return result;
    }
    result.finished = true;
    result.exitCode = child.exitCode();
    return result;
}

void MediaProcess::endAll(std::chrono::milliseconds grace)
{
    Registry &all = registry();
    std::unique_lock<std::mutex> lock(all.mutex);
    all.closed = true;
    for (const pid_t pid : all.pids)
        ::kill(-pid, SIGTERM);
    all.emptied.wait_for(lock, grace, [&all] { return all.pids.empty(); });
    for (const pid_t pid : all.pids)
        ::kill(-pid, SIGKILL);
}
