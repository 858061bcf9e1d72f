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
int ProxyCheck::check(int status, const std::string &url, const ProxySetting &proxy, const CancelToken &token)
{
    ProxyCheck noSite(proxy);
    noSite.run(token);
    if (!noSite.isRefused())
        return status;
    ProxyCheck site(proxy, url);
    site.run(token);
    return noSite.codeOf(status, site);
}

ProxyCheck::ProxyCheck(const ProxySetting &proxy)
    : ProxyCheck(proxy, kNoSite)
{
}

ProxyCheck::ProxyCheck(const ProxySetting &proxy, const std::string &url)
    : m_connection(*this, request(proxy, url))
{
    curl_easy_setopt(m_connection.handle(), CURLOPT_TIMEOUT, kCheckTimeoutSeconds);
}

void ProxyCheck::run(const CancelToken &token)
{
    CURL *handle = m_connection.handle();
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &stopWhenCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &token);
    curl_easy_perform(handle);
}

bool ProxyCheck::isSameAnswer(const ProxyCheck &other) const
{
    return m_answer == other.m_answer && m_server == other.m_server;
}

bool ProxyCheck::isRefused() const
{
    return isRefusal(m_answer);
}

// Asked again, the site either gives the proxy's answer (status and responder alike) or one of its own; when it
// cannot be asked, the proxy that refuses other sites is the likelier cause.
int ProxyCheck::codeOf(int status, const ProxyCheck &site) const
{
    return site.m_answer == 0 || site.isSameAnswer(*this) ? verdict(status, m_answer) : status;
}

ConnectionRequest ProxyCheck::request(const ProxySetting &proxy, const std::string &url)
{
    ConnectionRequest request;
    request.url = url;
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
    curl_header *server = nullptr;
    if (curl_easy_header(connection.handle(), "Server", 0, CURLH_HEADER, -1, &server) == CURLHE_OK)
        m_server = server->value;
    return false; // the head is all there is to know
}
