#include "parsereplybuilder.h"

#include "mediadetails.h"
#include "mediaformats.h"
#include "mediatext.h"
#include "taskplanner.h"
#include "textutil.h"
#include "tracklanguage.h"

#include <cmath>
#include <set>

namespace {

constexpr int kHdHeight = 720;
constexpr double kHdAudioKbps = 192;
// A sound whose rate no one tells (a file a page only links): the program makes an MP3 of it at the row's rate, so
// it is offered at the top MP3 quality, as the one-click download takes it (copied when it fits, else converted at
// that rate). A sound the program keeps in its own container is guessed at the common 128k.
constexpr double kUnknownMp3Kbps = 320;
constexpr double kUnknownKeptKbps = 128;

bool keptAsItIs(const std::string &ext)
{
    static const std::set<std::string> kept { "m4a", "m3u8", "mpd", "wav" };
    return kept.count(asciiLower(ext)) > 0;
}

double kbpsOf(const MediaFormat &audio)
{
    const double kbps = audio.audioKbps > 0 ? audio.audioKbps : audio.totalKbps;
    if (kbps > 0)
        return kbps;
    return keptAsItIs(audio.ext) ? kUnknownKeptKbps : kUnknownMp3Kbps;
}

// A track keeps a name of its own that names its language ("English (original)": the "original" marks the source's
// own track); where the stream's name says nothing of it (HLS "audio_0", yt-dlp's "DASH audio"), the track goes by
// its language, so every road lists it alike.
std::string trackName(const MediaFormat &audio)
{
    const bool named = !audio.note.empty() && audio.note.rfind("DASH", 0) != 0;
    const bool namesLanguage
        = !TrackLanguage::isKnown(audio.language) || TrackLanguage::matches(audio.language, std::string(), audio.note);
    return named && namesLanguage ? audio.note : TrackLanguage::name(audio.language);
}

// Where a stream has several audio languages, a row's link names its own, so whichever road downloads the row (a
// search result's track list, a dialog) gets that track, as a download parse's link does.
nlohmann::json audioRow(const MediaFormat &audio, bool tracks)
{
    const std::string language = tracks ? TrackLanguage::code(audio.language) : std::string();
    return { { "ext", audio.ext },
             { "fileSize", MediaText::size(audio.size) },
             { "formatNote", ParseReplyBuilder::audioNote(kbpsOf(audio)) },
             { "url", TaskPlanner::withAudioLanguage(audio.url, language) },
             { "hd", kbpsOf(audio) >= kHdAudioKbps },
             { "format_note", tracks ? trackName(audio) : std::string() },
             { "language", language } };
}

// One row per height: its preferred stream, the others of that height as standby links.
nlohmann::json videoRows(const MediaFormats &formats)
{
    nlohmann::json rows = nlohmann::json::array();
    const MediaFormat *audio = formats.chooseAudio(std::string());
    const auto &videos = formats.videos();
    for (size_t i = 0; i < videos.size();) {
        const MediaFormat &main = videos[i];
        nlohmann::json standby = nlohmann::json::array();
        size_t next = i + 1;
        for (; next < videos.size() && videos[next].height == main.height; ++next) {
            if (videos[next].url != main.url)
                standby.push_back({ { "url", videos[next].url } });
        }
        i = next;
        // A video alone is offered unmeasured, as the search rows offer a file: its height is read by its download.
        if (main.height <= 0 && videos.size() > 1)
            continue;
        const int64_t size = main.size + (main.hasAudio || !audio ? 0 : audio->size);
        rows.push_back({ { "ext", main.ext },
                         { "fileSize", MediaText::size(size) },
                         { "formatNote", main.height > 0 ? ParseReplyBuilder::videoNote(main.height) : "" },
                         { "url", main.url },
                         { "hd", main.height >= kHdHeight },
                         { "audio_exist", main.hasAudio },
                         { "orgin_audio_url", main.hasAudio || !audio ? std::string() : audio->url },
                         { "standby_items", standby } });
    }
    return rows;
}

nlohmann::json listHeader(const nlohmann::json &info)
{
    const auto entries = info.find("entries");
    if (entries == info.end() || !entries->is_array() || entries->size() < 2)
        return nlohmann::json();
    return { { "type", "playlist" },
             { "title", MediaDetails::title(info) },
             { "videoCount", std::to_string(entries->size()) },
             { "cover", nlohmann::json::array({ { { "url", MediaDetails::thumbnail(info) } } }) } };
}

} // namespace

std::string ParseReplyBuilder::videoNote(int height)
{
    return std::to_string(height) + "p";
}

std::string ParseReplyBuilder::audioNote(double kbps)
{
    return std::to_string(std::lround(kbps > 0 ? kbps : kUnknownKeptKbps)) + "k";
}

nlohmann::json ParseReplyBuilder::success(const nlohmann::json &info, const MediaFormats &formats,
                                          const std::string &sourceUrl)
{
    const nlohmann::json &entry = formats.entry();
    nlohmann::json audios = nlohmann::json::array();
    for (const MediaFormat &audio : formats.audios())
        audios.push_back(audioRow(audio, formats.hasAudioTracks()));
    nlohmann::json images = nlohmann::json::array();
    for (const MediaFormat &image : formats.images())
        images.push_back({ { "url", image.url } });
    nlohmann::json data = { { "info", MediaDetails::info(entry) },
                            { "audios", audios },
                            { "videos", videoRows(formats) },
                            { "images", images },
                            { "subtitles", MediaDetails::subtitles(entry) },
                            { "meta", MediaDetails::meta(entry) } };
    const nlohmann::json header = listHeader(info);
    if (!header.is_null())
        data["header"] = header;
    return { { "code", { { "error", "0000" }, { "source_url", sourceUrl }, { "redirect_url", "" } } },
             { "data", data } };
}

nlohmann::json ParseReplyBuilder::failure(const std::string &code, const std::string &sourceUrl,
                                          const std::string &redirectUrl)
{
    return { { "code", { { "error", code }, { "source_url", sourceUrl }, { "redirect_url", redirectUrl } } },
             { "data", nlohmann::json::object() } };
}
