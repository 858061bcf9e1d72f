/*
 * Runs a child program with its standard error on a pipe and takes the closing of that pipe as the
 * end of its work. readUntilClosed gathers the text up to then or up to the deadline; run kills an
 * overdue child and collects the exit status through waitForExit either way. The calling thread
 * blocks throughout.
 */
#include "toolprocess.h"

#include "platform/childspawner.h"

#include <QDeadlineTimer>
#include <QFile>

#include <string>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads the pipe until it closes or the time is over; false on time-out.
bool readUntilClosed(int fd, const QDeadlineTimer &deadline, QByteArray *text)
{
    char buffer[4096];
    for (;;) {
        pollfd entry { fd, POLLIN, 0 };
        // The remaining time is taken anew each round, so steady output can't extend the limit.
        // The clamp matters because poll waits forever on a negative timeout.
        const int ready = ::poll(&entry, 1, static_cast<int>(qMax<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero bytes means that the last write end was closed; a read error ends the loop the same
        // way.
        if (count <= 0)
            return true;
        text->append(buffer, static_cast<int>(count));
    }
}

int waitForExit(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    // Death by a signal gives -1, including the SIGKILL sent by run.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ToolProcess::Result ToolProcess::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Result result;
    int errorPipe[2];
    // Close-on-exec keeps children started by other threads from inheriting the write end, which
    // would hold the pipe open after this child has ended.
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        return result;

    std::vector<std::string> argv { QFile::encodeName(program).toStdString() };
    for (const QString &argument : arguments)
        argv.push_back(argument.toLocal8Bit().toStdString());
    ChildSpawner::Options options;
    options.err = errorPipe[1];
    // This process's own write end is closed right after the spawn; while it stayed open, the
    // reader would never see the end of the pipe.
    const pid_t pid = ChildSpawner::spawn(argv, options);
    ::close(errorPipe[1]);
    if (pid < 0) {
        ::close(errorPipe[0]);
        return result;
    }
    result.started = true;
    result.finished = readUntilClosed(errorPipe[0], QDeadlineTimer(timeoutMs), &result.errors);
    ::close(errorPipe[0]);
    // Must precede the wait, which has no time limit of its own.
    if (!result.finished)
        ::kill(pid, SIGKILL);
    result.exitCode = waitForExit(pid);
    return result;
}
