#pragma once

#include "canceltoken.h"
#include "mediaheaderstore.h"
#include "networksettings.h"

#include <string>

// Asks ffprobe for what yt-dlp could not tell about a stream (plain <video> sources carry no height).
class VideoHeightProbe final
{
public:
    // The height of the first video stream; 0 when unknown. ffprobe reads the stream through a loopback relay
    // that adds the page's headers, cookies and proxy, as a download of it would send them.
    static int height(const std::string &url, const MediaRequestHeaders &headers, const ProxySetting &proxy,
                      const CancelToken &token);
};
