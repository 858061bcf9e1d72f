#pragma once

#include "canceltoken.h"

#include <string>

// Asks ffprobe for what yt-dlp could not tell about a stream (plain <video> sources carry no height).
class VideoHeightProbe final
{
public:
    // The height of the first video stream; 0 when unknown.
    static int height(const std::string &url, const std::string &userAgent, const std::string &referer,
                      const CancelToken &token);
};
