#include "downloadrequestbuilder.h"

#include "mediadetails.h"
#include "mediaformats.h"
#include "mediatext.h"
#include "taskplanner.h"
#include "tracklanguage.h"

#include <cmath>

namespace {

constexpr int kDefaultAudioKbps = 128;
// The highest MP3 rate: a sound of unknown rate converted to it keeps whatever it has (an MP3 is kept as it is).
constexpr int kKeepingKbps = 320;
// The container the engine saves sound in.
constexpr const char *kAudioTarget = "mp3";

nlohmann::json link(const std::string &url, int quality)
{
    return { { "link", url }, { "quality", quality } };
}

// A picked track rides on a link that may hold several: a manifest, or a video with its own sound.
nlohmann::json link(const MediaFormat &format, int quality, const std::string &language)
{
    const bool tracks = format.ext == "m3u8" || format.ext == "mpd" || (format.hasVideo && format.hasAudio);
    return link(tracks ? TaskPlanner::withAudioLanguage(format.url, language) : format.url, quality);
}

int kbpsOf(const MediaFormat &audio, int unknown = kDefaultAudioKbps)
{
    const double kbps = audio.audioKbps > 0 ? audio.audioKbps : audio.totalKbps;
    return kbps > 0 ? static_cast<int>(std::lround(kbps)) : unknown;
}

// An audio answer: the engine converts to the item's format, so the item's format is the audio target ("mp3"),
// or the manifest kind.
std::string chooseSound(const MediaFormat &source, int quality, const std::string &language, nlohmann::json &info,
                        int64_t &size)
{
    info["bit"] = 1;
    info["audio"] = link(source, quality, language);
    size = source.size;
    return source.ext == "m3u8" || source.ext == "mpd" ? source.ext : kAudioTarget;
}

// Fills "downloadInfo" and returns the item's format; "" when nothing fits.
std::string choose(const MediaFormats &formats, const DownloadChoice &choice, nlohmann::json &info, int64_t &size)
{
    // A picture and nothing else (a link straight to a picture) is saved as a picture whatever kind was asked.
    const bool onlyPictures = formats.videos().empty() && formats.audios().empty() && !formats.images().empty();
    if (choice.type == 4 || onlyPictures) {
        const std::string image
            = formats.images().empty() ? MediaDetails::thumbnail(formats.entry()) : formats.images().front().url;
        if (image.empty())
            return std::string();
        info["bit"] = 4;
        info["image"] = link(image, 0);
        return formats.images().empty() ? "jpg" : formats.images().front().container;
    }
    const MediaFormat *audio = formats.chooseAudio(choice.audioTrack, choice.type == 1 ? kAudioTarget : "");
    const std::string language = TrackLanguage::code(choice.audioTrack);
    if (choice.type == 1) {
        // An audio item takes an audio-only stream, else the sound of a video.
        const MediaFormat *source = audio ? audio : formats.chooseVideo(0);
        if (!source)
            return std::string();
        return chooseSound(*source, choice.quality > 0 ? choice.quality : kDefaultAudioKbps, language, info, size);
    }
    const MediaFormat *video = formats.chooseVideo(choice.quality);
    // A source without pictures is saved as sound at its own rate, whatever picture was asked for.
    if (!video)
        return audio ? chooseSound(*audio, kbpsOf(*audio, kKeepingKbps), language, info, size) : std::string();
    info["video"] = link(*video, video->height, language);
    size = video->size;
    if (video->hasAudio || !audio) {
        info["bit"] = 2;
    } else {
        info["bit"] = 3;
        info["audio"] = link(*audio, kbpsOf(*audio), language);
        size += audio->size;
    }
    return video->ext;
}

// Subtitles the site does not offer apart may be tracks of the video file itself (a Matroska file's SRT tracks): the
// picked language rides on the video link to the conversion, which keeps that track.
void keepOwnSubtitles(nlohmann::json &info, const std::string &language)
{
    if (language.empty() || language == "none" || !info.contains("video"))
        return;
    nlohmann::json &video = info["video"];
    video["link"]
        = TaskPlanner::withSubtitleLanguage(video.value("link", std::string()), TrackLanguage::code(language));
}

} // namespace

nlohmann::json DownloadRequestBuilder::success(const MediaFormats &formats, const DownloadChoice &choice,
                                               const std::string &pageUrl)
{
    const nlohmann::json &entry = formats.entry();
    nlohmann::json info = nlohmann::json::object();
    int64_t size = 0;
    const std::string ext = choose(formats, choice, info, size);
    if (ext.empty())
        return nlohmann::json();
    info["meta"] = MediaDetails::meta(entry);
    const std::string subtitles = MediaDetails::subtitleUrl(entry, choice.subtitleLanguage);
    keepOwnSubtitles(info, subtitles.empty() ? choice.subtitleLanguage : std::string());
    nlohmann::json answer = { { "param", choice.fileId },
                              { "ext", ext },
                              { "name", MediaDetails::title(entry) },
                              { "thumbnail", MediaDetails::thumbnail(entry) },
                              { "duration", MediaText::duration(entry.value("duration", nlohmann::json())) },
                              { "totalSize", size },
                              { "favicon", "" },
                              { "downloadUrl", pageUrl },
                              { "saveLocation", choice.folder },
                              { "hideThumbnails", 0 },
                              { "subtitles", subtitles },
                              { "playlistTitle", "" },
                              { "searchType", "" },
                              { "downloadInfo", info } };
    // Pictures carry no sound to be missing.
    if (choice.type != 4 && formats.lacksTrack(choice.audioTrack))
        answer["audioTrackMissing"] = true;
    return answer;
}

nlohmann::json DownloadRequestBuilder::failure(const std::string &fileId, const std::string &code,
                                               const std::string &redirectUrl, const std::string &sourceUrl)
{
    return { { "param", fileId },
             { "ext", "" },
             { "downloadInfo",
               { { "code", { { "error", code }, { "redirect_url", redirectUrl }, { "source_url", sourceUrl } } } } } };
}

nlohmann::json DownloadRequestBuilder::list(const std::string &fileId, const std::string &sourceUrl,
                                            const std::string &title, size_t count)
{
    nlohmann::json reply = failure(fileId, "0000", std::string(), sourceUrl);
    reply["list"] = { { "url", sourceUrl }, { "title", title }, { "count", count } };
    return reply;
}
