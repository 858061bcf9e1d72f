/*
 * Keeps a thread's open notes as a stack: the newest hears the delays, and closing it reopens the
 * one around it, so notes must close in reverse order.
 */
#include "delaynote.h"

#include "retrypolicy.h"

#include <algorithm>
#include <ctime>

namespace {

thread_local DelayNote *t_open = nullptr;

} // namespace

DelayNote::DelayNote()
    : m_outer(t_open)
{
    t_open = this;
}

DelayNote::~DelayNote()
{
    t_open = m_outer;
}

void DelayNote::heard(const std::string &retryAfter)
{
    if (!t_open)
        return;
    const std::chrono::seconds delay = RetryPolicy::serverDelay(retryAfter, static_cast<long long>(std::time(nullptr)));
    t_open->m_longest = std::max(t_open->m_longest, delay);
}
