#pragma once

#include "canceltoken.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// One child program started from an argument list (never a shell), in a process group of its own so that
// whatever it starts ends with it, and ended by the kernel when the program dies. stdin is a socket (writes never raise
// SIGPIPE), stdout a pipe, stderr a pipe or /dev/null. The owner ends it: the destructor kills and reaps a child still
// running.
class ChildProcess final
{
public:
    struct Result
    {
        bool started = false;
        bool finished = false; // exited on its own within the bound
        int exitCode = -1;
        std::string out;
        std::string err;
    };

    ChildProcess() = default;
    ~ChildProcess();

    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Bytes of data the next child may hold; 0 (the default): no bound.
    void setMemoryLimit(unsigned long long bytes) { m_memoryLimit = bytes; }
    // argv[0] is a path or a name looked up on PATH.
    bool start(const std::vector<std::string> &argv, bool keepStderr);
    bool isRunning();
    pid_t pid() const { return m_pid; }
    // The exit code once isRunning() has answered false (128 + signal for a killed child).
    int exitCode() const { return m_exitCode; }
    bool isOutputOpen() const { return m_out >= 0; }
    // The end of what the child wrote to stderr while its lines were read.
    const std::string &errorOutput() const { return m_errTail; }

    // Writes all of `data` to the child's stdin; false when the child is gone.
    bool write(const std::string &data);
    void closeInput();
    // One line of stdout without its "\n". False on end of output, on cancel or at the deadline.
    bool readLine(std::string &line, const CancelToken &token, std::chrono::steady_clock::time_point deadline);
    // Takes in what the child has written by now, without waiting, for readLine to hand over even past its
    // deadline; true when stdout gave a whole line or its end. A reader whose deadline passed calls it
    // once before it gives up: the clock runs on while this program is stopped (SIGSTOP, a suspend), and the
    // child may have finished meanwhile.
    bool drainOutput();
    // SIGTERM, then SIGKILL after `grace`; reaps the child.
    void stop(std::chrono::milliseconds grace);
    void kill();

    // Starts, feeds nothing, collects stdout and stderr until exit; killed on cancel or after `bound`.
    static Result run(const std::vector<std::string> &argv, const CancelToken &token, std::chrono::milliseconds bound,
                      unsigned long long memoryLimit = 0);

private:
    // Reads what is ready on stdout/stderr within `waitMs`; false when both are closed. `ready`: anything was.
    bool pump(std::string *out, std::string *err, int waitMs, bool *ready = nullptr);
    // Reads what is ready now, without waiting; true when stdout gave a whole line or its end.
    bool drain(std::string *out, std::string *err);
    bool reap(bool block);
    void closeFds();

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    int m_err = -1;
    int m_exitCode = -1;
    unsigned long long m_memoryLimit = 0;
    std::string m_outBuffer;
    std::string m_errTail;
};
