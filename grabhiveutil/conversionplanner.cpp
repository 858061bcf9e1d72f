#include "conversionplanner.h"

#include "tracklanguage.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

constexpr int kBestHeight = 8640;
constexpr int kDefaultKbps = 128;
constexpr int kMp3MaxKbps = 320;
constexpr int kAacMaxKbps = 512;
constexpr int kVideoAudioKbps = 192;
constexpr int kWavRate = 44100;

// Codecs an MP4 carries that every usual player plays; Opus and Vorbis are not among them.
const std::set<std::string> kMp4Video = { "h264", "hevc", "av1", "vp9", "mpeg4" };
const std::set<std::string> kMp4Audio = { "aac", "mp3", "ac3", "eac3", "alac" };

bool isAudioExtension(const std::string &extension)
{
    return extension == "mp3" || extension == "wav" || extension == "m4a";
}

bool onlyAudio(const MediaInfo &info)
{
    return std::all_of(info.streams.begin(), info.streams.end(),
                       [](const MediaStream &each) { return each.isAudio(); });
}

// An MP3 of a higher bit rate than asked for is brought down; one at or below it is kept (encoding it up
// would only lose quality). Unknown rates count as fitting.
bool mp3Fits(const MediaStream &audio, int kbps)
{
    return audio.codec == "mp3" && (audio.bitRate <= 0 || audio.bitRate <= kbps * 1050LL);
}

// Ogg keeps its comments on the audio stream, other containers at the top: both are mapped, the top first so
// that its tags win where both have one.
void appendTags(ConversionPlan &plan, int input, const MediaInfo &source, const MediaStream &audio)
{
    std::vector<std::string> &out = plan.outputArguments;
    out.insert(out.end(), { "-map_metadata", std::to_string(input) });
    plan.tags = source.tags;
    if (source.formatName == "ogg") {
        out.insert(out.end(), { "-map_metadata", std::to_string(input) + ":s:" + std::to_string(audio.index) });
        plan.tags.insert(audio.tags.begin(), audio.tags.end());
    }
}

// A manifest may name a track "en" or "de"; MP4 only stores three-letter codes and drops such a tag. An MP3 gets
// the language even where the stream had it, since its stream tag is not kept.
void appendLanguage(std::vector<std::string> &out, const MediaStream &audio, const std::string &extension)
{
    const std::string tag = TrackLanguage::tag(audio.language);
    if (extension != "mp3" && tag == audio.language)
        return;
    const std::vector<std::string> arguments = ConversionPlanner::languageArguments(tag, extension);
    out.insert(out.end(), arguments.begin(), arguments.end());
}

const MediaStream *coverOf(const MediaInfo &source)
{
    const auto cover = std::find_if(source.streams.begin(), source.streams.end(),
                                    [](const MediaStream &each) { return each.isPicture; });
    return cover == source.streams.end() ? nullptr : &*cover;
}

// The picture described as the front cover.
void appendCoverDescription(std::vector<std::string> &out, const std::string &extension)
{
    if (extension == "mp3")
        out.insert(out.end(), { "-metadata:s:v", "title=Album cover", "-metadata:s:v", "comment=Cover (front)" });
}

// The source's cover as the output's attached picture: an MP3's APIC frame, an M4A's covr atom. JPEG and PNG
// go in as they are; any other picture is made a JPEG.
bool appendCover(std::vector<std::string> &out, int input, const MediaInfo &source, const std::string &extension)
{
    const MediaStream *cover = coverOf(source);
    if (!cover || !ConversionPlanner::takesCover(extension))
        return false;
    const bool fits = cover->codec == "mjpeg" || cover->codec == "png";
    out.insert(out.end(),
               { "-map", std::to_string(input) + ":" + std::to_string(cover->index), "-c:v", fits ? "copy" : "mjpeg",
                 "-disposition:v", "attached_pic" });
    if (extension == "mp3")
        out.insert(out.end(), { "-id3v2_version", "3" });
    appendCoverDescription(out, extension);
    return true;
}

