#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class CancelToken;

// One run of ffmpeg or ffprobe: started from an argument list, its stdout handed over line by line, bounded
// in time (in all, and in silence for a program that reports as it goes) and killed on cancel. Every running
// one is known, so terminationAll can end them all at once.
class MediaProcess final
{
public:
    struct Limits
    {
        std::chrono::milliseconds total;
        std::chrono::milliseconds quiet { 0 }; // longest time without a line; 0: no such bound
        // True while the run's reads wait for their site's turn: that time counts against neither bound.
        std::function<bool()> held {};
    };

    struct Result
    {
        bool started = false;
        bool finished = false; // exited on its own, within its limits and without a cancel
        int exitCode = -1;
        std::string errorOutput; // the end of what it wrote to stderr

        bool succeeded() const { return finished && exitCode == 0; }
    };

    using LineHandler = std::function<void(const std::string &line)>;

    static Result run(const std::vector<std::string> &argv, const CancelToken &token, Limits limits,
                      const LineHandler &onLine);
    // terminationAll: no new runs; SIGTERM to every running one, SIGKILL to those left after `grace`.
    static void endAll(std::chrono::milliseconds grace);
};
