#pragma once

#include <string>
#include <vector>

// One input of ffmpeg: its location and the options that go before its "-i". Each kind allows only the
// protocols it needs: local files "file" only, local playlists also "crypto" for their keys, remote inputs
// only http(s) and what those run on.
class MediaSource final
{
public:
    static MediaSource local(const std::string &path);
    // A playlist the engine wrote next to its downloaded segments (and their AES keys).
    static MediaSource localPlaylist(const std::string &path);
    // A remote address without secrets: what a site needs besides the address reaches ffmpeg through a
    // LoopbackRelay, never through its options (they are on its command line).
    static MediaSource remote(const std::string &url);
    // A stream read through the engine's loopback relay: as remote(), without ffmpeg's own read bound, since the
    // relay bounds its reads by the transfer's stall bound and holds a request while its site's turn has not come.
    static MediaSource relayedStream(const std::string &url);
    // The engine's own loopback relay, read by a probe: plain http to this machine, never through a proxy.
    static MediaSource relay(const std::string &url);

    const std::string &location() const { return m_location; }
    bool isRemote() const { return m_remote; }
    // A single local file (a download), not a playlist of the engine's own.
    bool isDownloadedFile() const { return !m_remote && !m_playlist; }
    // The options, "-i" and the location.
    std::vector<std::string> inputArguments() const;

private:
    std::string m_location;
    std::vector<std::string> m_options;
    bool m_remote = false;
    bool m_playlist = false;
};
