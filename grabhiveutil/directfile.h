#pragma once

#include "ytdlpclient.h"

// A link straight to a sound or video file. yt-dlp's generic reading asks for the whole file and looks only at its
// answer's head, which costs the file once more on the wire; a HEAD request tells as much without a body.
class DirectFile final
{
public:
    // Ok with the info yt-dlp would give (the file as the one format of an item named after it) when the link's
    // path names a media file and a HEAD request answers with such a file; Failed when it does not (yt-dlp reads
    // the link then), Failed with the site's status or the transport's code when the head failed on a failure that
    // passes (nothing else need read the link then: isTurnedAway), Cancelled when the token ended it.
    static ExtractResult read(const ExtractRequest &request, const CancelToken &token);
    // The read failed on a failure that passes (a busy site, no answer) and is the link's answer as it stands.
    static bool isTurnedAway(const ExtractResult &result);
    // The info of a file answered at `finalUrl` with this content type; null when the type is a page's or a
    // manifest's.
    static nlohmann::json info(const std::string &finalUrl, const std::string &contentType,
                               const std::string &lastModified);

private:
    static ExtractResult readHead(const ExtractRequest &request, const CancelToken &token);
};
