#pragma once

#include <string>

class CancelToken;

// Lyrics (LRC) from a subtitle file: one "[mm:ss.xx]text" line per cue, markup and entities removed, the lines
// of a cue joined, repeats of the line before dropped (rolling captions repeat every line). WebVTT and SubRip
// are read directly; any other subtitle format goes through ffmpeg first. An LRC input is kept as it is.
class LyricsWriter final
{
public:
    static bool write(const std::string &input, const std::string &output, const CancelToken &token);
    // The LRC text of a WebVTT or SubRip text.
    static std::string fromCues(const std::string &subtitles);

private:
    static std::string plainText(const std::string &line);
    static bool viaFfmpeg(const std::string &input, const std::string &output, const CancelToken &token,
                          std::string *subRip);
};
