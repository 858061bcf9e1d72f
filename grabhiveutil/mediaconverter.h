#pragma once

#include "downloadrequest.h"

#include <string>
#include <vector>

class CancelToken;
class TaskEvents;

// The downloaded parts of a task and the file to make from them.
struct ConversionJob
{
    int id = 0;
    std::vector<std::string> inputs; // in plan order: the video (or only) part first, then the audio part
    std::string target;
    int flags = 0;
    int quality = 0;
};

// Turns downloaded parts into the target the save path asks for (conversion, merging, LRC). The engine calls
// it on a post-processing worker after all transfers of a task are complete and before done(-1).
// Not built yet: every conversion answers 3006 for now.
class MediaConverter final
{
public:
    // True when the target needs more than moving the one downloaded part into place.
    bool needsConversion(const TaskPlan &plan) const;
    // Writes job.target; returns 0 or a result code. Reports progress through `events` (convertProgress,
    // lyricsReady). Must return soon after `token` is cancelled, leaving no partial target behind.
    int convert(const ConversionJob &job, const TaskEvents &events, const CancelToken &token);
};
