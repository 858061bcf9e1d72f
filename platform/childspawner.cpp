#include "childspawner.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

constexpr size_t kChildStackBytes = 64 * 1024;

// One start, prepared by the caller; the child and the spawner thread fill in the outcome.
struct Launch
{
    std::string path;
    std::vector<char *> argv;
    ChildSpawner::Options options;
    pid_t parent = 0;
    int childError = 0; // written by the child, which shares this memory until it execs
    pid_t pid = -1;
    int error = 0;
    bool done = false;
};

std::string onPath(const std::string &name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const char *variable = std::getenv("PATH");
    const std::string path = variable ? variable : "/usr/local/bin:/usr/bin:/bin";
    size_t begin = 0;
    for (;;) {
        const size_t end = path.find(':', begin);
        const std::string folder = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        struct stat info;
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            return {};
        begin = end + 1;
    }
}

// Below runs in the child, on the spawner's memory: only system calls, no allocation, no locks.

[[noreturn]] void failChild(Launch &launch)
{
    launch.childError = errno ? errno : ECHILD;
    ::_exit(127);
}

void resetSignals()
{
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action;
        if (::sigaction(signal, nullptr, &action) != 0)
            continue;
        // A handler of the program would run on the program's memory; an ignored SIGPIPE would hide broken pipes.
        if (action.sa_handler == SIG_IGN && signal != SIGPIPE)
            continue;
        action.sa_handler = SIG_DFL;
        action.sa_flags = 0;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

// The descriptors go to fds 3 and up first, so that no source is overwritten by another one's dup2.
bool wireStandardFds(const ChildSpawner::Options &options)
{
    const int sources[3] = { options.in, options.out, options.err };
    int copies[3];
    for (int target = 0; target < 3; ++target) {
        const int source = sources[target] >= 0 ? sources[target] : ::open("/dev/null", O_RDWR | O_CLOEXEC);
        copies[target] = source < 0 ? -1 : ::fcntl(source, F_DUPFD_CLOEXEC, 3);
        if (copies[target] < 0)
            return false;
    }
    for (int target = 0; target < 3; ++target) {
        if (::dup2(copies[target], target) < 0)
            return false;
    }
    ::close_range(3, ~0U, 0);
    return true;
}

int childMain(void *argument)
{
    Launch &launch = *static_cast<Launch *>(argument);
    resetSignals();
    // Set first, then checked: a parent that died before the signal was armed has already handed us to init.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != launch.parent)
        failChild(launch);
    if (launch.options.ownProcessGroup && ::setpgid(0, 0) != 0)
        failChild(launch);
    if (launch.options.memoryLimit > 0) {
        const struct rlimit limit
        {
            launch.options.memoryLimit, launch.options.memoryLimit
        };
        if (::setrlimit(RLIMIT_DATA, &limit) != 0)
            failChild(launch);
    }
    if (!wireStandardFds(launch.options))
        failChild(launch);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(launch.path.c_str(), launch.argv.data(), environ);
    failChild(launch);
}

// The thread every child is started from. It is never stopped: it must outlive every child it started.
class SpawnerThread final
{
public:
    SpawnerThread()
    {
        m_stack
            = ::mmap(nullptr, kChildStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        // Started with every signal blocked: none is ever handled on this thread, or in a child before it execs.
        sigset_t all;
        sigset_t previous;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        std::thread thread([this] { run(); });
        pthread_setname_np(thread.native_handle(), "childspawner");
        thread.detach();
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }

    void launch(Launch &launch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_queue.push_back(&launch);
        m_wake.notify_one();
        m_finished.wait(lock, [&launch] { return launch.done; });
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_queue.empty(); });
            Launch *next = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            start(*next);
            lock.lock();
            next->done = true;
            m_finished.notify_all();
        }
    }

    void start(Launch &launch)
    {
        if (m_stack == MAP_FAILED) {
            launch.error = ENOMEM;
            return;
        }
        // The child runs on m_stack while this thread waits (CLONE_VFORK), so one stack serves every start.
        const pid_t pid = ::clone(childMain, static_cast<char *>(m_stack) + kChildStackBytes,
                                  CLONE_VM | CLONE_VFORK | SIGCHLD, &launch);
        if (pid < 0) {
            launch.error = errno;
            return;
        }
        if (launch.childError != 0) {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
            launch.error = launch.childError;
            return;
        }
        launch.pid = pid;
    }

    void *m_stack = MAP_FAILED;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<Launch *> m_queue;
};

SpawnerThread &spawnerThread()
{
    static SpawnerThread *const thread = new SpawnerThread; // never freed: its thread never ends
    return *thread;
}

} // namespace

pid_t ChildSpawner::spawn(const std::vector<std::string> &argv, const Options &options)
{
    if (argv.empty()) {
        errno = EINVAL;
        return -1;
    }
    Launch launch;
    launch.path = onPath(argv.front());
    if (launch.path.empty()) {
        errno = ENOENT;
        return -1;
    }
    for (const std::string &each : argv)
        launch.argv.push_back(const_cast<char *>(each.c_str()));
    launch.argv.push_back(nullptr);
    launch.options = options;
    launch.parent = ::getpid();
    spawnerThread().launch(launch);
    if (launch.pid < 0)
        errno = launch.error;
    return launch.pid;
}
