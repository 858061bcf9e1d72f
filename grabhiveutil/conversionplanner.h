#pragma once

#include "mediaprobe.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// What ffmpeg must do to make a target of one extension from probed inputs.
struct ConversionPlan
{
    bool ok = false; // false: the inputs lack what the target needs
    bool asIs = false; // the single input already is such a file: nothing to encode or remux
    bool keepsCover = false; // the input's own cover goes into the output
    std::vector<std::string> outputArguments; // stream maps, codecs and the muxer, before the output
    std::map<std::string, std::string> tags; // the title, artist, album and track the output takes from the inputs
};

// Chooses streams and codecs: the video of the best height up to the quality (the lowest when none fits),
// the audio of the highest bit rate (AAC first where the target takes AAC as it is), a copy wherever the
// stream already suits the target, an encode otherwise.
class ConversionPlanner final
{
public:
    // `quality`: kbit/s for audio targets, a height for video targets (8640 or <= 0: the best).
    // `audioLanguage`: the audio track the user picked; "" keeps the default track. `subtitleLanguage`: the
    // subtitle track of the inputs to keep; "" keeps none.
    static ConversionPlan plan(const std::vector<MediaInfo> &inputs, const std::string &extension, int quality,
                               const std::string &audioLanguage = std::string(),
                               const std::string &subtitleLanguage = std::string());
    // The audio bit rate for a quality in kbit/s: <= 0 counts as 128, capped to what the encoder takes.
    static int audioKbps(int quality, int ceiling);
    // ffmpeg's arguments that write an audio language tag ("deu") into a target of this extension: MP3 keeps no
    // stream tags, so there the language is the file's own. None for an empty tag.
    static std::vector<std::string> languageArguments(const std::string &tag, const std::string &extension);

    // ffmpeg's arguments that write the tags, and the cover picture of input `coverInput` (-1 for none), into a
    // target of this extension, as a tag writer would: ID3v2.3 and a front cover in an MP3, a cover atom in an M4A.
    static std::vector<std::string> tagArguments(const std::vector<std::pair<std::string, std::string>> &tags,
                                                 int coverInput, const std::string &extension);
    // Whether a target of this extension carries a cover picture.
    static bool takesCover(const std::string &extension);

private:
    struct Pick
    {
        int input = -1;
        const MediaStream *stream = nullptr;
        std::string map() const;
    };

    static Pick pickVideo(const std::vector<MediaInfo> &inputs, int quality);
    static Pick pickAudio(const std::vector<MediaInfo> &inputs, bool preferAac, const std::string &language);
    static ConversionPlan audioPlan(const std::vector<MediaInfo> &inputs, const std::string &extension, int quality,
                                    const std::string &language);
    static bool keepsAsIs(const MediaInfo &input, const MediaStream *audio, const std::string &language);
    static ConversionPlan videoPlan(const std::vector<MediaInfo> &inputs, const std::string &extension, int quality,
                                    const std::string &language, const std::string &subtitleLanguage);
};