// The picked subtitle track of the inputs goes along: in MP4's own text format into an MP4, as it is elsewhere.
// Picture subtitles (DVD, Blu-ray) have no place in an MP4.
void appendSubtitles(std::vector<std::string> &out, const std::vector<MediaInfo> &inputs, bool mp4,
                     const std::string &language)
{
    static const std::set<std::string> kText = { "subrip", "srt", "ass", "ssa", "webvtt", "mov_text", "text" };
    if (TrackLanguage::isOriginal(language) || language == "none")
        return;
    for (size_t i = 0; i < inputs.size(); ++i) {
        for (const MediaStream &stream : inputs[i].streams) {
            const bool fits = !mp4 || kText.count(stream.codec) > 0;
            if (stream.type != "subtitle" || !fits || !TrackLanguage::matches(language, stream.language, ""))
                continue;
            out.insert(
                out.end(),
                { "-map", std::to_string(i) + ":" + std::to_string(stream.index), "-c:s", mp4 ? "mov_text" : "copy" });
            return;
        }
    }
}

} // namespace

std::string ConversionPlanner::Pick::map() const
{
    return std::to_string(input) + ":" + std::to_string(stream->index);
}

int ConversionPlanner::audioKbps(int quality, int ceiling)
{
    return std::clamp(quality <= 0 ? kDefaultKbps : quality, 32, ceiling);
}

std::vector<std::string> ConversionPlanner::languageArguments(const std::string &tag, const std::string &extension)
{
    if (tag.empty())
        return {};
    return { extension == "mp3" ? "-metadata" : "-metadata:s:a:0", "language=" + tag };
}

bool ConversionPlanner::takesCover(const std::string &extension)
{
    return extension == "mp3" || extension == "m4a";
}

std::vector<std::string> ConversionPlanner::tagArguments(const std::vector<std::pair<std::string, std::string>> &tags,
                                                         int coverInput, const std::string &extension)
{
    std::vector<std::string> out;
    if (coverInput >= 0 && takesCover(extension))
        out = { "-map", std::to_string(coverInput) + ":0", "-c:v", "copy", "-disposition:v", "attached_pic" };
    for (const auto &[key, value] : tags)
        out.insert(out.end(), { "-metadata", key + "=" + value });
    // ID3v2.3: every player reads it.
    if (extension == "mp3")
        out.insert(out.end(), { "-id3v2_version", "3" });
    if (coverInput >= 0)
        appendCoverDescription(out, extension);
    return out;
}

ConversionPlanner::Pick ConversionPlanner::pickVideo(const std::vector<MediaInfo> &inputs, int quality)
{
    const bool best = quality <= 0 || quality >= kBestHeight;
    Pick fitting;
    Pick lowest;
    for (size_t i = 0; i < inputs.size(); ++i) {
        for (const MediaStream &stream : inputs[i].streams) {
            if (!stream.isVideo())
                continue;
            const Pick candidate { static_cast<int>(i), &stream };
            const auto better = [&stream](const Pick &than) {
                return !than.stream || stream.height > than.stream->height
                    || (stream.height == than.stream->height && stream.bitRate > than.stream->bitRate);
            };
            if ((best || stream.height <= quality) && better(fitting))
                fitting = candidate;
            if (!lowest.stream || stream.height < lowest.stream->height)
                lowest = candidate;
        }
    }
    return fitting.stream ? fitting : lowest;
}

