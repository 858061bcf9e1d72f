#include "speedmeter.h"

void SpeedMeter::reset(int64_t position, Clock::time_point now)
{
    m_lastPosition = position;
    m_lastTime = now;
    m_rate = 0;
    m_hasRate = false;
}

int64_t SpeedMeter::sample(int64_t position, Clock::time_point now)
{
    const double seconds = std::chrono::duration<double>(now - m_lastTime).count();
    if (seconds <= 0.05)
        return static_cast<int64_t>(m_rate);
    const double current = (position - m_lastPosition) / seconds;
    m_rate = m_hasRate ? 0.5 * m_rate + 0.5 * current : current;
    m_hasRate = true;
    m_lastPosition = position;
    m_lastTime = now;
    return m_rate < 0 ? 0 : static_cast<int64_t>(m_rate);
}
