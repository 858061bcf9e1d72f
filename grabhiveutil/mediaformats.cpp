/*
 * Sorts the formats of one yt-dlp media entry into videos, audios and images and picks the stream
 * that best fits a requested height, language or container. The constructor descends to the first
 * playable entry, passes each format through add() and orders the lists best first. The choosers
 * rely on that order, which is why fillUnknownHeights() sorts again after changing heights. They
 * return pointers into the lists, so a pointer must not be kept across a new sort.
 */
#include "mediaformats.h"

#include "textutil.h"

#include "mediadetails.h"
#include "mediatext.h"
#include "tracklanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <tuple>

namespace {

const std::set<std::string> kImageExtensions = { "jpg", "jpeg", "png", "webp", "gif", "heic" };
const std::set<std::string> kAudioExtensions = { "m4a", "mp3", "aac", "ogg", "oga", "opus", "wav", "flac", "weba" };

// Null, numbers and missing keys all read as "", which is how add() sees a codec yt-dlp does not
// know.
std::string field(const nlohmann::json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// "1280x720", "720p" or "720p60" → 720.
int heightFromText(const std::string &text)
{
    // The 'x' form is tried first, and atoi stops at the first non-digit, so "1280x720p" also
    // gives 720.
    const size_t x = text.find('x');
    if (x != std::string::npos)
        return std::atoi(text.c_str() + x + 1);
    const size_t p = text.find('p');
    if (p != std::string::npos && p > 0 && std::isdigit(static_cast<unsigned char>(text[p - 1]))) {
        // Walks back over the digits before the 'p', so a prefix does no harm: "hls-720p" gives
        // 720. Text without such digits gives 0, the mark of an unknown height.
        size_t start = p;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
            --start;
        return std::atoi(text.c_str() + start);
    }
    return 0;
}

bool containsText(const std::string &haystack, const std::string &needle)
{
    return !needle.empty() && asciiLower(haystack).find(asciiLower(needle)) != std::string::npos;
}

bool isOriginalTrack(const MediaFormat &format)
{
    return containsText(format.note, "original") || containsText(format.note, "default");
}

} // namespace

MediaFormats::MediaFormats(const nlohmann::json &entry)
    : m_entry(firstMedia(entry))
{
    const nlohmann::json headers = m_entry.value("http_headers", nlohmann::json::object());
    const auto formats = m_entry.find("formats");
    // A non-empty "formats" list wins even if add() rejects everything in it. Only without one is
    // the entry itself treated as its single format.
    if (formats != m_entry.end() && formats->is_array() && !formats->empty()) {
        for (const nlohmann::json &format : *formats)
            if (format.is_object())
                add(format, headers);
    } else if (m_entry.contains("url")) {
        add(m_entry, headers);
    }
    sort();
}

std::string MediaFormats::manifestUrl() const
{
    // The lists are already sorted, so this is the manifest of the best video that has one, and an
    // audio manifest only when no video does.
    for (const auto *group : { &m_videos, &m_audios }) {
        for (const MediaFormat &format : *group)
            if (format.ext == "m3u8" || format.ext == "mpd")
                return format.url;
    }
    return std::string();
}

void MediaFormats::adoptSubtitles(const nlohmann::json &stream)
{
    // The entry's own subtitles win. Otherwise whole groups are taken over from `stream`, and a
    // group it lacks is left alone.
    if (!MediaDetails::subtitles(m_entry).empty())
        return;
    for (const char *key : { "subtitles", "automatic_captions" }) {
        const auto found = stream.find(key);
        if (found != stream.end())
            m_entry[key] = *found;
    }
}

// Follows nested lists down to a playable entry. The result refers into `info`, so it is valid
// only as long as that is. A list without playable entries comes back itself.
const nlohmann::json &MediaFormats::firstMedia(const nlohmann::json &info)
{
    const auto entries = info.find("entries");
    if (entries == info.end() || !entries->is_array())
        return info;
    for (const nlohmann::json &entry : *entries) {
        if (entry.is_object() && (entry.contains("formats") || entry.contains("url")))
            return firstMedia(entry);
    }
    return info;
}

size_t MediaFormats::entryCount(const nlohmann::json &info)
{
    const auto entries = info.find("entries");
    if (entries == info.end() || !entries->is_array())
        return 0;
    // Counts by the same test firstMedia() uses, on the top level only. A single medium that is no
    // list gives 0, not 1.
    return static_cast<size_t>(std::count_if(entries->begin(), entries->end(), [](const nlohmann::json &entry) {
        return entry.is_object() && (entry.contains("formats") || entry.contains("url"));
    }));
}

std::string MediaFormats::referenceOf(const nlohmann::json &entry)
{
    // Such an entry only points to another page or medium; its link is returned for resolving, and
    // "" means the entry is no reference.
    const std::string type = field(entry, "_type");
    return type == "url" || type == "url_transparent" ? field(entry, "url") : std::string();
}

void MediaFormats::add(const nlohmann::json &format, const nlohmann::json &entryHeaders)
{
    MediaFormat media;
    const std::string protocol = field(format, "protocol");
    media.container = asciiLower(field(format, "ext"));
    // The prefix test also takes in variants such as "m3u8_native".
    if (protocol.rfind("m3u8", 0) == 0) {
        media.ext = "m3u8";
        media.url = field(format, "manifest_url");
    } else if (protocol == "http_dash_segments") {
        // Has to be tested before the general "http" prefix below, which this name would match
        // too.
        media.ext = "mpd";
        media.url = field(format, "manifest_url");
    } else if (protocol.empty() || protocol.rfind("http", 0) == 0) {
        media.ext = media.container;
    } else {
        return; // storyboards, RTMP and other protocols the engine does not fetch
    }
    // Reached with an empty link by plain HTTP formats and by manifest formats that name no
    // "manifest_url".
    if (media.url.empty())
        media.url = field(format, "url");
    if (media.url.empty() || media.container == "mhtml")
        return;
    const std::string vcodec = field(format, "vcodec");
    const std::string acodec = field(format, "acodec");
    media.height = static_cast<int>(MediaText::number(format.value("height", nlohmann::json())));
    // The larger reading wins because a text without a height gives 0: "1280x720" beside an empty
    // note yields 720.
    if (media.height <= 0)
        media.height
            = std::max(heightFromText(field(format, "resolution")), heightFromText(field(format, "format_note")));
    media.audioKbps = MediaText::number(format.value("abr", nlohmann::json()));
    media.totalKbps = MediaText::number(format.value("tbr", nlohmann::json()));
    media.size = static_cast<int64_t>(MediaText::number(format.value("filesize", nlohmann::json())));
    // The estimate is used only when the exact size is unknown.
    if (media.size <= 0)
        media.size = static_cast<int64_t>(MediaText::number(format.value("filesize_approx", nlohmann::json())));
    media.language = field(format, "language");
    media.note = field(format, "format_note");
    // A format's own headers replace the entry's as a whole; the two are not merged.
    media.headers = format.value("http_headers", entryHeaders);
    // Remembers yt-dlp's listing position, which sorting destroys and originalAudios() needs
    // later.
    media.order = m_added++;
    media.sourcePreference = static_cast<int>(MediaText::number(format.value("source_preference", nlohmann::json())));
    const bool image = kImageExtensions.count(media.container) > 0;
    // The second test catches audio in a container missing from the list above: it needs a named
    // audio extension and a video extension of "none".
    const std::string audioExt = field(format, "audio_ext");
    const bool audioContainer = kAudioExtensions.count(media.container) > 0
        || (!audioExt.empty() && audioExt != "none" && field(format, "video_ext") == "none");
    // yt-dlp leaves codecs null when it does not know them (plain <video> sources): such a stream is taken to be
    // a video with its sound, or audio when its container says so.
    media.hasVideo = vcodec != "none" && !image && !(vcodec.empty() && audioContainer);
    // With both codecs unknown, an "mp4" counts as video with sound and an "mp3" as audio alone.
    // Only an explicit "none" rules sound out.
    media.hasAudio = acodec != "none" && !image;
    // An unknown video codec gets the benefit of the doubt in "mp4", while a known one must be
    // avc1. Audio qualifies by its container or its codec.
    media.preferred = media.hasVideo ? (vcodec.empty() || vcodec.rfind("avc1", 0) == 0) && media.container == "mp4"
                                     : media.container == "m4a" || acodec.rfind("mp4a", 0) == 0;
    // Formats that declare neither video nor sound land here too, whatever their extension. The
    // image test comes first so that a picture with unknown codecs is not dropped.
    if (image || (vcodec == "none" && acodec == "none"))
        m_images.push_back(std::move(media));
    else if (media.hasVideo)
        m_videos.push_back(std::move(media));
    else if (media.hasAudio)
        m_audios.push_back(std::move(media));
}

// Stable sorting keeps equal formats in their earlier order, so on the first sort ties follow
// yt-dlp's listing. Unknown heights of 0 sink to the end of the videos.
void MediaFormats::sort()
{
    std::stable_sort(m_videos.begin(), m_videos.end(), [](const MediaFormat &a, const MediaFormat &b) {
        if (a.height != b.height)
            return a.height > b.height;
        if (a.preferred != b.preferred)
            return a.preferred;
        return a.totalKbps > b.totalKbps;
    });
    std::stable_sort(m_audios.begin(), m_audios.end(), [](const MediaFormat &a, const MediaFormat &b) {
        // The total bitrate stands in where the audio bitrate is unknown, so a format with only a
        // total of 130 goes before one with an audio bitrate of 128.
        const double left = a.audioKbps > 0 ? a.audioKbps : a.totalKbps;
        const double right = b.audioKbps > 0 ? b.audioKbps : b.totalKbps;
        return left > right;
    });
}

bool MediaFormats::hasAudioTracks() const
{
    std::set<std::string> languages;
    // An untagged format counts as a language of its own: one without a tag beside one tagged "en"
    // already makes two.
    for (const MediaFormat &audio : m_audios)
        languages.insert(audio.language);
    return languages.size() > 1;
}

void MediaFormats::fillUnknownHeights(const std::function<int(const MediaFormat &)> &probe)
{
    bool changed = false;
    for (MediaFormat &video : m_videos) {
        if (video.height <= 0) {
            // The probe is asked only for formats without a height. If it gives 0 or less, the
            // height stays unknown.
            video.height = probe(video);
            changed = true;
        }
    }
    if (changed)
        sort();
}

const MediaFormat *MediaFormats::chooseVideo(int height) const
{
    if (m_videos.empty())
        return nullptr;
    // Zero, negative values and anything from 8640 up mean no limit.
    const int limit = height >= 8640 || height <= 0 ? INT32_MAX : height;
    // Sorted by height (highest first), remux-only streams first within a height.
    for (const MediaFormat &video : m_videos) {
        // With heights 1080, 720 and 480, a request for 900 gives 720. A request for 360 finds
        // nothing here and falls to the lowest, 480.
        if (video.height <= limit && video.height > 0)
            return &video;
    }
    // Searched from the back, where the lowest known height sits just before the unknown ones. If
    // no height is known, the front of the list has to do.
    const auto lowest
        = std::find_if(m_videos.rbegin(), m_videos.rend(), [](const MediaFormat &video) { return video.height > 0; });
    if (lowest == m_videos.rend())
        return &m_videos.front();
    // The lowest height, its preferred stream first.
    const int bottom = lowest->height;
    // The backward search lands on the last stream of that height, so this forward one finds the
    // first. It cannot fail, since `bottom` came from the same list.
    return &*std::find_if(m_videos.begin(), m_videos.end(),
                          [bottom](const MediaFormat &video) { return video.height == bottom; });
}

std::vector<const MediaFormat *> MediaFormats::originalAudios() const
{
    std::vector<const MediaFormat *> originals;
    // With a single language every audio counts as original; with several, only those whose note
    // says so.
    for (const MediaFormat &audio : m_audios)
        if (!hasAudioTracks() || isOriginalTrack(audio))
            originals.push_back(&audio);
    if (!originals.empty() || m_audios.empty())
        return originals;
    // When no note marks an original, the language yt-dlp listed first is taken for it, and all
    // audios of that language are returned, still sorted by bitrate.
    const auto first = std::min_element(m_audios.begin(), m_audios.end(),
                                        [](const MediaFormat &a, const MediaFormat &b) { return a.order < b.order; });
    for (const MediaFormat &audio : m_audios)
        if (TrackLanguage::code(audio.language) == TrackLanguage::code(first->language))
            originals.push_back(&audio);
    return originals;
}

bool MediaFormats::lacksTrack(const std::string &track) const
{
    // A request for the original can always be met, so it never counts as lacking.
    if (TrackLanguage::isOriginal(track))
        return false;
    bool tagged = false;
    for (const std::vector<MediaFormat> *list : { &m_audios, &m_videos }) {
        for (const MediaFormat &format : *list) {
            if (!format.hasAudio)
                continue;
            if (TrackLanguage::matches(track, format.language, format.note))
                return false;
            const std::string known = TrackLanguage::code(format.language);
            // A missing match proves something only if a format with sound names a real language.
            // If all are untagged or "und", the wanted track may be among them and the answer is
            // false.
            tagged = tagged || (!known.empty() && known != "und");
        }
    }
    return tagged;
}

const MediaFormat *MediaFormats::chooseAudio(const std::string &track, const std::string &target) const
{
    std::vector<const MediaFormat *> candidates;
    for (const MediaFormat &audio : m_audios)
        if (TrackLanguage::matches(track, audio.language, audio.note))
            candidates.push_back(&audio);
    // An unavailable language falls back to the original tracks, so null is returned only when
    // there are no audios at all.
    if (candidates.empty())
        candidates = originalAudios();
    if (candidates.empty())
        return nullptr;
    // Sorted by bitrate: a file already in the target container, then an original over its derived copies, then
    // AAC over other codecs; the first of the best keeps the highest bitrate.
    const auto rank = [&target](const MediaFormat *audio) {
        // Tuples compare left to right, so a later value matters only on a tie: for target "m4a",
        // an m4a at 128 beats a webm at 160. An empty target leaves the first value false for all.
        return std::make_tuple(!target.empty() && audio->container == target, audio->sourcePreference, audio->preferred);
    };
    // max_element returns the first of equal maxima, which makes the bitrate order of the
    // candidates the final tie-break.
    return *std::max_element(candidates.begin(), candidates.end(),
                             [&rank](const MediaFormat *a, const MediaFormat *b) { return rank(a) < rank(b); });
}
