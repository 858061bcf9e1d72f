#pragma once

#include "mediaheaderstore.h"
#include "networksettings.h"
#include "networkwait.h"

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
    // As long as a request is held for its site's turn: below the bounds of the run that reads through the relay
    // (ffmpeg's probe and a run that prints nothing are ended after two minutes).
    static constexpr std::chrono::seconds kLongestHold { 100 };

    LoopbackRelay(const std::string &url, MediaRequestHeaders extra, ProxySetting proxy);
    ~LoopbackRelay();

    LoopbackRelay(const LoopbackRelay &) = delete;
    LoopbackRelay &operator=(const LoopbackRelay &) = delete;

    // Each request is then asked of the origin for at most this many bytes from where it starts (the answer tells
    // the whole size, so a reader that reconnects reads on): a reader that looks at a few parts of a file and closes
    // early leaves no more than a piece in the buffers on the way. Before start().
    void askInPieces(int64_t bytes) { m_pieceBytes = bytes; }
    // The requests pass the site's one gate as those of task `taskId`: each waits for its site's turn, and a busy
    // answer (RetryPolicy::isWaitedOut) is asked again in the site's turn, not passed on, until the wait has lasted
    // its window or kLongestHold. `waiting` is told when the requests begin and end waiting, on
    // the relay's threads. Before start().
    void passGate(SiteTurns &turns, int taskId, std::function<void(bool waiting)> waiting);
    // The busy answer passed on once the wait was over; 0 when none was.
    int busyCode() const { return m_busyCode; }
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
    // False when the relay stops first.
    bool awaitTurn(const std::string &url);
    // The site turned a request away with `code`: false once the wait is over.
    bool holdForTurn(const std::string &url, int code, std::chrono::seconds serverDelay);
    void served(const std::string &url);
    // A request that went out at its site's turn got its answer's head, or ended without one.
    void answered();
    // Under m_gateMutex.
    void tellWaiting(bool waiting);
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
    std::function<void(bool)> m_waitingTold;
    std::mutex m_gateMutex;
    NetworkWait m_wait;
    int m_rounds = 0;
    NetworkWait::Clock::time_point m_waitSince {};
    NetworkWait::Clock::time_point m_nextTry {};
    bool m_waiting = false;
    int m_unanswered = 0; // requests out at their site's turn without their answer's head
    std::atomic<int> m_busyCode { 0 };
};
