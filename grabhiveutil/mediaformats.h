#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One downloadable stream of a page, as yt-dlp described it.
struct MediaFormat
{
    std::string url; // the link to download: the manifest for HLS/DASH
    std::string ext; // container, or "m3u8"/"mpd" for a manifest
    std::string container;
    int height = 0;
    double audioKbps = 0;
    double totalKbps = 0;
    bool hasVideo = false;
    bool hasAudio = false;
    bool preferred = false; // avc1 in mp4, or AAC in m4a: a remux, no re-encoding
    int64_t size = 0;
    std::string language;
    std::string note; // yt-dlp's format_note (carries the audio track's name)
    size_t order = 0; // its place in yt-dlp's list
    int sourcePreference = 0; // yt-dlp's rank of where the file comes from: an original above its derived copies
    nlohmann::json headers;
};

// The streams of one media entry sorted into videos, audio-only streams and pictures, with the choices the
// engine makes between them.
class MediaFormats final
{
public:
    // `entry` is a single media (the first entry with streams is taken from a list).
    explicit MediaFormats(const nlohmann::json &entry);

    // The entry the streams came from (the first entry of a list).
    const nlohmann::json &entry() const { return m_entry; }
    const std::vector<MediaFormat> &videos() const { return m_videos; }
    const std::vector<MediaFormat> &audios() const { return m_audios; }
    const std::vector<MediaFormat> &images() const { return m_images; }
    bool isEmpty() const { return m_videos.empty() && m_audios.empty() && m_images.empty(); }
    // More than one audio language: the track names matter.
    bool hasAudioTracks() const;

    // The best height at or below `height` (8640: the best of all), preferring a remux-only stream; the lowest
    // when nothing is that low. Null when there is no video.
    const MediaFormat *chooseVideo(int height) const;
    // The best audio-only stream of the track (a language code, an English or own name; "" or "Original Audio"
    // for the original: the one marked original or default, else the language listed first), preferring AAC;
    // the original when the track is not there; null when there is no audio-only stream.
    // `target`: the container the sound is saved in ("mp3"); a file already in it needs no re-encoding.
    const MediaFormat *chooseAudio(const std::string &track, const std::string &target = std::string()) const;
    // True when the user picked a track (not the original) in a language that none of the streams' sound is in.
    // Untagged sound could be any language, so only tagged streams can tell.
    bool lacksTrack(const std::string &track) const;
    // Asks `probe` for the height of each video whose height yt-dlp did not know.
    void fillUnknownHeights(const std::function<int(const MediaFormat &)> &probe);
    // The HLS or DASH manifest the streams come from; "" when they are plain files.
    std::string manifestUrl() const;
    // Takes the subtitles of `stream` (the entry its manifest gave when read on its own) when this entry lists
    // none.
    void adoptSubtitles(const nlohmann::json &stream);

    // The first entry with streams of an info dict (the dict itself for a single media).
    static const nlohmann::json &firstMedia(const nlohmann::json &info);
    // How many entries with streams or a link of their own a list holds; 0 for a single media.
    static size_t entryCount(const nlohmann::json &info);
    // An entry that only points at its media (a flat list's entry): its link; "" for an entry read whole.
    static std::string referenceOf(const nlohmann::json &entry);

private:
    void add(const nlohmann::json &format, const nlohmann::json &entryHeaders);
    void sort();

    std::vector<const MediaFormat *> originalAudios() const;

    nlohmann::json m_entry;
    size_t m_added = 0;
    std::vector<MediaFormat> m_videos;
    std::vector<MediaFormat> m_audios;
    std::vector<MediaFormat> m_images;
};
