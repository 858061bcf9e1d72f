/*
 * Builds the JSON replies for searches, lists and single links, with entries of different sources
 * brought to one row shape. A row starts in baseItem() with its keys at neutral values, and the
 * builder for its source then overwrites what it can fill, so a reader finds the same keys
 * whatever the source. The row's `bit` carries its kind: 1 for audio, 4 for pictures, while 2 and
 * 3 count as video with sound. page() derives its flags from the `bit` of finished rows, so rows
 * are built first. Replies pair a `code` block from emptyCode() with a `data` block.
 */
#include "searchreplybuilder.h"

#include "mediadetails.h"
#include "mediaformats.h"
#include "mediatext.h"
#include "parsereplybuilder.h"

namespace {

// A missing key gives an empty text, which callers test to fall back to another key. find() also
// returns end() on a value that is not an object, so that case ends the same way.
std::string field(const nlohmann::json &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() ? std::string() : MediaText::text(*found);
}

nlohmann::json fileRow(const MediaFormat &format, const std::string &note)
{
    return { { "ext", format.ext },
             { "fileSize", MediaText::size(format.size) },
             { "formatNote", note },
             { "url", format.url } };
}

// yt-dlp's private note on a link it hands on ("#__youtubedl_smuggle=…"), which is no part of the address.
std::string withoutSmuggledData(const std::string &url)
{
    const size_t mark = url.find("#__youtubedl_smuggle=");
    return mark == std::string::npos ? url : url.substr(0, mark);
}

bool isInsidePage(const std::string &url, const std::string &pageUrl)
{
    return url.empty() || url == pageUrl;
}

// Tries the entry's page address, then its plain `url`, and only then a media link. The last step
// also replaces an address equal to pageUrl, since several entries of one page would otherwise
// share it.
std::string entryUrl(const nlohmann::json &entry, const MediaFormats &formats, const std::string &pageUrl)
{
    std::string url = field(entry, "webpage_url");
    if (url.empty())
        url = withoutSmuggledData(field(entry, "url"));
    if (isInsidePage(url, pageUrl) && !formats.isEmpty()) {
        // An entry that exists only inside the page (a <video> of it): its own media link names it.
        const MediaFormat *video = formats.chooseVideo(8640);
        const MediaFormat *audio = formats.chooseAudio(std::string());
        // front() needs a picture to exist: with neither video nor audio chosen, a false isEmpty()
        // has to mean that the image list is filled.
        url = video ? video->url : audio ? audio->url : formats.images().front().url;
    }
    return url;
}

std::string player(const nlohmann::json &entry, const std::string &url)
{
    // Joined this way, `ie_key` decides when it is present and `extractor_key` when it is not,
    // because only the start of the text is compared below.
    const std::string key = field(entry, "ie_key") + field(entry, "extractor_key");
    const std::string id = field(entry, "id");
    if (key.rfind("Youtube", 0) == 0 && !id.empty())
        return "https://www.youtube.com/embed/" + id;
    return url;
}

nlohmann::json emptyCode(const std::string &sourceUrl)
{
    return { { "error", "0000" }, { "redirect_url", "" }, { "source_url", sourceUrl }, { "cate_id", 0 } };
}

// `player` starts out as the row's own address, and archiveItem() and jamendoItem() leave it so. A
// new key belongs here first, so that rows of every source have it.
nlohmann::json baseItem(const std::string &id, const std::string &url, const std::string &title, int bit)
{
    return { { "id", id },
             { "url", url },
             { "title", title },
             { "thumbnail", "" },
             { "duration", "" },
             { "publishedAt", "" },
             { "viewCount", "" },
             { "creator", "" },
             { "description", "" },
             { "player", url },
             { "format", "" },
             { "bit", bit },
             { "isShort", false },
             { "is_short", false },
             { "isParsed", false },
             { "formatNote", "" },
             { "fileSize", "" },
             { "ext", "" },
             { "download_info", { { "videos", nlohmann::json::array() }, { "images", nlohmann::json::array() } } } };
}

} // namespace