// From the last input that has audio: with a separate audio part that is the audio part. Among several tracks,
// those of the picked language, else those marked default (when not all are), else those in the language of the
// first track; then the best of them.
ConversionPlanner::Pick ConversionPlanner::pickAudio(const std::vector<MediaInfo> &inputs, bool preferAac,
                                                     const std::string &language)
{
    for (size_t i = inputs.size(); i-- > 0;) {
        const std::vector<MediaStream> &streams = inputs[i].streams;
        const auto tracksWhere = [&streams](const std::function<bool(const MediaStream &)> &test) {
            return std::count_if(streams.begin(), streams.end(),
                                 [&test](const MediaStream &each) { return each.isAudio() && test(each); });
        };
        const auto first
            = std::find_if(streams.begin(), streams.end(), [](const MediaStream &each) { return each.isAudio(); });
        const std::string firstLanguage = first == streams.end() ? std::string() : TrackLanguage::code(first->language);
        const auto ofLanguage
            = [&language](const MediaStream &each) { return TrackLanguage::matches(language, each.language, ""); };
        const auto isDefault = [](const MediaStream &each) { return each.isDefault; };
        std::function<bool(const MediaStream &)> wanted
            = [&firstLanguage](const MediaStream &each) { return TrackLanguage::code(each.language) == firstLanguage; };
        const auto defaults = tracksWhere(isDefault);
        if (tracksWhere(ofLanguage) > 0)
            wanted = ofLanguage;
        else if (defaults > 0 && defaults < tracksWhere([](const MediaStream &) { return true; }))
            wanted = isDefault;
        Pick chosen;
        for (const MediaStream &stream : streams) {
            if (!stream.isAudio() || !wanted(stream))
                continue;
            if (!chosen.stream) {
                chosen = { static_cast<int>(i), &stream };
                continue;
            }
            const bool aac = preferAac && stream.codec == "aac";
            const bool chosenAac = preferAac && chosen.stream->codec == "aac";
            if ((aac && !chosenAac) || (aac == chosenAac && stream.bitRate > chosen.stream->bitRate))
                chosen = { static_cast<int>(i), &stream };
        }
        if (chosen.stream)
            return chosen;
    }
    return Pick();
}

ConversionPlan ConversionPlanner::plan(const std::vector<MediaInfo> &inputs, const std::string &extension, int quality,
                                       const std::string &audioLanguage, const std::string &subtitleLanguage)
{
    if (inputs.empty())
        return ConversionPlan();
    return isAudioExtension(extension) ? audioPlan(inputs, extension, quality, audioLanguage)
                                       : videoPlan(inputs, extension, quality, audioLanguage, subtitleLanguage);
}

ConversionPlan ConversionPlanner::audioPlan(const std::vector<MediaInfo> &inputs, const std::string &extension,
                                            int quality, const std::string &language)
{
    ConversionPlan plan;
    const Pick audio = pickAudio(inputs, extension == "m4a", language);
    if (!audio.stream)
        return plan;
    plan.ok = true;
    const MediaInfo &source = inputs[static_cast<size_t>(audio.input)];
    const bool single = inputs.size() == 1;
    std::vector<std::string> &out = plan.outputArguments;
    out = { "-map", audio.map() };
    appendLanguage(out, *audio.stream, extension);
    appendTags(plan, audio.input, source, *audio.stream);
    plan.keepsCover = appendCover(out, audio.input, source, extension);
    if (extension == "mp3") {
        const int kbps = audioKbps(quality, kMp3MaxKbps);
        plan.asIs = single && source.formatName == "mp3" && mp3Fits(*audio.stream, kbps);
        if (mp3Fits(*audio.stream, kbps))
            out.insert(out.end(), { "-c:a", "copy" });
        else
            out.insert(out.end(), { "-c:a", "libmp3lame", "-b:a", std::to_string(kbps) + "k" });
        out.insert(out.end(), { "-f", "mp3" });
    } else if (extension == "wav") {
        const MediaStream &stream = *audio.stream;
        plan.asIs = single && source.formatName == "wav" && stream.codec == "pcm_s16le" && stream.sampleRate == kWavRate
            && stream.channels == 2;
        out.insert(out.end(), { "-c:a", "pcm_s16le", "-ar", std::to_string(kWavRate), "-ac", "2", "-f", "wav" });
    } else {
        const bool aac = audio.stream->codec == "aac";
        plan.asIs = single && aac && source.isMp4Family() && onlyAudio(source);
        if (aac)
            out.insert(out.end(), { "-c:a", "copy" });
        else
            out.insert(out.end(), { "-c:a", "aac", "-b:a", std::to_string(audioKbps(quality, kAacMaxKbps)) + "k" });
        out.insert(out.end(), { "-f", "ipod" });
    }
    return plan;
}

