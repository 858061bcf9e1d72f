#pragma once

#include "canceltoken.h"
#include "networksettings.h"
#include "ytdlpclient.h"

#include <nlohmann/json.hpp>

#include <string>

// A playlist file (".m3u", ".m3u8") that only lists media files, without the "#EXT-X-" tags of a stream: a list
// of its entries, each downloaded as itself. A stream's playlist (HLS) is left to yt-dlp. The answer has the shape
// of a yt-dlp extraction, so pages, lists and downloads take it as they take yt-dlp's.
class PlainPlaylist final
{
public:
    // A link whose path names a playlist file.
    static bool isCandidate(const std::string &url);
    // True when the link was read as a plain list (`result` then holds it, or its failure); false when it is a
    // stream's playlist or not a playlist at all.
    static bool read(const std::string &url, const ProxySetting &proxy, const CancelToken &token,
                     ExtractResult &result);
    // The list of the playlist text; null for a stream's playlist or a text that lists nothing.
    static nlohmann::json info(const std::string &text, const std::string &url);
};
