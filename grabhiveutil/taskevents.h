#pragma once

#include "networkwait.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class Reporter;

// The reports of one run of one download task (one generation: a pause or a resume starts another), in the
// shapes the program expects. Everything goes through the Reporter thread. A wait's state is sent when it changes:
// the program holds it until a begin or a progress report that moves (speed above 0), so this run remembers what
// the program shows, and a wait told again while the program still shows it sends nothing.
class TaskEvents final
{
public:
    TaskEvents() = default;
    TaskEvents(Reporter *reporter, int id, uint32_t generation);

    // After the first headers of a run: 200 also for a resumed (206) transfer; total -1 when unknown.
    void begin(long long total) const;
    // A live recording began: code 10200, size unknown.
    void liveBegin() const;
    // idx -1: the whole task; 0..7: one connection of a multi-connection task.
    void progress(int idx, long long total, long long block, long long downloaded, long long speed) const;
    // One connection of a multi-connection task finished its range.
    void connectionDone(int idx) const;
    // fileType 1: converting, 2: merging.
    void convertProgress(int fileType, int percent) const;
    // A ".lrc" target is in place (same id as the download).
    void lyricsReady(const std::string &path) const;
    // The final file is complete and in place: done(-1), the last report of the task.
    void finished() const;
    // begin(code, 0) and operate state 64; the task stays resumable.
    void failed(int code) const;
    // Still running, but waiting: operate state 0x4001 when the host cannot be reached, 0x8001 when it answers
    // that it is busy or not at all, 0x10001 when the proxy fails, 0x20001 when it sends far too slowly. The next
    // progress report that moves ends it; one that tells the bytes a waiting row holds (speed 0) does not.
    void waitingFor(NetworkWait::Cause cause) const;

private:
    Reporter *m_reporter = nullptr;
    int m_id = 0;
    uint32_t m_generation = 0;
    // The wait state the program shows for this run; 0: none. Shared by the copies of one run.
    std::shared_ptr<std::atomic<int>> m_shown = std::make_shared<std::atomic<int>>(0);
};
