#pragma once

#include "mediaheaderstore.h"
#include "networksettings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>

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
    // Listens on 127.0.0.1; false for an address that is not http(s) or when no socket could be opened.
    bool start();
    // What ffmpeg reads in place of the stream's address; empty until started.
    std::string localUrl() const;

private:
    void acceptLoop();
    void serve(int client);
    void relay(int client, const std::string &target, const std::string &rangeHeader);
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
};
