#pragma once

#include "canceltoken.h"
#include "networksettings.h"
#include "ytdlpclient.h"

#include <nlohmann/json.hpp>

#include <string>

// An archive.org item page ("/details/<id>", or "/details/<id>/<file>" for one of its files) read from the
// archive's public metadata API: each original sound or video file is a track, with its derived copies as
// further formats and its own title, artist, album and number; several tracks make a list. The answer has
// the shape of a yt-dlp extraction, so pages, lists and downloads take it as they take yt-dlp's.
class ArchiveItem final
{
public:
    static bool isItemUrl(const std::string &url);
    static ExtractResult read(const std::string &url, const ProxySetting &proxy, const CancelToken &token);
    // The extraction of an item's metadata answer; `base` replaces archive.org's scheme and host (tests).
    static nlohmann::json info(const nlohmann::json &metadata, const std::string &url, const std::string &base);
};
