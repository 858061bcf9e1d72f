#pragma once

#include <string>

// What one download asks of a parse: the link, the media type (1 audio, 2 video, 4 picture), the quality, the
// subtitle language, the program's file id and the audio track.
struct DownloadChoice
{
    std::string url;
    int type = 2;
    int quality = 0;
    std::string subtitleLanguage;
    std::string folder;
    std::string fileId;
    std::string audioTrack;
};

// The batch parameter text the program sends for a queued item:
//   <link>"quality*<q>"type*<music|video|image|…>"subtitleLan*<code|none>"param*<fileId>[#audiotrack:<x>]
// Nothing in it is escaped, so it is read from the right.
class BatchParameters final
{
public:
    // False when a field is missing.
    static bool parse(const std::string &text, DownloadChoice &choice);
    // The link of a parameter text (cut before the first "\"quality*"); other texts unchanged.
    static std::string linkOf(const std::string &text);
    // "<id>" or "<id>#audiotrack:<name or code>".
    static void splitFileId(const std::string &text, std::string &fileId, std::string &audioTrack);
    // "320k" → 320, "1080p" → 1080, "high"/"medium"/"low" → 320/192/128 (audio) or 1080/720/360 (video);
    // anything else 320 or 1080; pictures 0.
    static int qualityNumber(const std::string &text, int type);
    static int typeNumber(const std::string &text);
};
