#include "listreader.h"

#include "cookielines.h"
#include "hlsplaylist.h"
#include "httpfetcher.h"
#include "proxyfault.h"
#include "retrypolicy.h"
#include "sharedreads.h"
#include "textutil.h"
#include "urlrules.h"
#include "xmlscan.h"

#include <curl/curl.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <sstream>

namespace {

constexpr std::chrono::seconds kFetchBound(30);
// A list file is text of a few megabytes at most; anything far larger is a stream or a media file.
constexpr size_t kLargestList = 4 << 20;
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// One entry as its list gives it.
struct Entry
{
    std::string link;
    std::string title;
    std::string thumbnail;
    long long timestamp = 0;
    double duration = 0;
};

struct List
{
    std::string title;
    std::string thumbnail;
    std::vector<Entry> entries;
    bool newestFirst = false; // a feed: its newest episode first, whatever order the file has
};

std::string withoutByteOrderMark(const std::string &text)
{
    return text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? text.substr(kByteOrderMark.size()) : text;
}

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A packed file's name without its ".gz" ("songs.m3u.gz": "songs.m3u").
std::string unpackedName(std::string name)
{
    if (name.size() > 3 && asciiLower(name.substr(name.size() - 3)) == ".gz")
        name.resize(name.size() - 3);
    return name;
}

// The file name without its extension: what a list calls an entry it gives no title.
std::string fileTitle(const std::string &url)
{
    const std::string path = UrlRules::path(url);
    std::string name = unpackedName(UrlRules::percentDecode(path.substr(path.rfind('/') + 1)));
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The file name of the link's path, lower-cased.
std::string lowerNameOf(const std::string &url)
{
    const std::string path = asciiLower(UrlRules::path(url));
    return path.substr(path.rfind('/') + 1);
}

std::string endingOf(const std::string &name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string extensionOf(const std::string &url)
{
    return endingOf(lowerNameOf(url));
}

// The ending that names a list's form; a packed list's is the one before ".gz" ("songs.m3u.gz").
std::string listEnding(const std::string &url)
{
    return endingOf(unpackedName(lowerNameOf(url)));
}

std::string mediaType(const std::string &contentType)
{
    return asciiLower(trimmedLine(contentType.substr(0, contentType.find(';'))));
}

// "1:02:03", "62:03" or "3723" → seconds.
double durationOf(const std::string &text)
{
    double seconds = 0;
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ':'))
        seconds = seconds * 60 + std::atof(part.c_str());
    return seconds;
}

// "2024-05-01T10:00:00Z", "2024-05-01T12:00:00+02:00" or "2024-05-01" → seconds since 1970; 0 when unreadable.
long long isoTime(const std::string &text)
{
    std::tm day {};
    int zoneHours = 0;
    int zoneMinutes = 0;
    char sign = 0;
    const int read = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &day.tm_year, &day.tm_mon, &day.tm_mday,
                                 &day.tm_hour, &day.tm_min, &day.tm_sec);
    if (read < 3)
        return 0;
    day.tm_year -= 1900;
    day.tm_mon -= 1;
    const size_t zone = text.find_first_of("+-", 19);
    if (read == 6 && zone != std::string::npos
        && std::sscanf(text.c_str() + zone, "%c%d:%d", &sign, &zoneHours, &zoneMinutes) >= 2) {
        const long long offset = zoneHours * 3600LL + zoneMinutes * 60LL;
        return static_cast<long long>(timegm(&day)) - (sign == '-' ? -offset : offset);
    }
    return static_cast<long long>(timegm(&day));
}

// An RSS date ("Wed, 01 May 2024 10:00:00 GMT"), else an ISO one.
long long feedTime(const std::string &text)
{
    if (text.empty())
        return 0;
    const time_t parsed = curl_getdate(text.c_str(), nullptr);
    return parsed > 0 ? static_cast<long long>(parsed) : isoTime(text);
}

