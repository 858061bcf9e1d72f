/*
 * Starts a child program, exchanges data with it through its standard streams and sees to its end.
 * start() sets up the descriptors. After that pump() does all the reading, for readLine() and
 * drainOutput() into the object's own buffers and for run() into its Result. reap() is the one
 * place that collects the exit code and forgets the pid, and a pid of -1 tells the other methods
 * that no child is left to signal.
 */
#include "childprocess.h"

#include "platform/childspawner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The longest single wait in poll, and so about the longest time before a cancel is noticed.
constexpr int kPollSliceMs = 50;
constexpr size_t kErrorTailBytes = 8192;
// More than a pipe holds: all a child can have written while nobody read.
constexpr size_t kDrainBytes = 1 << 20;

// Setting -1 makes a second close harmless; the old number may by then belong to another file of
// the program.
void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The wait for one poll: 1200 ms left gives 50, 30 ms left gives 30, a passed deadline gives 0. It
// must not go negative, since poll takes that as waiting without end.
int remainingMs(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(0, std::min<long long>(left.count(), kPollSliceMs)));
}

} // namespace

ChildProcess::~ChildProcess()
{
    kill();
}

bool ChildProcess::start(const std::vector<std::string> &argv, bool keepStderr)
{
    if (argv.empty() || m_pid > 0)
        return false;
    // The -1 marks an end that was never opened, so the closing below works wherever the setup
    // stopped.
    int in[2] = { -1, -1 };
    int out[2] = { -1, -1 };
    int err[2] = { -1, -1 };
    // Close-on-exec everywhere: a child started meanwhile on another thread must not hold these ends open.
    bool ok = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) == 0 && ::pipe2(out, O_CLOEXEC) == 0;
    if (ok && keepStderr)
        ok = ::pipe2(err, O_CLOEXEC) == 0;
    if (ok) {
        ChildSpawner::Options options;
        options.in = in[1];
        options.out = out[1];
        options.err = err[1];
        // stop() and kill() signal -m_pid, the group whose id is the child's pid, so the child has
        // to lead a group of its own.
        options.ownProcessGroup = true;
        options.memoryLimit = m_memoryLimit;
        m_pid = ChildSpawner::spawn(argv, options);
        ok = m_pid > 0;
    }
    // The child's ends must be closed here. While this process held a writing end open, reading
    // would never come to an end after the child exits.
    closeFd(in[1]);
    closeFd(out[1]);
    closeFd(err[1]);
    m_in = in[0];
    m_out = out[0];
    m_err = err[0];
    if (!ok) {
        m_pid = -1;
        closeFds();
    }
    return ok;
}

bool ChildProcess::isRunning()
{
    return m_pid > 0 && !reap(false);
}

