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
// while its other tasks wait without a request. The knock goes round the site's tasks by when the site last turned
// their links away, links it has not turned away first and then in the order they came, so each row of a list is
// asked once before any is asked again, and one link that never answers does not hold back the site's links that
// would: the first answer in earnest ends the site's trouble for all. The site keeps the links it turned away, so
// rows paused and started again (new tasks) keep their place in its round. One for the whole engine: the transfers and
// the parses of a site take turns together, so every method may be called from any thread.
class SiteTurns final
{
public:
    using Clock = std::chrono::steady_clock;

    // Whether task `id` may send a request to the site of `link` now. When it may not, `*code` is what the site
    // answered last (an HTTP status or a transport code).
    bool mayKnock(int id, const std::string &link, Clock::time_point now, int *code);
    // The site of `link` turned task `id` away with `code` (a busy answer, no answer, a drip, a closed connection)
    // and asked for no knock before `next`: the next task in turn knocks then. `named`: the delay the site named
    // (Retry-After; -1: none), which no knock comes within, whatever turns away after it.
    void troubled(int id, const std::string &link, int code, Clock::time_point now, Clock::time_point next,
                  std::chrono::seconds named = std::chrono::seconds(-1));
    // What is left of the delay the site of `link` named; -1 when none is left.
    std::chrono::milliseconds namedDelay(const std::string &link, Clock::time_point now) const;
    // Task `id` holds a request to the site of `link` that has gone unanswered (`code`) for a while: the site counts
    // as in trouble and that request as its knock, so its other tasks wait without one of their own.
    void knocking(int id, const std::string &link, int code);
    // Task `id`'s request to the site of `link` went out and was dropped before its answer came (a pause): the site
    // heard it, so the next knock waits as long after it as after an answer. The task knocks no more.
    void cutShort(int id, const std::string &link, Clock::time_point now);
    // With `code`, what the site answered last.
    bool isTroubled(const std::string &link, int *code = nullptr) const;
    // Whether an ask of `link` made now would come before its site's turn: the site is in trouble and its next knock
    // is not yet due, or is another task's (knocking, or waiting in line for it); or the site served since, but the
    // delay it named is not over.
    bool isBeforeTurn(const std::string &link, Clock::time_point now) const;
    // The site of `link` served in earnest: every task may ask it again.
    void served(const std::string &link);
    // Task `id` knocks no more (it paused or ended): the next one that waits takes its turn. A site left with no
    // task stays in trouble, so that its rows started again knock one at a time, until it serves or more than
    // kIdleSitesKept other such sites came after it.
    void leave(int id);

    // How many of a site's links it turned away are kept: the oldest is forgotten first.
    std::size_t linksKept(const std::string &link) const;

    static constexpr std::size_t kIdleSitesKept = 64;
    static constexpr std::size_t kLinksKept = 256;

private:
    struct Waiter
    {
        uint64_t turnedAway; // 0: the site has not turned the task's link away
        int id;
    };

    struct Site
    {
        int knocker = 0;
        int code = 0;
        int rounds = 0;
        Clock::time_point notBefore {};
        Clock::duration delay {}; // what the site asked for last
        Clock::time_point namedUntil {}; // the end of the longest delay it named
        uint64_t lastTouched = 0; // when a task last knocked, waited or was turned away, in m_touches
        std::deque<Waiter> line; // by when the site turned their links away, fresh links (0) first
        std::unordered_map<std::size_t, uint64_t> turnedAway; // link hash -> m_turnsAway when it was last
    };

    // Callers hold m_mutex.
    Site &touch(const std::string &link);
    static void passTurn(Site &site);
    static void dropWaiter(Site &site, int id);
    static bool waits(const Site &site, int id);
    static void join(Site &site, int id, const std::string &link);
    void turnAway(Site &site, const std::string &link);
    void leaveLocked(int id);
    void forgetIdle();
    void keepNamed(const std::string &site, Clock::time_point until);

    mutable std::mutex m_mutex;
    NetworkWait m_wait; // its intervals
    std::unordered_map<std::string, Site> m_sites;
    // Sites that served since they named a delay not yet over, at most kIdleSitesKept: site -> the delay's end.
    std::unordered_map<std::string, Clock::time_point> m_namedAfterServed;
    uint64_t m_touches = 0;
    uint64_t m_turnsAway = 0;
};
