#include "mediadetails.h"

#include "mediatext.h"
#include "urlrules.h"

#include <set>

namespace {

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string field(const nlohmann::json &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() ? std::string() : MediaText::text(*found);
}

// The preferred track of one language's list: WebVTT, else the first with a link.
const nlohmann::json *bestTrack(const nlohmann::json &tracks)
{
    const nlohmann::json *first = nullptr;
    for (const nlohmann::json &track : tracks) {
        if (!track.is_object() || field(track, "url").empty())
            continue;
        if (field(track, "ext") == "vtt")
            return &track;
        if (!first)
            first = &track;
    }
    return first;
}

template<typename Visit> void eachLanguage(const nlohmann::json &entry, Visit visit)
{
    for (const char *key : { "subtitles", "automatic_captions" }) {
        const auto group = entry.find(key);
        if (group == entry.end() || !group->is_object())
            continue;
        for (auto it = group->begin(); it != group->end(); ++it) {
            if (it.value().is_array())
                visit(it.key(), it.value());
        }
    }
}

} // namespace

nlohmann::json MediaDetails::info(const nlohmann::json &entry)
{
    return { { "title", title(entry) },
             { "thumbnail", thumbnail(entry) },
             { "duration", MediaText::duration(entry.value("duration", nlohmann::json())) },
             { "view_count", field(entry, "view_count") },
             { "publishedAt", MediaText::date(entry.value("upload_date", nlohmann::json())) } };
}

nlohmann::json MediaDetails::meta(const nlohmann::json &entry)
{
    std::string artist = field(entry, "artist");
    if (artist.empty())
        artist = field(entry, "creator");
    if (artist.empty())
        artist = field(entry, "uploader");
    std::string track = field(entry, "track");
    // A direct file's title is only its name: the file's own tags keep their title.
    const auto direct = entry.find("direct");
    const bool nameOnly = direct != entry.end() && direct->is_boolean() && direct->get<bool>();
    if (track.empty() && !nameOnly)
        track = title(entry);
    return { { "title", track },
             { "artist", artist },
             { "album", field(entry, "album") },
             { "track", field(entry, "track_number") } };
}

nlohmann::json MediaDetails::subtitles(const nlohmann::json &entry)
{
    nlohmann::json list = nlohmann::json::array();
    std::set<std::string> seen;
    eachLanguage(entry, [&](const std::string &language, const nlohmann::json &tracks) {
        const nlohmann::json *track = bestTrack(tracks);
        if (!track || language == "live_chat" || !seen.insert(language).second)
            return;
        const std::string name = field(*track, "name");
        list.push_back(
            { { "abbr", language }, { "showname", name.empty() ? language : name }, { "url", field(*track, "url") } });
    });
    return list;
}

std::string MediaDetails::subtitleUrl(const nlohmann::json &entry, const std::string &language)
{
    std::string url;
    if (language.empty() || language == "none")
        return url;
    eachLanguage(entry, [&](const std::string &code, const nlohmann::json &tracks) {
        const nlohmann::json *track = bestTrack(tracks);
        if (url.empty() && track && code == language)
            url = field(*track, "url");
    });
    return url;
}

std::string MediaDetails::thumbnail(const nlohmann::json &entry)
{
    std::string url = field(entry, "thumbnail");
    const auto thumbnails = entry.find("thumbnails");
    if (url.empty() && thumbnails != entry.end() && thumbnails->is_array() && !thumbnails->empty())
        url = field(thumbnails->back(), "url");
    return url;
}

std::string MediaDetails::title(const nlohmann::json &entry)
{
    std::string value = field(entry, "title");
    if (value.empty())
        value = field(entry, "fulltitle");
    // yt-dlp numbers the media its HTML5 reader finds on a page "<page title> (n)", with the ids "<page id>-n", even
    // the only one, which it answers with in place of a list: that one is named by the page alone. The media of a
    // page of several keep their numbers, which tell them apart.
    const std::string numbered = " (1)";
    const auto index = entry.find("playlist_index");
    const bool pagesOnlyMedia = field(entry, "extractor_key") == "HTML5MediaEmbed"
        && (index == entry.end() || index->is_null()) && endsWith(field(entry, "id"), "-1")
        && endsWith(value, numbered);
    if (pagesOnlyMedia)
        value.erase(value.size() - numbered.size());
    // A bare manifest link is titled by yt-dlp after its file, which is "master" or "manifest" for most streams; a
    // list file is no stream, and keeps its own name.
    if (field(entry, "_type") == "playlist")
        return value;
    const std::string named = UrlRules::manifestTitle(field(entry, "webpage_url"), value);
    return named.empty() ? value : named;
}
