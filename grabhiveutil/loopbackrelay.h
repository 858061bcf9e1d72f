#pragma once

#include "mediaheaderstore.h"
#include "networksettings.h"
#include "networkwait.h"
#include "stallbound.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class SiteTurns;

// Stands between ffmpeg and one remote stream so that its request headers, cookies and proxy credentials never
// reach a command line (every local user can read /proc/<pid>/cmdline). ffmpeg gets
// http://127.0.0.1:<port>/<token><the stream's path>; relative addresses in a manifest resolve to the same form.
// Each request is fetched from the stream's origin through the engine's own transfer (headers, cookies, proxy,
// Range) and streamed back. Only connections of this user to the token's paths are served. Lives for one run.
class LoopbackRelay final
{
public:
    LoopbackRelay(const std::string &url, MediaRequestHeaders extra, ProxySetting proxy);
    ~LoopbackRelay();

    LoopbackRelay(const LoopbackRelay &) = delete;
    LoopbackRelay &operator=(const LoopbackRelay &) = delete;

    // Each request is then asked of the origin for at most this many bytes from where it starts (the answer tells
    // the whole size, so a reader that reconnects reads on): a reader that looks at a few parts of a file and closes
    // early leaves no more than a piece in the buffers on the way. Before start().
    void askInPieces(int64_t bytes) { m_pieceBytes = bytes; }
    // The requests pass the site's one gate as those of task `taskId`, and a failure is judged as a file's of the
    // site is (RetryPolicy, NetworkWait, the stall bound): one that passes (busy, silent, reset, slow) is not passed
    // on; the request is asked again in its site's turn, from the byte its answer had got to, while the wait's
    // window lasts, and while the site is in trouble one request of the run is out at a time. `waiting` is told on
    // the relay's threads when the requests begin and end waiting, and what for. Before start().
    void passGate(SiteTurns &turns, int taskId, std::function<void(bool waiting, NetworkWait::Cause cause)> waiting);
    // The failure the run's reads ended in once their wait was over (the site's status, a time-out, kTooSlowCode);
    // 0 while there is none. Every request after it is refused without asking the site.
    int failureCode() const { return m_failureCode; }
    // Whether the requests are in their site's trouble (they wait, or knock and get a burst or a drip), from its first
    // failure until a whole answer: whatever reads through the relay is held up meanwhile, not stuck.
    bool isHolding() const { return m_holding; }
    // Listens on 127.0.0.1; false for an address that is not http(s) or when no socket could be opened.
    bool start();
    // What ffmpeg reads in place of the stream's address; empty until started.
    std::string localUrl() const;
    // The run that reads through it is dropped (a pause, a cancel): its requests end and no more go out, and one out
    // without its answer counts as its site's knock (SiteTurns::cutShort). Returns at once; any thread.
    void drop();

private:
    void acceptLoop();
    void serve(int client);
    void relay(int client, const std::string &target, const std::string &rangeHeader);
    // False when the relay stops first, or the run's wait is over.
    bool awaitTurn(const std::string &url);
    // Another task's trouble at the site holds the requests, as long as a wait's window: false once it is over.
    // Under m_gateMutex.
    bool awaitSite(int siteCode, NetworkWait::Clock::time_point now);
    // A request failed with `code` (a status, a transport code) after a try begun at `since`: true when it is asked
    // again; false when the failure stands, `*code` becoming what the wait judged it.
    bool holdForTurn(const std::string &url, int *code, bool requestSent, std::chrono::seconds serverDelay,
                     NetworkWait::Clock::time_point since);
    // The run's wait is over, in `code`. Under m_gateMutex.
    void giveUp(int code);
    // A try brought real data (the site serves again, if not yet for long), or its whole answer.
    void moving();
    void served(const std::string &url);
    void arrived(int64_t bytes);
    // A request that went out at its site's turn got its answer's head, or ended without one.
    void answered();
    // A request that went out at its site's turn ended.
    void ended();
    // Under m_gateMutex.
    void tellWaiting(bool waiting, NetworkWait::Cause cause = NetworkWait::Cause::Server);
    bool isOwnUser(int client) const;
    void finishClient(int client);
    void stop();

    std::string m_origin; // "https://host:port"
    std::string m_path;   // path and query, from "/"
    std::string m_token;
    MediaRequestHeaders m_extra;
    ProxySetting m_proxy;
    int64_t m_pieceBytes = 0; // 0: requests go on as asked
    int m_listener = -1;
    int m_wake[2] = { -1, -1 };
    uint16_t m_port = 0;
    std::thread m_acceptThread;
    std::atomic<bool> m_stopping { false };
    mutable std::mutex m_mutex;
    std::condition_variable m_clientsDone;
    std::set<int> m_clients; // sockets being served, each by a thread of its own

    // The gate, shared by the relay's requests.
    SiteTurns *m_turns = nullptr;
    int m_taskId = 0;
    std::function<void(bool, NetworkWait::Cause)> m_waitingTold;
    std::mutex m_gateMutex;
    NetworkWait m_wait;
    StallBound m_stallBound; // whether the bytes trickle, for what a time-out is judged
    int m_failures = 0; // since the site last served a whole answer
    NetworkWait::Clock::time_point m_nextTry {};
    bool m_waiting = false;
    NetworkWait::Cause m_told = NetworkWait::Cause::Server;
    std::atomic<bool> m_holding { false };
    int m_unanswered = 0; // requests out at their site's turn without their answer's head
    int m_out = 0; // requests out at their site's turn
    std::atomic<int> m_failureCode { 0 };
};