// ".mp4" gets codecs that play everywhere; any other extension gets the streams as they are, in the container
// ffmpeg knows for that extension.
ConversionPlan ConversionPlanner::videoPlan(const std::vector<MediaInfo> &inputs, const std::string &extension,
                                            int quality, const std::string &language,
                                            const std::string &subtitleLanguage)
{
    ConversionPlan plan;
    const bool mp4 = extension == "mp4";
    const Pick video = pickVideo(inputs, quality);
    const Pick audio = pickAudio(inputs, mp4, language);
    if (!video.stream && !audio.stream)
        return plan;
    plan.ok = true;
    std::vector<std::string> &out = plan.outputArguments;
    const bool videoFits = !video.stream || !mp4 || kMp4Video.count(video.stream->codec) > 0;
    const bool audioFits = !audio.stream || !mp4 || kMp4Audio.count(audio.stream->codec) > 0;
    if (video.stream) {
        out.insert(out.end(), { "-map", video.map() });
        if (videoFits)
            out.insert(out.end(), { "-c:v", "copy" });
        else
            out.insert(out.end(), { "-c:v", "libx264", "-preset", "veryfast", "-crf", "20", "-pix_fmt", "yuv420p" });
        // Players of Apple's lineage only take HEVC in MP4 under this tag.
        if (mp4 && videoFits && video.stream->codec == "hevc")
            out.insert(out.end(), { "-tag:v", "hvc1" });
    }
    if (audio.stream) {
        out.insert(out.end(), { "-map", audio.map() });
        appendLanguage(out, *audio.stream, extension);
        if (audioFits)
            out.insert(out.end(), { "-c:a", "copy" });
        else
            out.insert(out.end(), { "-c:a", "aac", "-b:a", std::to_string(kVideoAudioKbps) + "k" });
    }
    appendSubtitles(out, inputs, mp4, subtitleLanguage);
    if (audio.stream && !video.stream) {
        appendTags(plan, audio.input, inputs[static_cast<size_t>(audio.input)], *audio.stream);
    } else {
        out.insert(out.end(), { "-map_metadata", std::to_string(video.input) });
        plan.tags = inputs[static_cast<size_t>(video.input)].tags;
    }
    if (mp4) {
        out.insert(out.end(), { "-f", "mp4" });
        plan.asIs = inputs.size() == 1 && keepsAsIs(inputs.front(), audio.stream, language);
    }
    return plan;
}

// An MP4 whose every stream plays as it is stays the original file, with all its tracks and subtitles, unless
// the user picked an audio track other than the one it plays by default.
bool ConversionPlanner::keepsAsIs(const MediaInfo &input, const MediaStream *audio, const std::string &language)
{
    if (!input.isMp4Family())
        return false;
    const bool allFit = std::all_of(input.streams.begin(), input.streams.end(), [](const MediaStream &each) {
        return (!each.isVideo() || kMp4Video.count(each.codec) > 0)
            && (!each.isAudio() || kMp4Audio.count(each.codec) > 0);
    });
    const bool defaultTrack = !audio || TrackLanguage::isOriginal(language) || audio->isDefault
        || std::count_if(input.streams.begin(), input.streams.end(),
                         [](const MediaStream &each) { return each.isAudio(); })
            == 1;
    return allFit && defaultTrack;
}
