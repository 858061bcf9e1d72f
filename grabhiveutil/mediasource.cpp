#include "mediasource.h"

#include "mediatools.h"

namespace {

// A remote read that moves nothing for this long fails instead of hanging the run.
const char kReadTimeoutMicroseconds[] = "30000000";

} // namespace

MediaSource MediaSource::local(const std::string &path)
{
    MediaSource source;
    source.m_location = MediaTools::fileUrl(path);
    source.m_options = { "-protocol_whitelist", "file" };
    return source;
}

MediaSource MediaSource::localPlaylist(const std::string &path)
{
    MediaSource source;
    source.m_location = MediaTools::fileUrl(path);
    // The key files have no media extension; everything the playlist names was written by the engine.
    source.m_options = { "-protocol_whitelist", "file,crypto", "-allowed_extensions", "ALL" };
    source.m_playlist = true;
    return source;
}

MediaSource MediaSource::remote(const std::string &url)
{
    MediaSource source;
    source.m_location = url;
    source.m_remote = true;
    // "none" is no http:// address, so neither ffmpeg nor the readers it opens for segments take a proxy from the
    // environment: the loopback relay is reached directly and applies the program's own proxy itself.
    source.m_options = { "-protocol_whitelist", "http,https,tcp,tls,crypto", "-rw_timeout", kReadTimeoutMicroseconds,
                         "-http_proxy",         "none" };
    return source;
}

MediaSource MediaSource::relayedStream(const std::string &url)
{
    MediaSource source = remote(url);
    source.m_options = { "-protocol_whitelist", "http,https,tcp,tls,crypto", "-http_proxy", "none" };
    return source;
}

MediaSource MediaSource::relay(const std::string &url)
{
    MediaSource source;
    source.m_location = url;
    source.m_remote = true;
    source.m_options = { "-protocol_whitelist", "http,tcp", "-http_proxy", "none" };
    return source;
}

std::vector<std::string> MediaSource::inputArguments() const
{
    std::vector<std::string> arguments = m_options;
    arguments.push_back("-i");
    arguments.push_back(m_location);
    return arguments;
}
