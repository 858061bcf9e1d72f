#include "speedmeter.h"

#include <algorithm>

namespace {

constexpr std::chrono::seconds kWindow(3);
// Arrivals closer than this are one: the pieces of one burst, or of a steady stream.
constexpr std::chrono::milliseconds kMerge(50);

} // namespace

void SpeedMeter::reset(int64_t position, Clock::time_point now)
{
    m_points.clear();
    m_points.push_back({ now, position });
}

void SpeedMeter::arrived(int64_t position, Clock::time_point now)
{
    if (!m_points.empty() && now - m_points.back().time < kMerge)
        m_points.back().position = position;
    else
        m_points.push_back({ now, position });
    dropOld(now);
}

void SpeedMeter::dropOld(Clock::time_point now)
{
    while (m_points.size() > 1 && m_points[1].time <= now - kWindow)
        m_points.pop_front();
}

int64_t SpeedMeter::sample(int64_t position, Clock::time_point now)
{
    if (m_points.empty() || position != m_points.back().position)
        arrived(position, now);
    dropOld(now);
    if (m_points.size() < 2)
        return 0;
    const Point &first = m_points.front();
    const Point &last = m_points.back();
    // Past the usual gap between arrivals, the wait for the next one counts too: a stalled transfer slows down.
    const auto gap = (last.time - first.time) / static_cast<int>(m_points.size() - 1);
    const Clock::time_point end = std::max(last.time, now - gap);
    const double seconds = std::chrono::duration<double>(end - first.time).count();
    if (seconds <= 0)
        return 0;
    return std::max<int64_t>(0, static_cast<int64_t>((last.position - first.position) / seconds));
}
