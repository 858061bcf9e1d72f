/*
 * Reads an archive.org item's metadata over HTTP and reshapes it into a yt-dlp style extraction.
 * read fetches and parses the JSON and fills in the status, while info does the conversion without
 * any network access. info picks the original media files, sorts them, and gives each an entry
 * whose formats are the original followed by the files derived from it. A single entry is returned
 * bare, several are wrapped in a playlist, and none gives null JSON, which read turns into an
 * error.
 */
#include "archiveitem.h"

#include "httpfetcher.h"
#include "mediatext.h"
#include "searchsources.h"
#include "sitesearch.h"
#include "textutil.h"
#include "urlrules.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::chrono::seconds kApiBound(30);
const char *const kPageBase = "https://archive.org";

// Lower case and without the dot, to match what extensionOf returns.
const std::set<std::string> kMediaExtensions { "mp3", "ogg",  "oga", "opus", "flac", "wav", "m4a",  "aac", "mp4",
                                               "m4v", "webm", "mkv", "ogv",  "avi",  "mov", "mpeg", "mpg" };

std::string field(const nlohmann::json &object, const char *key)
{
    // A missing key gives an empty string, so callers test for emptiness instead of presence.
    const auto found = object.find(key);
    if (found == object.end())
        return std::string();
    // Several creators come as a list: the first one names the track.
    if (found->is_array())
        return found->empty() ? std::string() : MediaText::text(found->front());
    return MediaText::text(*found);
}

std::string extensionOf(const std::string &name)
{
    // "Song.FLAC" gives "flac"; a name without a dot gives an empty string, which is not in the
    // media set.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : asciiLower(name.substr(dot + 1));
}

bool isMedia(const nlohmann::json &file)
{
    return file.is_object() && kMediaExtensions.count(extensionOf(field(file, "name"))) > 0;
}

// "03", "3/12" and "3" are all track 3; 0 for none.
int trackNumber(const nlohmann::json &file)
{
    const std::string text = field(file, "track");
    // atoi stops at the first character that is no digit, so "3/12" gives 3, and text without a
    // leading number gives 0.
    const int number = std::atoi(text.c_str());
    return number > 0 ? number : 0;
}

// "185.3" seconds or "3:05".
double seconds(const std::string &length)
{
    double total = 0;
    size_t from = 0;
    // The bound includes the size itself, so a text ending in a colon gets one last, empty part,
    // which counts as 0.
    while (from <= length.size()) {
        const size_t colon = length.find(':', from);
        // Each further part shifts the total by a factor of 60: "1:02:05" runs 1, then 62, then
        // 3725. Without a colon the length passed to substr is huge and is clipped to the end of
        // the text. An empty text gives 0.
        total = total * 60 + std::atof(length.substr(from, colon - from).c_str());
        if (colon == std::string::npos)
            break;
        from = colon + 1;
    }
    return total;
}

struct ItemLink
{
    std::string id;
    std::string file; // empty for the whole item
};

ItemLink linkOf(const std::string &url)
{
    const std::string path = UrlRules::path(url);
    const std::string prefix = "/details/";
    ItemLink link;
    // Searching backwards from position 0 can match only at the start. Another path leaves the id
    // empty, which isItemUrl takes as no item.
    if (path.rfind(prefix, 0) != 0)
        return link;
    const std::string rest = path.substr(prefix.size());
    const size_t slash = rest.find('/');
    // Split at the first slash before decoding, so an encoded slash never separates.
    // "/details/abc/disc1/01%20Intro.mp3" gives id "abc" and file "disc1/01 Intro.mp3".
    link.id = UrlRules::percentDecode(rest.substr(0, slash));
    // A trailing slash leaves the file empty, which again means the whole item.
    if (slash != std::string::npos)
        link.file = UrlRules::percentDecode(rest.substr(slash + 1));
    return link;
}

nlohmann::json format(const nlohmann::json &file, const std::string &downloadBase)
{
    const std::string name = field(file, "name");
    const bool original = field(file, "source") == "original";
    nlohmann::json format = { { "url", downloadBase + SearchSources::percentEncode(name) },
                              { "ext", extensionOf(name) },
                              { "protocol", "https" },
                              { "format_note", original ? "original" : "derivative" },
                              // An original before its lossy copies, as yt-dlp ranks them.
                              { "source_preference", original ? 0 : -1 } };
    // Size and bitrate are written only when positive, so an unknown value is an absent key and
    // not a 0.
    const double size = MediaText::number(file.value("size", nlohmann::json()));
    if (size > 0)
        format["filesize"] = size;
    const double kbps = MediaText::number(file.value("bitrate", nlohmann::json()));
    if (kbps > 0)
        format["abr"] = kbps;
    return format;
}

