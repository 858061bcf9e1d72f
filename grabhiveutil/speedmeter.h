#pragma once

#include <chrono>
#include <cstdint>
#include <deque>

// Bytes per second over the last few seconds, measured from one arrival of data to another: a slow server that
// sends a second's worth at once reads at its true rate, not at that of whichever half second held a burst.
class SpeedMeter final
{
public:
    using Clock = std::chrono::steady_clock;

    void reset(int64_t position, Clock::time_point now);
    // Data came in; `position` counts it.
    void arrived(int64_t position, Clock::time_point now);
    // Takes the current byte position (an arrival when it moved since the last); returns the speed in bytes/s.
    int64_t sample(int64_t position, Clock::time_point now);

private:
    struct Point
    {
        Clock::time_point time;
        int64_t position;
    };

    void dropOld(Clock::time_point now);

    std::deque<Point> m_points; // oldest first; the first may lie before the window, as its start
};
