/*
 * Asks a link for its final status and headers through a Connection whose owner turns the body
 * away. ask puts its own method, time bound and cancel callback on the connection's handle, runs
 * it on the calling thread, and builds the Answer from the connection's response and curl's own
 * info.
 */
#include "linkhead.h"

#include "canceltoken.h"
#include "connection.h"
#include "cookielines.h"

namespace {

constexpr long kHeadTimeoutSeconds = 20;

// Takes the final answer's head and stops there.
class HeadOnly final : public Connection::Owner
{
public:
    bool onHeaders(Connection &) override { return false; }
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
    // Curl gives null for a header that was not sent; the copy lets the text outlive the handle.
    return text ? text : std::string();
}

} // namespace

LinkHead::Answer LinkHead::ask(Method method, const std::string &url, const std::string &cookies,
                               const ProxySetting &proxy, const CancelToken &token)
{
    ConnectionRequest request;
    request.url = url;
    request.extra.cookies = CookieLines::scoped(cookies, url);
    request.proxy = proxy;
    HeadOnly owner;
    Connection connection(owner, request);
    CURL *handle = connection.handle();
    curl_easy_setopt(handle, CURLOPT_NOBODY, method == Method::Head ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kHeadTimeoutSeconds);
    // The cancel callback is called only with progress switched on.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &stopWhenCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &token);
    const CURLcode code = curl_easy_perform(handle);
    Answer answer;
    answer.cancelled = token.isCancelled();
    // Status 0 marks a missing answer. If curl reports no error even so, CURLE_GOT_NOTHING is
    // handed on in its place, so that the case is not taken for a success.
    answer.status = connection.response().status;
    // The head stops the transfer on purpose: only a failure before it counts.
    if (!answer.reached())
        answer.transport = connection.failureCode(code == CURLE_OK ? CURLE_GOT_NOTHING : static_cast<int>(code));
    if (answer.transport == CURLE_OPERATION_TIMEDOUT)
        token.markTimedOut();
    answer.finalUrl = infoText(handle, CURLINFO_EFFECTIVE_URL);
    answer.contentType = infoText(handle, CURLINFO_CONTENT_TYPE);
    answer.lastModified = connection.response().lastModified;
    return answer;
}