nlohmann::json track(const nlohmann::json &file, const nlohmann::json &item, const ItemLink &link,
                     const std::string &base)
{
    const std::string name = field(file, "name");
    std::string title = field(file, "title");
    // Falls back to the file name without its extension: "01 Intro.mp3" becomes "01 Intro".
    if (title.empty())
        title = name.substr(0, name.rfind('.'));
    // The nearest source wins: the file's creator, then its artist, then the creator of the whole
    // item. The album likewise falls back to the item's title.
    std::string artist = field(file, "creator");
    if (artist.empty())
        artist = field(file, "artist");
    if (artist.empty())
        artist = field(item, "creator");
    std::string album = field(file, "album");
    if (album.empty())
        album = field(item, "title");
    // The page address always names the public site, while the thumbnail follows `base`, which may
    // be replaced. The formats start empty and are filled by info.
    nlohmann::json entry
        = { { "id", link.id + "/" + name },
            { "title", title },
            { "track", title },
            { "artist", artist },
            { "album", album },
            { "webpage_url",
              std::string(kPageBase) + "/details/" + link.id + "/" + SearchSources::percentEncode(name) },
            { "thumbnail", base + "/services/img/" + link.id },
            { "extractor_key", "ArchiveOrg" },
            { "formats", nlohmann::json::array() } };
    if (trackNumber(file) > 0)
        entry["track_number"] = trackNumber(file);
    // A missing or unreadable length comes out as 0, and then no duration is given.
    const double length = seconds(field(file, "length"));
    if (length > 0)
        entry["duration"] = length;
    return entry;
}

} // namespace

bool ArchiveItem::isItemUrl(const std::string &url)
{
    return UrlRules::hostMatches(UrlRules::host(url), "archive.org") && !linkOf(url).id.empty();
}

ExtractResult ArchiveItem::read(const std::string &url, const ProxySetting &proxy, const CancelToken &token)
{
    const std::string apiBase = SiteSearch::apiBase();
    const std::string base = apiBase.empty() ? kPageBase : apiBase;
    const HttpFetcher::Result fetched
        = HttpFetcher::get(base + "/metadata/" + SearchSources::percentEncode(linkOf(url).id), proxy, token, kApiBound);
    ExtractResult result;
    // Asked before the answer is examined, so that a cancelled transfer isn't reported as a failed
    // one.
    if (token.isCancelled()) {
        result.status = ExtractResult::Status::Cancelled;
        return result;
    }
    // Set only when the transfer itself worked but the server refused: a 404 gives http 404 and
    // transport 0, a broken connection gives http 0 and its curl code.
    result.http = fetched.curlCode == 0 && fetched.status != 200 ? fetched.status : 0;
    result.transport = fetched.curlCode;
    // Parsing with exceptions off turns a bad body into a discarded value, which fails the
    // is_object test below.
    const nlohmann::json metadata = nlohmann::json::parse(fetched.body, nullptr, false);
    result.info = fetched.status == 200 && metadata.is_object() ? info(metadata, url, base) : nlohmann::json();
    if (result.info.is_null()) {
        result.error = fetched.curlCode != 0 ? "transfer failed (" + std::to_string(fetched.curlCode) + ")"
                                             : "no media in this item";
        return result;
    }
    result.status = ExtractResult::Status::Ok;
    return result;
}

nlohmann::json ArchiveItem::info(const nlohmann::json &metadata, const std::string &url, const std::string &base)
{
    const ItemLink link = linkOf(url);
    // `metadata` must be a JSON object, because value throws on other types; read checks this
    // before the call. The defaults cover missing keys, and the test below covers keys of the
    // wrong type.
    const nlohmann::json item = metadata.value("metadata", nlohmann::json::object());
    const nlohmann::json files = metadata.value("files", nlohmann::json::array());
    if (!files.is_array() || !item.is_object())
        return nlohmann::json();
    const std::string downloadBase = base + "/download/" + SearchSources::percentEncode(link.id) + "/";
    std::vector<nlohmann::json> originals;
    // With a file in the link only the original of exactly that name stays; otherwise all original
    // media files do.
    for (const nlohmann::json &file : files)
        if (isMedia(file) && field(file, "source") == "original"
            && (link.file.empty() || field(file, "name") == link.file))
            originals.push_back(file);
    // Files without a track number count as 0 and come before track 1; equal numbers are ordered
    // by name.
    std::stable_sort(originals.begin(), originals.end(), [](const nlohmann::json &a, const nlohmann::json &b) {
        return trackNumber(a) != trackNumber(b) ? trackNumber(a) < trackNumber(b) : field(a, "name") < field(b, "name");
    });
    nlohmann::json entries = nlohmann::json::array();
    for (const nlohmann::json &original : originals) {
        nlohmann::json entry = track(original, item, link, base);
        const std::string name = field(original, "name");
        // The original goes in first, then its derivatives in the order the archive lists them.
        entry["formats"].push_back(format(original, downloadBase));
        // A derived file names its source in "original": "a.mp3" with original "a.flac" joins the
        // formats of "a.flac" and makes no track of its own.
        for (const nlohmann::json &file : files)
            if (isMedia(file) && field(file, "source") != "original" && field(file, "original") == name)
                entry["formats"].push_back(format(file, downloadBase));
        entries.push_back(entry);
    }
    if (entries.empty())
        return nlohmann::json();
    // A lone track is returned as a plain extraction, so callers don't get a playlist of one.
    if (entries.size() == 1)
        return entries.front();
    return { { "_type", "playlist" },
             { "id", link.id },
             { "title", field(item, "title").empty() ? link.id : field(item, "title") },
             { "uploader", field(item, "creator") },
             { "thumbnail", base + "/services/img/" + link.id },
             { "webpage_url", std::string(kPageBase) + "/details/" + link.id },
             { "entries", entries } };
}