// The picture an element names: an iTunes image, a media thumbnail, an RSS or XSPF image, an Atom logo or icon.
std::string pictureOf(const std::string &xml)
{
    std::string picture = XmlScan::attribute(XmlScan::element(xml, "itunes:image"), "href");
    if (picture.empty())
        picture = XmlScan::attribute(XmlScan::element(xml, "media:thumbnail"), "url");
    if (picture.empty())
        picture = XmlScan::text(XmlScan::element(xml, "image"), "url");
    if (picture.empty())
        picture = XmlScan::text(xml, "image");
    if (picture.empty())
        picture = XmlScan::text(xml, "logo");
    if (picture.empty())
        picture = XmlScan::text(xml, "icon");
    return picture.find('<') == std::string::npos ? picture : std::string();
}

// What stands before the first element of this name: the list's own head, without its entries.
std::string headBefore(const std::string &xml, const std::string &name)
{
    const std::vector<std::string> first = XmlScan::elements(xml, name);
    return first.empty() ? xml : xml.substr(0, xml.find(first.front()));
}

bool isMediaEnclosure(const std::string &element)
{
    const std::string type = mediaType(XmlScan::attribute(element, "type"));
    return type.empty() || startsWith(type, "audio/") || startsWith(type, "video/")
        || type == "application/octet-stream" || type.find("mpegurl") != std::string::npos;
}

// A feed's own title and picture, from what stands before its first entry; its entries come newest first.
List feedHead(const std::string &xml, const std::string &entryName)
{
    List list;
    list.newestFirst = true;
    const std::string head = headBefore(xml, entryName);
    list.title = XmlScan::text(head, "title");
    list.thumbnail = pictureOf(head);
    return list;
}

List rssList(const std::string &xml)
{
    List list = feedHead(xml, "item");
    for (const std::string &item : XmlScan::elements(xml, "item")) {
        Entry entry;
        for (const char *name : { "enclosure", "media:content" }) {
            for (const std::string &media : XmlScan::elements(item, name)) {
                if (entry.link.empty() && isMediaEnclosure(media))
                    entry.link = XmlScan::attribute(media, "url");
            }
        }
        // An item without media of its own links to the page that holds them (a channel's feed of videos).
        if (entry.link.empty())
            entry.link = XmlScan::text(item, "link");
        entry.title = XmlScan::text(item, "title");
        entry.thumbnail = pictureOf(item);
        entry.timestamp = feedTime(XmlScan::text(item, "pubDate"));
        if (entry.timestamp == 0)
            entry.timestamp = feedTime(XmlScan::text(item, "dc:date"));
        entry.duration = durationOf(XmlScan::text(item, "itunes:duration"));
        list.entries.push_back(entry);
    }
    return list;
}

List atomList(const std::string &xml)
{
    List list = feedHead(xml, "entry");
    for (const std::string &item : XmlScan::elements(xml, "entry")) {
        Entry entry;
        std::string page;
        for (const std::string &link : XmlScan::elements(item, "link")) {
            const std::string rel = XmlScan::attribute(link, "rel");
            if (entry.link.empty() && rel == "enclosure" && isMediaEnclosure(link))
                entry.link = XmlScan::attribute(link, "href");
            else if (page.empty() && (rel.empty() || rel == "alternate"))
                page = XmlScan::attribute(link, "href");
        }
        if (entry.link.empty())
            entry.link = page;
        entry.title = XmlScan::text(item, "title");
        entry.thumbnail = pictureOf(item);
        entry.timestamp = isoTime(XmlScan::text(item, "published"));
        if (entry.timestamp == 0)
            entry.timestamp = isoTime(XmlScan::text(item, "updated"));
        list.entries.push_back(entry);
    }
    return list;
}

