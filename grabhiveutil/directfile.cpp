#include "directfile.h"

#include "connection.h"
#include "cookielines.h"
#include "textutil.h"
#include "urlrules.h"

#include <ctime>

namespace {

constexpr long kHeadTimeoutSeconds = 20;

// Takes the answer's head; a HEAD request has no body.
class HeadOnly final : public Connection::Owner
{
public:
    bool onHeaders(Connection &) override { return true; }
    size_t onBody(Connection &, const char *, size_t) override { return 0; }
    void onFinished(Connection &, CURLcode) override { }
};

int stopWhenCancelled(void *token, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const CancelToken *>(token)->isCancelled() ? 1 : 0;
}

std::string infoText(CURL *handle, CURLINFO what)
{
    const char *text = nullptr;
    curl_easy_getinfo(handle, what, &text);
    return text ? text : std::string();
}

// The file's name without its extension, as yt-dlp names a direct file.
std::string stem(const std::string &url)
{
    const std::string path = UrlRules::path(url);
    const std::string name = path.substr(path.rfind('/') + 1);
    return UrlRules::percentDecode(name.substr(0, name.rfind('.')));
}

std::string extension(const std::string &url)
{
    const std::string path = UrlRules::path(url);
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || path.find('/', dot) != std::string::npos ? std::string()
                                                                                : asciiLower(path.substr(dot + 1));
}

bool startsWith(const std::string &text, const char *prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

ExtractResult DirectFile::read(const ExtractRequest &request, const CancelToken &token)
{
    ExtractResult result;
    if (!UrlRules::isMediaFileUrl(request.url))
        return result;
    ConnectionRequest head;
    head.url = request.url;
    head.extra.cookies = CookieLines::scoped(request.cookies, request.url);
    head.proxy = request.proxy;
    HeadOnly owner;
    Connection connection(owner, head);
    CURL *handle = connection.handle();
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kHeadTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &stopWhenCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &token);
    const CURLcode code = curl_easy_perform(handle);
    if (token.isCancelled()) {
        result.status = ExtractResult::Status::Cancelled;
        return result;
    }
    if (code != CURLE_OK || connection.response().status / 100 != 2)
        return result;
    result.info = info(infoText(handle, CURLINFO_EFFECTIVE_URL), infoText(handle, CURLINFO_CONTENT_TYPE),
                       connection.response().lastModified);
    if (!result.info.is_null())
        result.status = ExtractResult::Status::Ok;
    return result;
}

nlohmann::json DirectFile::info(const std::string &finalUrl, const std::string &contentType,
                                const std::string &lastModified)
{
    const std::string type = asciiLower(contentType.substr(0, contentType.find(';')));
    const bool audio = startsWith(type, "audio/");
    const bool media
        = audio || startsWith(type, "video/") || type == "application/octet-stream" || type == "binary/octet-stream";
    if (!media || type.find("mpegurl") != std::string::npos || type.find("dash") != std::string::npos
        || !UrlRules::isMediaFileUrl(finalUrl))
        return nullptr;
    const std::string ext = extension(finalUrl);
    nlohmann::json format = { { "format_id", type.substr(type.find('/') + 1) },
                              { "url", finalUrl },
                              { "ext", ext },
                              { "protocol", startsWith(asciiLower(finalUrl), "https:") ? "https" : "http" } };
    if (audio)
        format["vcodec"] = "none";
    const std::string name = stem(finalUrl);
    nlohmann::json entry = { { "id", name },           { "title", name },           { "direct", true },
                             { "ext", ext },           { "webpage_url", finalUrl }, { "extractor_key", "Generic" },
                             { "formats", { format } } };
    const time_t modified = lastModified.empty() ? -1 : curl_getdate(lastModified.c_str(), nullptr);
    if (modified > 0) {
        std::tm day {};
        char date[9] = {};
        if (gmtime_r(&modified, &day) && std::strftime(date, sizeof date, "%Y%m%d", &day) == 8) {
            entry["timestamp"] = static_cast<long long>(modified);
            entry["upload_date"] = date;
        }
    }
    return entry;
}
