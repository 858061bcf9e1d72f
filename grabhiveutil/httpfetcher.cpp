#include "httpfetcher.h"

#include "connection.h"
#include "uriform.h"

#include <curl/curl.h>

namespace {

constexpr size_t kBodyLimit = 16 * 1024 * 1024;

size_t collect(char *data, size_t size, size_t count, void *context)
{
    auto *body = static_cast<std::string *>(context);
    if (body->size() + size * count > kBodyLimit)
        return 0;
    body->append(data, size * count);
    return size * count;
}

int abortWhenCancelled(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const CancelToken *>(context)->isCancelled() ? 1 : 0;
}

} // namespace

HttpFetcher::Result HttpFetcher::get(const std::string &url, const ProxySetting &proxy, const CancelToken &token,
                                     std::chrono::seconds bound)
{
    Result result;
    CURL *curl = curl_easy_init();
    if (!curl) {
        result.curlCode = CURLE_FAILED_INIT;
        return result;
    }
    const std::string address = UriForm::normalized(url);
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(bound.count()));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Some APIs (GitHub's among them) refuse requests that name no client.
    curl_easy_setopt(curl, CURLOPT_USERAGENT, Connection::userAgent());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<CancelToken *>(&token));
    if (proxy.isSet()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.proxy.c_str());
        if (proxy.hasCredentials())
            curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, proxy.credentials.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    result.status = static_cast<int>(status);
    result.curlCode = code == CURLE_OK ? 0 : static_cast<int>(code);
    return result;
}