List xspfList(const std::string &xml)
{
    List list;
    const std::string head = headBefore(xml, "trackList");
    list.title = XmlScan::text(head, "title");
    list.thumbnail = XmlScan::text(head, "image");
    for (const std::string &track : XmlScan::elements(xml, "track")) {
        Entry entry;
        entry.link = XmlScan::text(track, "location");
        entry.title = XmlScan::text(track, "title");
        entry.thumbnail = XmlScan::text(track, "image");
        entry.duration = std::atof(XmlScan::text(track, "duration").c_str()) / 1000;
        list.entries.push_back(entry);
    }
    return list;
}

// "File1=…", "Title1=…" lines, in the order of their numbers.
List plsList(const std::string &text)
{
    std::map<int, Entry> numbered;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmedLine(line);
        const size_t equals = line.find('=');
        const std::string key = asciiLower(line.substr(0, equals));
        size_t digits = key.find_first_of("0123456789");
        if (equals == std::string::npos || digits == std::string::npos)
            continue;
        Entry &entry = numbered[std::atoi(key.c_str() + digits)];
        const std::string value = trimmedLine(line.substr(equals + 1));
        const std::string field = key.substr(0, digits);
        if (field == "file")
            entry.link = value;
        else if (field == "title")
            entry.title = value;
        else if (field == "length" && std::atof(value.c_str()) > 0)
            entry.duration = std::atof(value.c_str());
    }
    List list;
    for (const auto &each : numbered)
        list.entries.push_back(each.second);
    return list;
}

// "#EXTINF:123,Artist - Title" → "Artist - Title".
std::string extinfTitle(const std::string &line)
{
    const size_t comma = line.find(',');
    return comma == std::string::npos ? std::string() : trimmedLine(line.substr(comma + 1));
}

// Lines of links, each after an optional "#EXTINF" naming it. A stream's playlist is no list of files: false.
bool m3uList(const std::string &text, List &list)
{
    std::istringstream lines(text);
    std::string line;
    Entry entry;
    while (std::getline(lines, line)) {
        line = trimmedLine(line);
        if (startsWith(line, "#EXT-X-"))
            return false;
        if (startsWith(line, "#EXTINF:")) {
            entry.title = extinfTitle(line);
            entry.duration = std::atof(line.c_str() + 8);
        } else if (!line.empty() && line[0] != '#') {
            entry.link = line;
            list.entries.push_back(entry);
            entry = Entry();
        }
    }
    return true;
}

nlohmann::json entryJson(const Entry &entry, const std::string &fallbackPicture)
{
    nlohmann::json json = { { "_type", "url" },
                            { "url", entry.link },
                            { "webpage_url", entry.link },
                            { "title", entry.title.empty() ? fileTitle(entry.link) : entry.title } };
    const std::string picture = entry.thumbnail.empty() ? fallbackPicture : entry.thumbnail;
    if (!picture.empty())
        json["thumbnail"] = picture;
    if (entry.duration > 0)
        json["duration"] = entry.duration;
    std::tm day {};
    const time_t when = static_cast<time_t>(entry.timestamp);
    char date[9] = {};
    if (entry.timestamp > 0 && gmtime_r(&when, &day) && std::strftime(date, sizeof date, "%Y%m%d", &day) == 8) {
        json["timestamp"] = entry.timestamp;
        json["upload_date"] = date;
    }
    return json;
}

nlohmann::json listJson(List list, const std::string &url)
{
    const std::string picture = list.thumbnail.empty() ? std::string() : HlsPlaylist::resolve(url, list.thumbnail);
    if (list.newestFirst)
        std::stable_sort(list.entries.begin(), list.entries.end(),
                         [](const Entry &a, const Entry &b) { return a.timestamp > b.timestamp; });
    nlohmann::json entries = nlohmann::json::array();
    for (Entry &entry : list.entries) {
        if (entry.link.empty())
            continue;
        entry.link = HlsPlaylist::resolve(url, entry.link);
        if (!entry.thumbnail.empty())
            entry.thumbnail = HlsPlaylist::resolve(url, entry.thumbnail);
        if (UrlRules::isHttpUrl(entry.link))
            entries.push_back(entryJson(entry, picture));
    }
    nlohmann::json json = { { "_type", "playlist" },
                            { "title", list.title.empty() ? fileTitle(url) : list.title },
                            { "webpage_url", url },
                            { "entries", entries } };
    if (!picture.empty())
        json["thumbnail"] = picture;
    return json;
}

