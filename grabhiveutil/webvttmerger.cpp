/*
 * Copies each distinct cue of the segments, in their order, under one WebVTT header.
 */
#include "webvttmerger.h"

#include "subtitlecues.h"
#include "textfile.h"

#include <set>

bool WebVttMerger::merge(const std::vector<std::string> &segments, const std::string &output)
{
    std::string merged = "WEBVTT\n\n";
    std::set<std::string> seen;
    for (const std::string &segment : segments) {
        std::string text;
        // Nothing is written before the loop ends, so an unreadable segment leaves the output file
        // as it was.
        if (!TextFile::read(segment, &text))
            return false;
        for (const SubtitleCue &cue : SubtitleCues::parse(text)) {
            const std::string block = SubtitleCues::toWebVtt(cue);
            if (seen.insert(block).second)
                merged += block;
        }
    }
    return TextFile::write(output, merged);
}
