#pragma once

#include "canceltoken.h"
#include "childprocess.h"

#include <chrono>
#include <string>
#include <vector>

// One persistent Python process that imports yt_dlp once and then answers extraction requests, one JSON line
// in, one JSON line out, with a line on what the request's reads received every beat before it (StallBound). Its
// stdout carries only the protocol (yt-dlp's own output goes to stderr, which is discarded: request options may hold
// cookie and proxy paths).
class YtDlpDriver final
{
public:
    // Stalled: the page did not move at the stall bound's rate (StallBound) while read; the process is ended.
    enum class Outcome { Answered, Cancelled, Broken, Stalled };

    // The driver program, written into the engine's data folder or passed with "-c".
    static const char *script();
    // Bytes of data a driver may hold: the setting GRABHIVE_PARSE_MEMORY_MB (MiB), 1024 MiB when unset. A page
    // that needs more fails with an error and the driver ends after answering, so a fresh one takes the next.
    static unsigned long long memoryLimit();

    // Starts `python` on the script and waits for its ready line.
    bool start(const std::string &python, const std::string &scriptPath, const std::string &modulePath,
               const CancelToken &token, std::chrono::steady_clock::time_point deadline);
    // Sends one request line and reads the answer line. On cancel, at the deadline or on a stall the process is
    // killed.
    Outcome request(const std::string &line, std::string &answer, const CancelToken &token,
                    std::chrono::steady_clock::time_point deadline);
    bool isAlive();
    int served() const { return m_served; }
    void stop();

private:
    // One line of the driver's stdout by the deadline, or written by then while this program was stopped.
    bool readLine(std::string &line, const CancelToken &token, std::chrono::steady_clock::time_point deadline);

    ChildProcess m_process;
    int m_served = 0;
};
