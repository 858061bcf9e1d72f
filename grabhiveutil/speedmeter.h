#pragma once

#include <chrono>
#include <cstdint>

// Bytes per second over the last report interval, smoothed a little so one slow tick does not show as a drop.
class SpeedMeter final
{
public:
    using Clock = std::chrono::steady_clock;

    void reset(int64_t position, Clock::time_point now);
    // Takes the current byte position; returns the speed in bytes/s.
    int64_t sample(int64_t position, Clock::time_point now);

private:
    int64_t m_lastPosition = 0;
    Clock::time_point m_lastTime {};
    double m_rate = 0;
    bool m_hasRate = false;
};
