#pragma once

#include "downloadrequest.h"

// Turns a downloadFile call into a task plan: a "V;A" URL with a "P;P.mp3" path becomes two parts (video to P,
// audio to P.mp3, merged into P later), a leftover quality marker is cut from the URLs, and the reuse quality
// -2 counts as 0.
class TaskPlanner final
{
public:
    static TaskPlan plan(const DownloadRequest &request);
    // Cuts the URL before the first "&quillnet_quality=" that is not at its start.
    static std::string stripQualityMarker(const std::string &url);
};
