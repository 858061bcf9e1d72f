#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <utility>

// The least a transfer moves while it counts as moving: fewer bytes than leastBytesPerSecond() over window() is a
// stall (a server that does not answer, or drips its answer). Far below any useful rate. A transfer over several
// connections is judged as a whole: a slow link split over eight ranges moves, though each range alone is below it.
// GRABHIVE_TEST_STALL_SECONDS shortens the window and GRABHIVE_TEST_STALL_RATE raises the rate, for tests.
class StallBound final
{
public:
    using Clock = std::chrono::steady_clock;

    static long leastBytesPerSecond();
    static std::chrono::seconds window();
    // How often a transfer's moves are looked at: a stall is seen within this much of its bound.
    static std::chrono::milliseconds beat();

    // A run starts (or resumes): what went before a pause is not judged with what comes after.
    void restart()
    {
        m_marks.clear();
        m_lastArrival = {};
    }
    // Bytes that arrived on any of the transfer's connections.
    void arrived(int64_t bytes, Clock::time_point now)
    {
        m_received += bytes;
        if (bytes > 0)
            m_lastArrival = now;
    }
    // On every beat: true when the transfer, running all through the last window, moved less than the bound in it.
    // The judging starts over then, and whenever nothing runs.
    bool isStalled(Clock::time_point now, bool running);
    // After isStalled(): whether the transfer, running all through the last two fifths of a window, moved less than
    // the bound in them. Not yet judged, but no longer worth waiting for.
    bool isInDoubt(Clock::time_point now) const;
    // Whether bytes came within the last two fifths of a window: a transfer judged slow then drips or crawls, while
    // one that got nothing for so long is silent.
    bool trickles(Clock::time_point now) const;
    // Where the stretch isStalled() judged last began: the transfer's trouble began no later.
    Clock::time_point stalledSince() const { return m_stalledSince; }
    // The stretch isInDoubt() judges, ending now.
    static std::chrono::milliseconds doubtSpan();
    // How long an untried row's first try may show nothing while rows wait behind it: a server that serves sends
    // its head and its first bytes well within it, so what shows less is not held for the whole doubt.
    static std::chrono::milliseconds grace();
    // What a first try has moved by the end of its grace, at the least, when it moves at the bound.
    static int64_t proofBytes();

private:
    std::deque<std::pair<Clock::time_point, int64_t>> m_marks; // when, and what had arrived by then; oldest first
    int64_t m_received = 0;
    Clock::time_point m_lastArrival {};
    Clock::time_point m_stalledSince {};
};
