#include "crashhandler.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

// Everything below runs inside a signal handler: no allocation, no stdio, no locks.

namespace {

constexpr int kFatalSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
constexpr size_t kPathCapacity = 4096;
constexpr int kMaxFrames = 64;
// A dump's name taken (a second crash in the same second, or a name planted in a shared folder): numbered ones are
// tried up to this many.
constexpr int kNameAttempts = 10;

// Taken when the handler is installed: localtime_r may lock, so the handler only adds the offset.
// A daylight-saving change during the run shifts the file name by an hour, nothing worse.
long g_utcOffsetSeconds = 0;
char g_alternateStack[64 * 1024];
// Written before it is published: the handler sees a whole path or none.
char g_dumpFolder[kPathCapacity] = {};
std::atomic<bool> g_dumpFolderSet { false };
// The temporary folder (TMPDIR, else /tmp), taken when the handler is installed.
char g_fallbackFolder[kPathCapacity] = "/tmp";
static_assert(std::atomic<bool>::is_always_lock_free, "read inside a signal handler");

struct TextBuffer
{
    char text[kPathCapacity];
    size_t length = 0;
    bool overflow = false;

    TextBuffer() { std::memset(text, 0, sizeof text); }

    void append(const char *part)
    {
        for (; *part; ++part) {
            if (length + 1 >= sizeof text) {
                overflow = true;
                return;
            }
            text[length++] = *part;
        }
    }

    void appendNumber(unsigned long value, int width, int base = 10)
    {
        char digits[32];
        int count = 0;
        do {
            const unsigned long digit = value % base;
            digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
            value /= base;
        } while (value && count < 31);
        while (count < width && count < 31)
            digits[count++] = '0';
        char ordered[33];
        for (int i = 0; i < count; ++i)
            ordered[i] = digits[count - 1 - i];
        ordered[count] = '\0';
        append(ordered);
    }
};

void writeAll(int fd, const char *text, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void appendDumpName(TextBuffer *path, int attempt)
{
    const time_t now = ::time(nullptr) + g_utcOffsetSeconds;
    struct tm parts;
    ::gmtime_r(&now, &parts);
    path->appendNumber(static_cast<unsigned long>(parts.tm_year + 1900), 4);
    path->appendNumber(static_cast<unsigned long>(parts.tm_mon + 1), 2);
    path->appendNumber(static_cast<unsigned long>(parts.tm_mday), 2);
    path->append("_");
    path->appendNumber(static_cast<unsigned long>(parts.tm_hour), 2);
    path->appendNumber(static_cast<unsigned long>(parts.tm_min), 2);
    path->appendNumber(static_cast<unsigned long>(parts.tm_sec), 2);
    if (attempt > 0) {
        path->append("_");
        path->appendNumber(static_cast<unsigned long>(attempt), 1);
    }
    path->append(".dmp");
}

// A new file of the user's alone that is not a link: whatever another user planted under the name (a link to one
// of the user's files, a file) is neither followed nor replaced, and the next name is tried.
int openNewDump(const char *folder, TextBuffer *path)
{
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kNameAttempts; ++attempt) {
        *path = TextBuffer();
        path->append(folder);
        path->append("/");
        appendDumpName(path, attempt);
        if (path->overflow)
            return -1;
        fd = ::open(path->text, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    return fd;
}

// The data folder's dump, or the temporary folder's when there is no data folder yet, the path would not fit or
// the folder refuses the file.
TextBuffer openDumpFile(int *fd)
{
    TextBuffer path;
    if (g_dumpFolderSet.load() && (*fd = openNewDump(g_dumpFolder, &path)) >= 0)
        return path;
    *fd = openNewDump(g_fallbackFolder, &path);
    return path;
}

void writeCrashDump(int fd, int signal, const siginfo_t *info)
{
    if (fd < 0)
        return;
    TextBuffer header;
    header.append("signal ");
    header.appendNumber(static_cast<unsigned long>(signal), 1);
    header.append(" (");
    header.append(sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
    header.append(")\naddress 0x");
    header.appendNumber(reinterpret_cast<unsigned long>(info ? info->si_addr : nullptr), 1, 16);
    header.append("\npid ");
    header.appendNumber(static_cast<unsigned long>(::getpid()), 1);
    header.append("\nbacktrace:\n");
    writeAll(fd, header.text, header.length);
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void crashSignalHandler(int signal, siginfo_t *info, void *)
{
    int fd = -1;
    const TextBuffer path = openDumpFile(&fd);
    writeCrashDump(fd, signal, info);

    TextBuffer message;
    message.append("I'm so sorry, but the program crashed.\r\ndump file : ");
    message.append(path.text);
    message.append("\n");
    writeAll(STDERR_FILENO, message.text, message.length);

    // Die of the same signal, so that the parent sees how the program ended.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

void installCrashHandler(bool enable)
{
    if (!enable)
        return;
    const time_t now = ::time(nullptr);
    struct tm local;
    ::localtime_r(&now, &local);
    g_utcOffsetSeconds = local.tm_gmtoff;
    const QByteArray temp = QFile::encodeName(QDir::cleanPath(QDir::tempPath()));
    if (temp.size() < int(kPathCapacity) - 32)
        std::memcpy(g_fallbackFolder, temp.constData(), size_t(temp.size()) + 1);

    // backtrace() loads its unwinder on first use, which allocates: do it now, not in the handler.
    void *warmUp[1];
    ::backtrace(warmUp, 1);

    stack_t stack = {};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = crashSignalHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
}

void setCrashDumpFolder(const QString &folder)
{
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    if (g_dumpFolderSet.load() || path.size() >= int(kPathCapacity) - 32)
        return;
    std::memcpy(g_dumpFolder, path.constData(), size_t(path.size()));
    g_dumpFolderSet.store(true);
}