// A gzip file's first bytes.
bool isPacked(std::string_view bytes)
{
    return bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b';
}

// A gzip file's text, unpacked no further than a list can be. A text as it came stays as it is; false for a file
// that unpacks larger than a list, or a broken one.
bool unpacked(const std::string &body, std::string &text)
{
    if (!isPacked(body)) {
        text = body;
        return true;
    }
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    std::string out;
    char chunk[64 * 1024];
    int code = Z_OK;
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        code = inflate(&stream, Z_NO_FLUSH);
        const size_t made = sizeof chunk - stream.avail_out;
        if (out.size() + made > kLargestList)
            break;
        out.append(chunk, made);
    }
    inflateEnd(&stream);
    if (code != Z_STREAM_END)
        return false;
    text = std::move(out);
    return true;
}

// An answer a list may be: its own type, text, XML, the unnamed bytes of a server that knows no better, whose
// start is text (a zero byte is in no list's first bytes, and in nearly every media file's or archive's), or a gzip
// file, which a list sent packed is.
bool mayBeList(const std::string &contentType, std::string_view head)
{
    const std::string type = mediaType(contentType);
    if (ListReader::isListType(type) || isPacked(head))
        return true;
    if (type == "text/html" || type == "application/xhtml+xml" || head.find('\0') != std::string_view::npos)
        return false;
    return type.empty() || startsWith(type, "text/") || type.find("xml") != std::string::npos
        || type == "application/octet-stream" || type == "binary/octet-stream";
}

} // namespace

bool ListReader::isCandidate(const std::string &url)
{
    if (!UrlRules::isHttpUrl(url) || UrlRules::isSiteLink(url))
        return false;
    // Lists go by any name ("feed.gz", "rss.ashx"); only names of what is never one stay unasked, their bodies
    // read once, by yt-dlp or their download.
    static const std::set<std::string> neverLists
        = { "html", "htm", "xhtml", "shtml", "mpd", "mp3", "mp4", "m4a", "m4v", "webm", "ogg",  "oga", "ogv",  "opus",
            "flac", "wav", "aac",   "weba",  "mkv", "mov", "avi", "flv", "ts",  "jpg",  "jpeg", "png", "webp", "gif" };
    return neverLists.count(extensionOf(url)) == 0;
}

bool ListReader::isListType(const std::string &contentType)
{
    const std::string type = mediaType(contentType);
    for (const char *sign : { "mpegurl", "scpls", "xspf", "rss", "atom" }) {
        if (type.find(sign) != std::string::npos)
            return true;
    }
    return false;
}

ListReader::Form ListReader::formOf(const std::string &contentType, const std::string &text)
{
    const std::string type = mediaType(contentType);
    static const std::pair<const char *, Form> byType[] = { { "mpegurl", Form::M3u },
                                                            { "scpls", Form::Pls },
                                                            { "xspf", Form::Xspf },
                                                            { "rss", Form::Rss },
                                                            { "atom", Form::Atom } };
    for (const auto &sign : byType) {
        if (type.find(sign.first) != std::string::npos)
            return sign.second;
    }
    if (type == "text/html" || type == "application/xhtml+xml")
        return Form::None;
    const std::string head = asciiLower(trimmedLine(withoutByteOrderMark(text).substr(0, 4096)));
    if (startsWith(head, "#extm3u"))
        return Form::M3u;
    if (startsWith(head, "[playlist]"))
        return Form::Pls;
    const std::string root = XmlScan::rootName(head);
    if (root == "rss" || root == "rdf:rdf")
        return Form::Rss;
    if (root == "feed")
        return Form::Atom;
    if (root == "playlist")
        return Form::Xspf;
    return Form::None;
}

