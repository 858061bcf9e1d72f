/*
 * Reads a link to a playlist file and, if the text merely lists media links, turns it into a
 * playlist answer without yt-dlp. read first checks the link's suffix, then fetches the text and
 * passes it to info, which gives the entries or null. A null list or a failed fetch makes read
 * return false, so the caller can go on to yt-dlp.
 */
#include "plainplaylist.h"

#include "hlsplaylist.h"
#include "httpfetcher.h"
#include "textutil.h"
#include "urlrules.h"

#include <sstream>

namespace {

constexpr std::chrono::seconds kFetchBound(30);
// A list file is text of a few kilobytes; anything far larger is a stream or a media file.
constexpr size_t kLargestList = 4 << 20;

// "#EXTINF:123,Artist - Title" → "Artist - Title".
std::string extinfTitle(const std::string &line)
{
    // The first comma ends the duration; later ones belong to the title, so "#EXTINF:5,A, B" gives
    // "A, B".
    const size_t comma = line.find(',');
    return comma == std::string::npos ? std::string() : trimmedLine(line.substr(comma + 1));
}

// The file name without its extension: what a list without titles calls its entry.
std::string fileTitle(const std::string &url)
{
    const std::string path = UrlRules::path(url);
    std::string name = UrlRules::percentDecode(path.substr(path.rfind('/') + 1));
    const size_t dot = name.rfind('.');
    // A name that only starts with a dot, such as ".list", is kept whole instead of becoming
    // empty.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

bool PlainPlaylist::isCandidate(const std::string &url)
{
    const std::string path = asciiLower(UrlRules::path(url));
    for (const char *suffix : { ".m3u", ".m3u8" }) {
        const std::string end(suffix);
        if (path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0)
            return true;
    }
    return false;
}

nlohmann::json PlainPlaylist::info(const std::string &text, const std::string &url)
{
    nlohmann::json entries = nlohmann::json::array();
    // Left in place, the mark would stick to the first line, which would then not be recognised as
    // starting with '#'.
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(
        text.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? text.substr(byteOrderMark.size()) : text);
    std::string line;
    std::string title;
    while (std::getline(lines, line)) {
        line = trimmedLine(line);
        if (line.empty())
            continue;
        // A single stream tag rejects the whole text, even after entries were collected.
        if (line.rfind("#EXT-X-", 0) == 0)
            return nlohmann::json();
        if (line.rfind("#EXTINF:", 0) == 0) {
            title = extinfTitle(line);
            continue;
        }
        if (line[0] == '#')
            continue;
        // Relative entries are resolved against the list's own link. One that does not end up as
        // an HTTP link rejects the whole list.
        const std::string link = HlsPlaylist::resolve(url, line);
        if (!UrlRules::isHttpUrl(link))
            return nlohmann::json();
        entries.push_back({ { "_type", "url" },
                            { "url", link },
                            { "webpage_url", link },
                            { "title", title.empty() ? fileTitle(link) : title } });
        // A title counts for one link only; the next without its own "#EXTINF:" gets its file
        // name.
        title.clear();
    }
    if (entries.empty())
        return nlohmann::json();
    return { { "_type", "playlist" }, { "title", fileTitle(url) }, { "webpage_url", url }, { "entries", entries } };
}

bool PlainPlaylist::read(const std::string &url, const ProxySetting &proxy, const CancelToken &token,
                         ExtractResult &result)
{
    if (!isCandidate(url))
        return false;
    const HttpFetcher::Result fetched = HttpFetcher::get(url, proxy, token, kFetchBound);
    // Tested before the fetch's errors: a cancelled fetch would otherwise return false and send
    // the link on to yt-dlp.
    if (token.isCancelled()) {
        result.status = ExtractResult::Status::Cancelled;
        return true;
    }
    // What cannot be read here is left to yt-dlp, which tells the failure in its own words.
    if (fetched.curlCode != 0 || fetched.status != 200 || fetched.body.size() > kLargestList)
        return false;
    nlohmann::json list = info(fetched.body, url);
    if (list.is_null())
        return false;
    result.status = ExtractResult::Status::Ok;
    result.info = std::move(list);
    return true;
}
