#include "proxycheck.h"

#include "linkhead.h"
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

} // namespace

bool ProxyCheck::isNeeded(int status, const std::string &url, const ProxySetting &proxy)
{
    return (status == 401 || status == 403) && proxy.isSet() && isHttpProxy(proxy.proxy) && isPlainHttp(url);
}

int ProxyCheck::check(int status, const ProxySetting &proxy, const CancelToken &token)
{
    const LinkHead::Answer answer = LinkHead::ask(LinkHead::Method::Get, kNoSite, std::string(), proxy, token);
    return verdict(status, answer.status);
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
