/*
 * Judges a transfer by its running byte count: isStalled() notes the count in a mark about once a
 * beat and compares the newest mark at least a window old with the count now. isInDoubt() reads
 * the same marks over a shorter stretch, so it depends on isStalled() being called regularly. The
 * time spans derive from window().
 */
#include "stallbound.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr long kLeastBytesPerSecond = 512;
constexpr long kWindowSeconds = 20;
// Marks this many to a window: a stall is seen within a tenth of a window of its bound.
constexpr int kMarksPerWindow = 10;
// A first try's grace is this part of a window: a second at the program's bound.
constexpr int kGracesPerWindow = 20;

// Unset, non-numeric, zero and negative values all give the fallback, so callers get a positive
// number.
long positiveFromEnvironment(const char *name, long fallback)
{
    const char *value = std::getenv(name);
    const long read = value ? std::strtol(value, nullptr, 10) : 0;
    return read > 0 ? read : fallback;
}

} // namespace

long StallBound::leastBytesPerSecond()
{
    return positiveFromEnvironment("GRABHIVE_TEST_STALL_RATE", kLeastBytesPerSecond);
}

std::chrono::seconds StallBound::window()
{
    return std::chrono::seconds(positiveFromEnvironment("GRABHIVE_TEST_STALL_SECONDS", kWindowSeconds));
}

std::chrono::milliseconds StallBound::beat()
{
    return std::chrono::milliseconds(window()) / kMarksPerWindow;
}

bool StallBound::isStalled(Clock::time_point now, bool running)
{
    if (!running) {
        m_marks.clear();
        return false;
    }
    const std::chrono::milliseconds span = window();
    if (m_marks.empty() || now - m_marks.back().first >= beat())
        m_marks.emplace_back(now, m_received);
    // The judged stretch starts at the newest mark a whole window old.
    while (m_marks.size() > 1 && now - m_marks[1].first >= span)
        m_marks.pop_front();
    const auto since = m_marks.front().first;
    if (now - since < span)
        return false;
    const double seconds = std::chrono::duration<double>(now - since).count();
    // The bound grows with the real stretch: 20 s at 512 bytes/s needs 10240 bytes, 22 s needs
    // 11264.
    if (static_cast<double>(m_received - m_marks.front().second) >= seconds * leastBytesPerSecond())
        return false;
    m_stalledSince = since;
    // Without marks, the next verdict takes another whole window.
    m_marks.clear();
    return true;
}

std::chrono::milliseconds StallBound::doubtSpan()
{
    return std::chrono::milliseconds(window()) * 2 / 5;
}

std::chrono::milliseconds StallBound::grace()
{
    return std::chrono::milliseconds(window()) / kGracesPerWindow;
}

int64_t StallBound::proofBytes()
{
    // With a 20 s window the grace is 1000 ms, giving 512 bytes; the floor of 1 keeps a tiny
    // product from asking for nothing.
    return std::max<int64_t>(1, leastBytesPerSecond() * grace().count() / 1000);
}

bool StallBound::trickles(Clock::time_point now) const
{
    return m_lastArrival != Clock::time_point() && now - m_lastArrival < doubtSpan();
}

bool StallBound::isInDoubt(Clock::time_point now) const
{
    const auto span = doubtSpan();
    // Newest first, so the first mark old enough gives the shortest stretch that covers the span;
    // with none, there is no doubt yet.
    for (auto mark = m_marks.rbegin(); mark != m_marks.rend(); ++mark) {
        if (now - mark->first < span)
            continue;
        const double seconds = std::chrono::duration<double>(now - mark->first).count();
        return static_cast<double>(m_received - mark->second) < seconds * leastBytesPerSecond();
    }
    return false;
}