nlohmann::json SearchReplyBuilder::item(const nlohmann::json &entry, int bit, bool parsed, const std::string &pageUrl)
{
    const MediaFormats formats(entry);
    const std::string url = entryUrl(entry, formats, pageUrl);
    // The formats found overrule the caller's `bit`. Pictures are tested first, so an entry with
    // pictures and audio but no video becomes 4, not 1; once there is a video, or no format at
    // all, the caller's value stands.
    if (!formats.images().empty() && formats.videos().empty())
        bit = 4;
    else if (!formats.audios().empty() && formats.videos().empty())
        bit = 1;
    nlohmann::json result = baseItem(field(entry, "id"), url, MediaDetails::title(entry), bit);
    const bool isShort = url.find("/shorts/") != std::string::npos;
    std::string creator = field(entry, "uploader");
    if (creator.empty())
        creator = field(entry, "channel");
    // update() replaces keys baseItem() has already set. `entry` must be a JSON object, as value()
    // throws on other types.
    result.update({ { "thumbnail", MediaDetails::thumbnail(entry) },
                    { "duration", MediaText::duration(entry.value("duration", nlohmann::json())) },
                    { "publishedAt", MediaText::date(entry.value("upload_date", nlohmann::json())) },
                    { "viewCount", field(entry, "view_count") },
                    { "creator", creator },
                    { "description", field(entry, "description") },
                    { "player", player(entry, url) },
                    { "isShort", isShort },
                    { "is_short", isShort } });
    // Without formats, or when the caller did not ask for a parsed row, `isParsed` stays false and
    // both download lists stay empty.
    if (!parsed || formats.isEmpty())
        return result;
    nlohmann::json videos = nlohmann::json::array();
    for (const MediaFormat &video : formats.videos())
        videos.push_back(fileRow(video, video.height > 0 ? ParseReplyBuilder::videoNote(video.height) : ""));
    nlohmann::json images = nlohmann::json::array();
    for (const MediaFormat &image : formats.images())
        images.push_back(fileRow(image, ""));
    // The row's own note, size and extension come from the last file of the list that matches its
    // kind. An audio-only entry has `bit` 1 and no videos, so these three stay empty although
    // `isParsed` turns true.
    const nlohmann::json &chosen = bit == 4 ? images : videos;
    result["isParsed"] = true;
    result["download_info"] = { { "videos", videos }, { "images", images } };
    if (!chosen.empty())
        result.update({ { "formatNote", chosen.back()["formatNote"] },
                        { "fileSize", chosen.back()["fileSize"] },
                        { "ext", chosen.back()["ext"] } });
    return result;
}

nlohmann::json SearchReplyBuilder::archiveItem(const nlohmann::json &doc, const std::string &pictureBase)
{
    const std::string id = field(doc, "identifier");
    const std::string type = field(doc, "mediatype");
    const int bit = type == "audio" || type == "etree" ? 1 : type == "image" ? 4 : 2;
    nlohmann::json result = baseItem(id, "https://archive.org/details/" + id, field(doc, "title"), bit);
    std::string date = field(doc, "date");
    // The date keeps its first ten characters: "2009-05-01T00:00:00Z" becomes "2009-05-01", and a
    // shorter text passes whole. `creator` may be a list, of which the first name is used;
    // doc["creator"] is read only after value() has shown that the key holds an array.
    result.update({ { "thumbnail", (pictureBase.empty() ? "https://archive.org" : pictureBase) + "/services/img/" + id },
                    { "publishedAt", date.substr(0, 10) },
                    { "viewCount", field(doc, "downloads") },
                    { "creator",
                      doc.value("creator", nlohmann::json()).is_array() && !doc["creator"].empty()
                          ? MediaText::text(doc["creator"][0])
                          : field(doc, "creator") },
                    { "description", field(doc, "description") } });
    return result;
}

