/*
 * Answers a link to a media or picture file from the head of its answer alone. read first checks
 * the path, then shares one readHead among equal requests; that asks for the head, sorts out
 * cancelled and passing failures, and leaves info to build the entry from the final address and
 * content type. A null entry leaves the result without Ok. Callers use isTurnedAway to tell a
 * passing failure from a link that is merely no direct file.
 */
#include "directfile.h"

#include "linkhead.h"
#include "listreader.h"
#include "retrypolicy.h"
#include "sharedreads.h"
#include "textutil.h"
#include "urlrules.h"

#include <curl/curl.h>

#include <ctime>

namespace {

// The file's name without its extension, as yt-dlp names a direct file.
std::string stem(const std::string &url)
{
    const std::string path = UrlRules::path(url);
    // Only the last extension goes: "/a/My%20Song.live.mp3" gives "My Song.live". Decoding comes
    // last, so an encoded slash or dot cannot shift the cuts.
    const std::string name = path.substr(path.rfind('/') + 1);
    return UrlRules::percentDecode(name.substr(0, name.rfind('.')));
}

std::string extension(const std::string &url)
{
    const std::string path = UrlRules::path(url);
    // A slash after the last dot means the dot belongs to a folder: "/v1.2/file" has no extension.
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || path.find('/', dot) != std::string::npos ? std::string()
                                                                                : asciiLower(path.substr(dot + 1));
}

bool startsWith(const std::string &text, const char *prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool isFileUrl(const std::string &url)
{
    return UrlRules::isMediaFileUrl(url) || UrlRules::isPictureFileUrl(url);
}

} // namespace

ExtractResult DirectFile::read(const ExtractRequest &request, const CancelToken &token)
{
    // A file link is known by its head: a body read to learn what it is would be fetched again by its download.
    if (!isFileUrl(request.url))
        return ExtractResult();
    // Cookies and proxy are part of the key because the same link can answer differently with
    // either.
    return SharedReads::share(SharedReads::linkKey("head", request.url, request.cookies, request.proxy), token,
                              [&request, &token] { return readHead(request, token); });
}

ExtractResult DirectFile::readHead(const ExtractRequest &request, const CancelToken &token)
{
    ExtractResult result;
    const LinkHead::Answer head
        = LinkHead::ask(LinkHead::Method::Head, request.url, request.cookies, request.proxy, token);
    if (head.cancelled) {
        result.status = ExtractResult::Status::Cancelled;
        return result;
    }
    // A site that turns the head away as busy, or leaves it unanswered, would do so to a read after it as well: the
    // head's failure is the link's, one request per knock.
    const int failure = head.reached() ? static_cast<int>(head.status) : head.transport;
    // Just one of the two codes is set, the site's status if it answered and the transport's
    // otherwise; isTurnedAway reads them in that order.
    if (RetryPolicy::isWaitedOut(failure)) {
        result.http = head.reached() ? failure : 0;
        result.transport = head.reached() ? 0 : failure;
        result.answeredBy = head.finalUrl;
        return result;
    }
    // Other answers outside 200 to 299 go back without a code, so they are not taken for a passing
    // failure.
    if (head.status / 100 != 2)
        return result;
    // Judged by the address after redirects: a file link that ends on a page's address yields no
    // info.
    result.info = info(head.finalUrl, head.contentType, head.lastModified);
    if (!result.info.is_null())
        result.status = ExtractResult::Status::Ok;
    return result;
}

bool DirectFile::isTurnedAway(const ExtractResult &result)
{
    return result.status == ExtractResult::Status::Failed
        && RetryPolicy::isWaitedOut(result.http != 0 ? result.http : result.transport);
}

nlohmann::json DirectFile::info(const std::string &finalUrl, const std::string &contentType,
                                const std::string &lastModified)
{
    // Parameters are cut off: "Audio/MPEG; x=1" becomes "audio/mpeg".
    const std::string type = asciiLower(contentType.substr(0, contentType.find(';')));
    const bool audio = startsWith(type, "audio/");
    const bool picture = startsWith(type, "image/") && UrlRules::isPictureFileUrl(finalUrl);
    const bool media = picture || audio || startsWith(type, "video/") || type == "application/octet-stream"
        || type == "binary/octet-stream";
    // The binary types say nothing of the content, so the final path must name a file as well.
    // Playlists and DASH manifests are refused even where their type starts with "audio/" or
    // "video/".
    if (!media || ListReader::isListType(type) || type.find("dash") != std::string::npos || !isFileUrl(finalUrl))
        return nullptr;
    const std::string ext = extension(finalUrl);
    nlohmann::json format = { { "format_id", type.substr(type.find('/') + 1) },
                              { "url", finalUrl },
                              { "ext", ext },
                              { "protocol", startsWith(asciiLower(finalUrl), "https:") ? "https" : "http" } };
    // "none" states that a stream is absent. A sound lacks video and a picture lacks both; for a
    // video or a binary type the codecs stay unset, since the head does not tell them.
    if (audio || picture)
        format["vcodec"] = "none";
    if (picture)
        format["acodec"] = "none";
    const std::string name = stem(finalUrl);
    nlohmann::json entry = { { "id", name },           { "title", name },           { "direct", true },
                             { "ext", ext },           { "webpage_url", finalUrl }, { "extractor_key", "Generic" },
                             { "formats", { format } } };
    // curl_getdate gives -1 for a date it cannot read, so a broken header is treated like a
    // missing one and the entry goes without a date.
    const time_t modified = lastModified.empty() ? -1 : curl_getdate(lastModified.c_str(), nullptr);
    if (modified > 0) {
        std::tm day {};
        char date[9] = {};
        // The day is taken in UTC: 86400 gives "19700102". Eight characters and the closing zero
        // fill the buffer exactly, and any other length leaves both date fields out.
        if (gmtime_r(&modified, &day) && std::strftime(date, sizeof date, "%Y%m%d", &day) == 8) {
            entry["timestamp"] = static_cast<long long>(modified);
            entry["upload_date"] = date;
        }
    }
    return entry;
}
