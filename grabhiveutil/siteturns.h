#pragma once

#include "networkwait.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

// The sites that asked the downloads to slow down or do not answer them, kept for all download tasks together: such a
// site gets one task knocking at a time, no sooner than the delay it named and at the growing intervals of a wait,
// while its other tasks wait without a request. The knock goes round the site's tasks in the order they came, those
// the site has not turned away yet first, so each row of a list is asked once before any is asked again, and one
// link that never answers does not hold back the site's links that would: the first answer in earnest ends the
// site's trouble for all. One for the whole engine: the transfers and the parses of a site take turns together, so
// every method may be called from any thread.
class SiteTurns final
{
public:
    using Clock = std::chrono::steady_clock;

    // Whether task `id` may send a request to the site of `link` now. When it may not, `*code` is what the site
    // answered last (an HTTP status or a transport code). `fresh`: the task's link has not been turned away yet.
    bool mayKnock(int id, const std::string &link, Clock::time_point now, int *code, bool fresh = false);
    // The site of `link` turned task `id` away with `code` (a busy answer, no answer, a drip, a closed connection)
    // and asked for no knock before `next`: the next task in turn knocks then.
    void troubled(int id, const std::string &link, int code, Clock::time_point now, Clock::time_point next);
    // Task `id` holds a request to the site of `link` that has gone unanswered (`code`) for a while: the site counts
    // as in trouble and that request as its knock, so its other tasks wait without one of their own.
    void knocking(int id, const std::string &link, int code);
    // Task `id`'s request to the site of `link` went out and was dropped before its answer came (a pause): the site
    // heard it, so the next knock waits as long after it as after an answer. The task knocks no more.
    void cutShort(int id, const std::string &link, Clock::time_point now);
    // With `code`, what the site answered last.
    bool isTroubled(const std::string &link, int *code = nullptr) const;
    // The site of `link` served in earnest: every task may ask it again.
    void served(const std::string &link);
    // Task `id` knocks no more (it paused or ended): the next one that waits takes its turn. A site left with no
    // task stays in trouble, so that its rows started again knock one at a time, until it serves or more than
    // kIdleSitesKept other such sites came after it.
    void leave(int id);

    static constexpr std::size_t kIdleSitesKept = 64;

private:
    struct Site
    {
        int knocker = 0;
        int code = 0;
        int rounds = 0;
        Clock::time_point notBefore {};
        Clock::duration delay {}; // what the site asked for last
        uint64_t lastTouched = 0; // when a task last knocked, waited or was turned away, in m_touches
        std::deque<int> fresh; // tasks the site has not turned away yet, before
        std::deque<int> waiting; // those it has
    };

    // Callers hold m_mutex.
    Site &touch(const std::string &link);
    static void passTurn(Site &site);
    static void dropWaiter(Site &site, int id);
    void leaveLocked(int id);
    void forgetIdle();

    mutable std::mutex m_mutex;
    NetworkWait m_wait; // its intervals
    std::unordered_map<std::string, Site> m_sites;
    uint64_t m_touches = 0;
};