nlohmann::json ListReader::info(const std::string &text, const std::string &url, const std::string &contentType)
{
    const std::string body = withoutByteOrderMark(text);
    Form form = formOf(contentType, body);
    const std::string ending = listEnding(url);
    // A file of bare links says what it is only by its name.
    if (form == Form::None && mediaType(contentType) != "text/html")
        form = ending == "m3u" || ending == "m3u8" ? Form::M3u : ending == "pls" ? Form::Pls : Form::None;
    List list;
    switch (form) {
    case Form::None:
        return nlohmann::json();
    case Form::M3u:
        if (!m3uList(body, list))
            return nlohmann::json();
        break;
    case Form::Pls:
        list = plsList(body);
        break;
    case Form::Xspf:
        list = xspfList(body);
        break;
    case Form::Rss:
        list = rssList(body);
        break;
    case Form::Atom:
        list = atomList(body);
        break;
    }
    return listJson(list, url);
}

bool ListReader::read(const std::string &url, const std::string &cookies, const ProxySetting &proxy,
                      const CancelToken &token, ExtractResult &result)
{
    if (!isCandidate(url))
        return false;
    ExtractResult answer = SharedReads::share(
        SharedReads::linkKey("list", url, cookies, proxy), token, [&] { return readList(url, cookies, proxy, token); },
        &isKnownAnswer);
    if (answer.status == ExtractResult::Status::Failed && answer.error == kNotAList)
        return false;
    result = std::move(answer);
    return true;
}

ExtractResult ListReader::readList(const std::string &url, const std::string &cookies, const ProxySetting &proxy,
                                   const CancelToken &token)
{
    ExtractResult result;
    // Pages, media and files of any other type are not read here, nor what is larger than a list: their bodies
    // are left to yt-dlp and their downloads, which read them once.
    const HttpFetcher::Result fetched
        = HttpFetcher::get(url, proxy, token, kFetchBound, mayBeList, CookieLines::scoped(cookies, url), kLargestList);
    if (token.isCancelled()) {
        result.status = ExtractResult::Status::Cancelled;
        return result;
    }
    // A site that turned the read away as busy, went silent, or cut or refused the connection would do the same to
    // yt-dlp: the read ends here with that failure, as a file's head does, one request per knock. A proxy's failure
    // is left to yt-dlp, whose words name what the proxy said.
    const int failure = fetched.status != 0 ? fetched.status : fetched.curlCode;
    if (RetryPolicy::isWaitedOut(failure) && !ProxyFault::isProxyCode(failure)) {
        result.http = fetched.status;
        result.transport = fetched.status != 0 ? 0 : fetched.curlCode;
        return result;
    }
    // What cannot be read here is left to yt-dlp, which tells the failure in its own words.
    result.error = kNotAList;
    if (fetched.refused || fetched.tooLarge)
        return result;
    if (fetched.curlCode != 0 || fetched.status != 200) {
        result.http = fetched.status;
        result.transport = fetched.curlCode;
        return result;
    }
    std::string text;
    if (!unpacked(fetched.body, text))
        return result;
    nlohmann::json list = info(text, url, fetched.contentType);
    if (list.is_null())
        return result;
    if (list["entries"].empty()) {
        result.error = kUnreadable;
        return result;
    }
    result.status = ExtractResult::Status::Ok;
    result.error.clear();
    result.info = std::move(list);
    return result;
}

bool ListReader::isKnownAnswer(const ExtractResult &result)
{
    return result.status == ExtractResult::Status::Ok
        || (result.error == kNotAList && result.http == 0 && result.transport == 0);
}
