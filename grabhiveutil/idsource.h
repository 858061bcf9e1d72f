#pragma once

#include <atomic>

// One process-wide counter for every id-returning export, starting at 1 and never reused: the program looks a
// report's id up in its download map and then in its parse map, so a download and a parse must never share one.
class IdSource final
{
public:
    // -1 once closed (after terminationAll).
    int next();
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }

private:
    std::atomic<int> m_last { 0 };
    std::atomic<bool> m_closed { false };
};
