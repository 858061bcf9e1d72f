#include "proxycheck.h"

#include "canceltoken.h"
#include "proxyfault.h"
#include "textutil.h"

namespace {

const char kNoSite[] = "http://proxy-check.invalid/";
// The proxy has just answered: a check that takes longer tells nothing.
constexpr long kCheckTimeoutSeconds = 10;

bool isRefusal(long status)
{
    return status == 401 || status == 403 || status == 407;
}

bool isPlainHttp(const std::string &url)
{
    return asciiLower(url.substr(0, 7)) == "http://";
}

// A SOCKS proxy never answers in http: every status came from the site.
bool isHttpProxy(const std::string &proxy)
{
    const size_t scheme = proxy.find("://");
    return scheme == std::string::npos || asciiLower(proxy.substr(0, scheme)) == "http";
}

int stopWhenCancelled(void *token, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const CancelToken *>(token)->isCancelled() ? 1 : 0;
}

} // namespace

bool ProxyCheck::isNeeded(int status, const std::string &url, const ProxySetting &proxy)
{
    return (status == 401 || status == 403) && proxy.isSet() && isHttpProxy(proxy.proxy) && isPlainHttp(url);
}

// The check asks the proxy, not the site: its time-out is not marked on the job's token, which would tell that the
// site does not answer.
int ProxyCheck::check(int status, const ProxySetting &proxy, const CancelToken &token)
{
    ProxyCheck probe(proxy);
    CURL *handle = probe.handle();
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &stopWhenCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &token);
    curl_easy_perform(handle);
    return probe.codeOf(status);
}

ProxyCheck::ProxyCheck(const ProxySetting &proxy)
    : m_connection(*this, request(proxy))
{
    curl_easy_setopt(m_connection.handle(), CURLOPT_TIMEOUT, kCheckTimeoutSeconds);
}

int ProxyCheck::codeOf(int status) const
{
    return verdict(status, m_answer);
}

ConnectionRequest ProxyCheck::request(const ProxySetting &proxy)
{
    ConnectionRequest request;
    request.url = kNoSite;
    request.proxy = proxy;
    return request;
}

int ProxyCheck::verdict(int status, long answer)
{
    return isRefusal(answer) ? ProxyFault::kBase + status : status;
}

bool ProxyCheck::onHeaders(Connection &connection)
{
    m_answer = connection.response().status;
    return false; // the status is all there is to know
}
