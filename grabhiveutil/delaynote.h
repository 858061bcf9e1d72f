#pragma once

#include <chrono>
#include <string>

// The longest delay a site named (Retry-After) in the answers a thread reads while a note is open on it: a parse
// runs several readers one after another, and the pool keeps the site's delay with the failure they end in.
class DelayNote final
{
public:
    DelayNote();
    ~DelayNote();
    DelayNote(const DelayNote &) = delete;
    DelayNote &operator=(const DelayNote &) = delete;

    // -1 when no answer named one.
    std::chrono::seconds longest() const { return m_longest; }

    // An answer read on this thread named `retryAfter`; nothing happens without an open note.
    static void heard(const std::string &retryAfter);

private:
    DelayNote *m_outer;
    std::chrono::seconds m_longest { -1 };
};