nlohmann::json SearchReplyBuilder::jamendoItem(const nlohmann::json &track)
{
    std::string url = field(track, "shareurl");
    nlohmann::json result = baseItem(field(track, "id"), url, field(track, "name"), 1);
    result.update({ { "thumbnail", field(track, "image") },
                    { "duration", MediaText::duration(track.value("duration", nlohmann::json())) },
                    { "publishedAt", field(track, "releasedate") },
                    { "creator", field(track, "artist_name") } });
    return result;
}

nlohmann::json SearchReplyBuilder::page(const nlohmann::json &items, bool hasNext, const std::string &nextPage,
                                        const std::string &sourceUrl, const nlohmann::json &list)
{
    // Starts true only for a non-empty page, and one row of another kind clears it. Bits 4, 4 give
    // `cate_id` 2 and no audio or video; bits 4, 2 give `cate_id` 0 with both flags set. A row
    // without `bit` counts as 0, which also clears it.
    bool pictures = !items.empty();
    bool audio = false;
    bool video = false;
    for (const nlohmann::json &each : items) {
        const int bit = each.value("bit", 0);
        pictures = pictures && bit == 4;
        audio = audio || bit == 1 || bit == 2 || bit == 3;
        video = video || bit == 2 || bit == 3;
    }
    nlohmann::json code = emptyCode(sourceUrl);
    code["cate_id"] = pictures ? 2 : 0;
    nlohmann::json data = { { "items", items },
                            { "is_next_page", hasNext },
                            { "next_page", hasNext ? nextPage : "" },
                            { "is_audio_exists", audio },
                            { "is_video_exists", video },
                            { "fit", nlohmann::json::array() },
                            { "info", nlohmann::json::object() } };
    // `type` and `header` appear only when the caller passes a list; a null leaves both keys out.
    if (!list.is_null()) {
        data["type"] = list.value("type", std::string("playlist"));
        data["header"] = list.value("header", nlohmann::json::object());
    }
    return { { "code", code }, { "data", data } };
}

nlohmann::json SearchReplyBuilder::singleLink(const nlohmann::json &entry, const std::string &link)
{
    nlohmann::json info = MediaDetails::info(entry);
    info["player"] = player(entry, link);
    nlohmann::json data = { { "items", nlohmann::json::array() },
                            { "is_next_page", false },
                            { "next_page", "" },
                            { "is_audio_exists", true },
                            { "is_video_exists", true },
                            { "fit", nlohmann::json::array() },
                            { "info", info } };
    // The program hands this reply to the link's row as its format reply, so it carries the formats too.
    const nlohmann::json parsed = ParseReplyBuilder::success(entry, MediaFormats(entry), link).at("data");
    // at() throws on a missing key, so the parse reply has to carry all five, even when a list is
    // empty.
    for (const char *key : { "audios", "videos", "images", "subtitles", "meta" })
        data[key] = parsed.at(key);
    return { { "code", emptyCode(link) }, { "data", data } };
}

nlohmann::json SearchReplyBuilder::failure(const std::string &code, const std::string &sourceUrl,
                                           const std::string &redirectUrl)
{
    // Starts from the success block and overwrites its "0000"; `data` keeps an empty `items`, so a
    // reader can walk the rows without checking for an error first.
    nlohmann::json reply = { { "code", emptyCode(sourceUrl) }, { "data", { { "items", nlohmann::json::array() } } } };
    reply["code"]["error"] = code;
    reply["code"]["redirect_url"] = redirectUrl;
    return reply;
}

nlohmann::json SearchReplyBuilder::listHeader(const nlohmann::json &info, const std::string &kind, size_t count)
{
    // The stated playlist size wins over `count`, which stands in only when the field is empty.
    std::string total = field(info, "playlist_count");
    if (total.empty())
        total = std::to_string(count);
    // The inner braces matter: `cover` becomes a list of one object with a `url` key, where one
    // pair of braces fewer would make it a list holding a two-element list.
    return { { "type", kind },
             { "title", MediaDetails::title(info) },
             { "videoCount", total },
             { "cover", nlohmann::json::array({ { { "url", MediaDetails::thumbnail(info) } } }) } };
}