bool ChildProcess::write(const std::string &data)
{
    size_t done = 0;
    while (m_in >= 0 && done < data.size()) {
        // The socket may take only part of the data, so the loop goes on from `done`. Being
        // interrupted by a signal is no failure and is tried again.
        const ssize_t written = ::send(m_in, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return m_in >= 0;
}

void ChildProcess::closeInput()
{
    closeFd(m_in);
}

bool ChildProcess::readLine(std::string &line, const CancelToken &token,
                            std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        // The buffer is searched before the cancel and the deadline are looked at, so a line
        // already taken in is handed over even when time is up.
        const size_t newline = m_outBuffer.find('\n');
        if (newline != std::string::npos) {
            line = m_outBuffer.substr(0, newline);
            m_outBuffer.erase(0, newline + 1);
            return true;
        }
        if (token.isCancelled() || std::chrono::steady_clock::now() >= deadline || m_out < 0)
            return false;
        const bool open = pump(&m_outBuffer, &m_errTail, remainingMs(deadline));
        // Only the last 8192 bytes of stderr are kept, so a talkative child cannot make the text
        // grow without bound.
        if (m_errTail.size() > kErrorTailBytes)
            m_errTail.erase(0, m_errTail.size() - kErrorTailBytes);
        // The outputs may have closed with whole lines still in the buffer; those are handed over
        // first. A last piece without a newline is not returned as a line.
        if (!open && m_outBuffer.find('\n') == std::string::npos)
            return false;
    }
}

bool ChildProcess::drainOutput()
{
    const bool took = drain(&m_outBuffer, &m_errTail);
    if (m_errTail.size() > kErrorTailBytes)
        m_errTail.erase(0, m_errTail.size() - kErrorTailBytes);
    return took;
}

bool ChildProcess::drain(std::string *out, std::string *err)
{
    const bool wasOpen = m_out >= 0;
    const size_t before = out->size() + err->size();
    const size_t outBefore = out->size();
    bool ready = true;
    bool open = true;
    // The byte bound ends the loop even when the child writes as fast as it is read.
    while (open && ready && out->size() + err->size() - before < kDrainBytes)
        open = pump(out, err, 0, &ready);
    // Only a newline among the bytes just read counts, and the end of stdout only when it closed
    // during this call.
    return out->find('\n', outBefore) != std::string::npos || (wasOpen && m_out < 0);
}

bool ChildProcess::pump(std::string *out, std::string *err, int waitMs, bool *ready)
{
    pollfd fds[2];
    int count = 0;
    if (m_out >= 0)
        fds[count++] = { m_out, POLLIN, 0 };
    if (m_err >= 0)
        fds[count++] = { m_err, POLLIN, 0 };
    if (count == 0)
        return false;
    const int events = ::poll(fds, static_cast<nfds_t>(count), waitMs);
    if (ready)
        *ready = events > 0;
    // A time-out and an interrupted poll both leave the outputs open; the caller loops and looks
    // at its own deadline again.
    if (events <= 0)
        return true;
    char buffer[65536];
    for (int i = 0; i < count; ++i) {
        // A hang-up is read like data: what is left in the pipe comes first, and only then the 0
        // that closes the descriptor below.
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        const bool isOut = fds[i].fd == m_out;
        if (got <= 0) {
            closeFd(isOut ? m_out : m_err);
            continue;
        }
        std::string *sink = isOut ? out : err;
        if (sink)
            sink->append(buffer, static_cast<size_t>(got));
    }
    return m_out >= 0 || m_err >= 0;
}

// True means there is no child left to wait for. False comes only from a call that does not block,
// while the child still runs.
bool ChildProcess::reap(bool block)
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    pid_t done;
    do {
        done = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0)
        return false;
    // A child ended by SIGKILL, signal 9, gives 137. When waitpid fails, the exit code stays as it
    // was.
    if (done == m_pid)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Once reaped, the number may go to another process, and a later signal to -m_pid could hit a
    // stranger's group.
    m_pid = -1;
    return true;
}

void ChildProcess::stop(std::chrono::milliseconds grace)
{
    if (m_pid > 0) {
        // Closing stdin first lets a child that waits for input see its end and leave by itself.
        closeFd(m_in);
        ::kill(-m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + grace;
        while (!reap(false) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // When the child has already been reaped this sends no signal and only closes the descriptors.
    kill();
}

void ChildProcess::kill()
{
    if (m_pid > 0) {
        ::kill(-m_pid, SIGKILL);
        // Waits until the killed child is collected, so no zombie stays behind.
        reap(true);
    }
    closeFds();
}

void ChildProcess::closeFds()
{
    closeFd(m_in);
    closeFd(m_out);
    closeFd(m_err);
}

ChildProcess::Result ChildProcess::run(const std::vector<std::string> &argv, const CancelToken &token,
                                       std::chrono::milliseconds bound, unsigned long long memoryLimit)
{
    Result result;
    ChildProcess child;
    child.setMemoryLimit(memoryLimit);
    if (!child.start(argv, true))
        return result;
    result.started = true;
    // The child sees the end of its input at once and cannot hang waiting for some.
    child.closeInput();
    const auto deadline = std::chrono::steady_clock::now() + bound;
    bool open = true;
    while (open && !token.isCancelled() && std::chrono::steady_clock::now() < deadline)
        open = child.pump(&result.out, &result.err, remainingMs(deadline));
    // Past the bound by the clock: what the child wrote meanwhile counts, since this program may have been the one
    // stopped (SIGSTOP, a suspend) while the child finished.
    if (open && !token.isCancelled())
        child.drain(&result.out, &result.err);
    // Outputs closed: the child is ending; give it the rest of the bound to exit.
    bool exited = child.m_out < 0 && child.m_err < 0 && child.reap(false);
    while (!exited && child.m_out < 0 && child.m_err < 0 && !token.isCancelled()
           && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        exited = child.reap(false);
    }
    // Also reached when the outputs are still open at the end of the bound, whether or not the
    // child itself has exited. The result then keeps the output collected so far, with `started`
    // true and `finished` false.
    if (!exited) {
        child.kill();
        return result;
    }
    result.finished = true;
    result.exitCode = child.m_exitCode;
    return result;
}
