#pragma once

#include <string>
#include <vector>

struct SubtitleCue
{
    long long startMs = 0;
    long long endMs = 0;
    std::string settings; // WebVTT cue settings after the end time
    std::vector<std::string> lines;
};

// The cues of a WebVTT or SubRip text (header, NOTE, STYLE and REGION blocks are skipped), and their WebVTT form.
class SubtitleCues final
{
public:
    static std::vector<SubtitleCue> parse(const std::string &text);
    // True when the text has at least one cue timing line.
    static bool hasCues(const std::string &text);
    // "HH:MM:SS.mmm --> HH:MM:SS.mmm settings", the lines, and a blank line.
    static std::string toWebVtt(const SubtitleCue &cue);
    static std::string timestamp(long long ms);

private:
    static bool parseTiming(const std::string &line, SubtitleCue &cue);
    static bool parseTime(const std::string &text, long long &ms);
};
