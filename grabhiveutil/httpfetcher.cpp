/*
 * Runs one blocking GET through libcurl and gathers the answer into a Result. While
 * curl_easy_perform runs, curl hands body pieces to collect and asks abortWhenCancelled whether to
 * go on. The first piece passes through headWanted, which can end the transfer before anything is
 * stored. Afterwards get reads what it needs from the handle, frees it, and only then may ask
 * ProxyCheck about the status.
 */
#include "httpfetcher.h"

#include "connection.h"
#include "cookielines.h"
#include "delaynote.h"
#include "proxycheck.h"
#include "proxyfault.h"
#include "stallbound.h"
#include "uriform.h"

#include <curl/curl.h>

namespace {

// Carries everything collect needs through curl's single context pointer. It borrows the handle,
// result and filter, so all of them must outlive the transfer.
struct Reading
{
    CURL *curl = nullptr;
    HttpFetcher::Result *result = nullptr;
    const HttpFetcher::TypeFilter *wanted = nullptr;
    size_t limit = HttpFetcher::kBodyLimit;
    bool typeChecked = false;
};

// The first bytes of an answer: whether its type, its told length and its start are worth the rest.
bool headWanted(Reading *reading, std::string_view head)
{
    const char *type = nullptr;
    curl_easy_getinfo(reading->curl, CURLINFO_CONTENT_TYPE, &type);
    reading->result->contentType = type ? type : "";
    // An empty filter accepts every type.
    if (*reading->wanted && !(*reading->wanted)(reading->result->contentType, head)) {
        reading->result->refused = true;
        return false;
    }
    // Stays at -1 or below 1 when no length was told; such a body is let in here and bounded by
    // collect as it arrives.
    curl_off_t length = -1;
    curl_easy_getinfo(reading->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    reading->result->tooLarge = length > 0 && static_cast<size_t>(length) > reading->limit;
    return !reading->result->tooLarge;
}

size_t collect(char *data, size_t size, size_t count, void *context)
{
    // Returning fewer bytes than offered makes curl stop with a write error, so `refused` and
    // `tooLarge` are what tell a deliberate stop from a broken transfer.
    auto *reading = static_cast<Reading *>(context);
    std::string &body = reading->result->body;
    if (!reading->typeChecked) {
        reading->typeChecked = true;
        if (!headWanted(reading, std::string_view(data, size * count)))
            return 0;
    }
    // A piece that would cross the limit is dropped whole: with a limit of 100 and 90 bytes held,
    // a piece of 20 leaves the body at 90.
    if (body.size() + size * count > reading->limit) {
        reading->result->tooLarge = true;
        return 0;
    }
    body.append(data, size * count);
    return size * count;
}

int abortWhenCancelled(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return makes curl abort the transfer.
    return static_cast<const CancelToken *>(context)->isCancelled() ? 1 : 0;
}

} // namespace

HttpFetcher::Result HttpFetcher::get(const std::string &url, const ProxySetting &proxy, const CancelToken &token,
                                     std::chrono::seconds bound, const TypeFilter &wanted, const std::string &cookies,
                                     size_t bodyLimit)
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
    // Keeps curl from using signals for time-outs, which matters in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(bound.count()));
    // A server that stops answering is given up at the stall bound, as a transfer is, not at the whole bound.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, StallBound::leastBytesPerSecond());
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(StallBound::window().count()));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Some APIs (GitHub's among them) refuse requests that name no client.
    curl_easy_setopt(curl, CURLOPT_USERAGENT, Connection::userAgent());
    if (!cookies.empty()) {
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
        for (const std::string &line : CookieLines::lines(cookies))
            curl_easy_setopt(curl, CURLOPT_COOKIELIST, line.c_str());
    }
    Reading reading { curl, &result, &wanted, bodyLimit, false };
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reading);
    // Curl calls the progress function only when this is switched off, so cancelling depends on
    // it.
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
    const char *answeredBy = nullptr;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &answeredBy);
    // Copied now, because the text belongs to the handle and is needed after the cleanup.
    const std::string answered = answeredBy ? answeredBy : address;
    // An answer without a body never reaches collect, so its type is picked up here.
    if (!reading.typeChecked) {
        const char *type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        result.contentType = type ? type : "";
    }
    // A busy site's delay counts for whoever asks it next, as a transfer's does.
    curl_header *retryAfter = nullptr;
    // The -1 selects the last request of a redirect chain. The header also belongs to the handle,
    // so it is read before the cleanup.
    if (curl_easy_header(curl, "Retry-After", 0, CURLH_HEADER, -1, &retryAfter) == CURLHE_OK)
        DelayNote::heard(retryAfter->value);
    result.curlCode = ProxyFault::codeOf(curl, code == CURLE_OK ? 0 : static_cast<int>(code), proxy.isSet());
    if (result.curlCode == CURLE_OPERATION_TIMEDOUT)
        token.markTimedOut();
    curl_easy_cleanup(curl);
    result.status = static_cast<int>(status);
    // Whoever asks (a site's search API, a feed, the release feed), a refusal through the proxy may be the proxy's.
    if (result.curlCode == 0 && ProxyCheck::isNeeded(result.status, answered, proxy)) {
        // A different number from the check goes into curlCode while status keeps what was
        // received: if a 403 comes back as 1403, the result holds both.
        const int named = ProxyCheck::check(result.status, answered, proxy, token);
        if (named != result.status)
            result.curlCode = named;
    }
    return result;
}
