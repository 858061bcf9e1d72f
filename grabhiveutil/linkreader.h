#pragma once

#include "ytdlpclient.h"

// Reads a link the way the engine knows it: an archive.org item from the archive's metadata, a media file from its
// head, a playlist file or a feed by the list reader, everything else with yt-dlp. Every answer has the shape of a
// yt-dlp extraction.
class LinkReader final
{
public:
    static ExtractResult read(YtDlpClient &ytdlp, const ExtractRequest &request, const CancelToken &token);
};
