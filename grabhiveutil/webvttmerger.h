#pragma once

#include <string>
#include <vector>

// One WebVTT file from the WebVTT segments of a subtitle stream, in order: each segment's header is dropped and
// a cue repeated across a segment boundary is kept once.
class WebVttMerger final
{
public:
    static bool merge(const std::vector<std::string> &segments, const std::string &output);
};
