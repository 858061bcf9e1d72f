#pragma once

#include <chrono>

// Rides out a network that went away. After its quick retries, a media transfer whose host cannot be reached
// (no name, no connection, a reset or a time-out) waits for the network: it tries again at growing intervals
// for some minutes, and goes on as soon as the host answers. Only a wait that outlasts its window fails.
// GRABHIVE_TEST_NETWORK_WAIT="<window ms>,<longest interval ms>" shortens both for tests.
class NetworkWait final
{
public:
    using Clock = std::chrono::steady_clock;

    NetworkWait();

    bool isWaiting() const { return m_waiting; }
    // Starts the wait when it has not begun; true when it did.
    bool begin(Clock::time_point now);
    // When try `round` (1, 2, ...) of the wait goes out; false once the wait has lasted its window.
    bool nextTry(Clock::time_point now, int round, Clock::time_point *at) const;
    void end() { m_waiting = false; }

private:
    std::chrono::milliseconds m_window;
    std::chrono::milliseconds m_longest;
    Clock::time_point m_since {};
    bool m_waiting = false;
};
