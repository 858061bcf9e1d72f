#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CancelToken;
class MediaSource;

struct MediaStream
{
    int index = -1;
    std::string type; // "video", "audio", "subtitle", ...
    std::string codec;
    int height = 0;
    int64_t bitRate = 0; // bit/s; a stream of a manifest has its variant's
    int sampleRate = 0;
    int channels = 0;
    std::string sampleFormat;
    bool isPicture = false; // a cover picture, not a video
    bool isDefault = false; // marked as the track to play
    std::string language; // its language tag ("eng", "de"), "" when untagged
    std::map<std::string, std::string> tags; // its title, artist, album and track, by key in lower case

    bool isVideo() const { return type == "video" && !isPicture; }
    bool isAudio() const { return type == "audio"; }
};

struct MediaInfo
{
    bool ok = false;
    std::string formatName; // ffmpeg's demuxer names, "mov,mp4,m4a,3gp,3g2,mj2" for the mp4 family
    std::string brand; // the major brand of that family: "isom", "M4A ", "qt  " for QuickTime
    double duration = -1; // seconds; -1 when unknown
    std::vector<MediaStream> streams;
    std::map<std::string, std::string> tags; // the file's title, artist, album and track, by key in lower case
    int failureCode = 0; // when not ok: an HTTP status or a result code

    // QuickTime shares the demuxer but is no MP4: players that take MP4 may refuse it.
    bool isMp4Family() const { return formatName.find("mp4") != std::string::npos && brand.rfind("qt", 0) != 0; }
};

// What ffprobe finds in an input: its container, duration, tags and streams.
class MediaProbe final
{
public:
    // `bound` does not count the time `held` tells true (its reads wait for their site's turn).
    static MediaInfo probe(const MediaSource &source, const CancelToken &token, std::chrono::milliseconds bound,
                           const std::function<bool()> &held = {});
    // The result code of a failed ffmpeg or ffprobe run, from what it wrote to stderr: the HTTP status a
    // server gave, a refused connection (7), else `fallback`.
    static int failureCode(const std::string &errorOutput, int fallback);

private:
    static void take(const std::string &line, MediaInfo &info);
    // A title, artist, album or track line's tag into `tags`, whatever case the container keeps its keys in.
    static void takeTag(const std::string &key, const std::string &value, std::map<std::string, std::string> &tags);
};
