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
    // The link with the audio track the user picked (a code) riding on it to the download, which the program
    // starts from the link alone.
    static std::string withAudioLanguage(const std::string &url, const std::string &language);
    // Takes the picked audio track off a link; "" when it carries none.
    static std::string takeAudioLanguage(std::string &url);
    // The same for the picked subtitle language, where the subtitles are tracks of the file itself.
    static std::string withSubtitleLanguage(const std::string &url, const std::string &language);
    static std::string takeSubtitleLanguage(std::string &url);
};
