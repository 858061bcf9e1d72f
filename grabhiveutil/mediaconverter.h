#pragma once

#include "downloadrequest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CancelToken;
class MediaSource;
struct ConversionPlan;
class TaskEvents;
struct MediaInfo;

// The downloaded parts of a task and the file to make from them.
struct ConversionJob
{
    int id = 0;
    std::vector<std::string> inputs; // in plan order: the video (or only) part first, then the audio part
    std::string target;
    int flags = 0;
    int quality = 0;
    std::string audioLanguage; // the picked audio track; "" for the default one
    std::string audioTag; // the language to write on the audio track, where the inputs lost their own
    std::string subtitleLanguage; // the picked subtitle track of the inputs; "" for none
    bool keepInputs = false; // else an input that already is the target may simply be renamed to it
    bool playlists = false; // the inputs are playlists the engine wrote next to a stream's segments
    FileTags tags; // written in the same pass
};

// The audio track the user picked ("" for the default one), the language tag to write on it (ISO 639-2; "" keeps
// the input's own) and the subtitle track of the inputs the user picked ("" for none).
struct TrackChoice
{
    std::string language;
    std::string tag;
    std::string subtitleLanguage;
};

// What a run tells on the way, on the thread that runs it.
struct ConversionProgress
{
    std::function<void(const MediaInfo &first)> opened; // every input opened; the work begins
    std::function<void(int percent, int64_t bytes)> advanced; // percent of the output time, bytes written
    // True while the inputs' reads wait for their site's turn: ffmpeg is silent then, and not hanging.
    std::function<bool()> held;
};

// Makes the target the save path asks for from downloaded parts or a remote manifest, with ffmpeg: the
// extension decides (".mp3" MP3 at the quality in kbit/s, ".wav" 16-bit 44.1 kHz stereo PCM, ".m4a" AAC,
// ".mp4" H.264/AAC-compatible MP4, ".lrc" lyrics, anything else the inputs' streams as they are). Streams that
// already fit are copied, not encoded, and a single input that already is the target is taken as it is.
// The output is written under a temporary name next to the target and renamed into place only when complete.
class MediaConverter final
{
public:
    // A downloaded file that is no media (a web page, a compressed body, a playlist): the server sent the wrong
    // thing, so the download is of no use and is not resumed.
    static constexpr int kNotMedia = 3011;

    // True when the target needs more than moving the one downloaded part into place.
    bool needsConversion(const TaskPlan &plan) const;
    // Writes job.target; returns 0 or a result code. Reports progress through `events` (convertProgress,
    // lyricsReady). Returns soon after `token` is cancelled, leaving no partial target behind.
    int convert(const ConversionJob &job, const TaskEvents &events, const CancelToken &token);
    // The general form. `movable`: a local input that may be renamed to the target when it already fits and
    // `tags` asks for nothing. The tags and the cover go in with the conversion, or with a copy of the streams
    // where nothing needs converting; a cover that fails to go in leaves the file without it. What is known of the
    // file made goes where `tags` asks (ConvertedFacts).
    int convert(const std::vector<MediaSource> &sources, const std::string &target, int quality,
                const TrackChoice &audio, const std::string &movable, const CancelToken &token,
                const ConversionProgress &progress, const FileTags &tags = FileTags());

    // The convertProgress file type of a target: 1 converting (audio, lyrics), 2 merging (video, two parts).
    static int fileType(const std::string &target, size_t inputCount);

private:
    // ffmpeg's arguments after its inputs, for the cover at `coverInput` (-1 for none).
    static std::vector<std::string> outputArguments(const ConversionPlan &plan, const TrackChoice &audio,
                                                    const FileTags &tags, int coverInput, const std::string &target);
    int makeLyrics(const std::string &input, const std::string &target, const CancelToken &token);
    int runFfmpeg(const std::vector<std::string> &arguments, double duration, const CancelToken &token,
                  const ConversionProgress &progress, bool remote);
};
