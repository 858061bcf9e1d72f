#pragma once

#include "networksettings.h"

#include <string>
#include <utility>
#include <vector>

// What the program wants written into the file it files: its tags and a front cover from a link. The conversion
// writes them in its own pass, so the file needs no second one.
struct FileTags
{
    // ("title", "…"), ("artist", "…"), ("album", "…"), ("track", "…"): the ones given
    std::vector<std::pair<std::string, std::string>> values;
    std::string coverUrl;
    std::string coverCache; // where the picture the link serves is kept, fetched once per link
    std::string coverCopy; // receives the picture once it went into the file: the program's sign that it did
    std::string factsCopy; // receives what the conversion knows of the file it made, for the program's filing
    ProxySetting proxy; // for fetching the cover, as set when the download was asked for

    bool empty() const { return values.empty() && coverUrl.empty(); }
};

// One downloadFile call as the program made it.
struct DownloadRequest
{
    int id = 0;
    std::string url;
    std::string savePath;
    bool highSpeed = false;
    int flags = 0;
    int quality = 0;
    FileTags tags;
};

// Download flags as the program sets them.
enum DownloadFlag {
    FlagAudio = 1,
    FlagVideo = 2,
    FlagHls = 4,
    FlagDash = 8,
};

// One file a task fetches: a video or an audio stream, or the one plain file.
struct PartPlan
{
    std::string url;
    std::string target; // where the part's bytes belong: the save path, or "<save path>.mp3" for a separate audio
    std::string tempPath() const { return target + ".part"; }
    // Where a separate audio stream goes, beside the video's target.
    static std::string audioTarget(const std::string &videoTarget) { return videoTarget + ".mp3"; }
};

// What a task does, derived from the request (see TaskPlanner).
struct TaskPlan
{
    int id = 0;
    std::vector<PartPlan> parts; // one, or video and audio to merge
    std::string target;          // the final file
    int flags = 0;
    int quality = 0;
    bool highSpeed = false;
    std::string audioLanguage; // the audio track the user picked (a code); "" for the original
    std::string subtitleLanguage; // the subtitle track of the file the user picked (a code); "" for none
    FileTags tags;

    // Resume data of all parts, kept next to the target.
    std::string recordPath() const { return target + ".rec"; }
    // Media tasks share the limit the program sets; plain files (thumbnails, pictures, manifests) have their own.
    bool isMedia() const { return flags != 0; }
    // HLS, DASH and subtitle streams: manifests, not single files.
    bool isStream() const { return (flags & (FlagHls | FlagDash)) != 0; }
};
