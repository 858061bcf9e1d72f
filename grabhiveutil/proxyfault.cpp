#include "proxyfault.h"

#include <curl/curl.h>

#include <regex>
#include <strings.h>

namespace {

bool isFirstHopFailure(int code)
{
    return code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_COULDNT_CONNECT;
}

// A time-out counts as the proxy's only when nothing came from it: no connection, or no answer to the tunnel
// request of an https link.
bool proxyGaveNothing(CURL *easy)
{
    curl_off_t connected = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected == 0)
        return true;
    long headerBytes = 0;
    curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headerBytes);
    const char *scheme = nullptr;
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    return headerBytes == 0 && scheme && strcasecmp(scheme, "https") == 0;
}

} // namespace

int ProxyFault::codeOf(void *easy, int code, bool throughProxy)
{
    if (!throughProxy || code == 0)
        return code;
    long tunnel = 0;
    curl_easy_getinfo(easy, CURLINFO_HTTP_CONNECTCODE, &tunnel);
    if (tunnel >= 300)
        return kBase + static_cast<int>(tunnel);
    if (isFirstHopFailure(code) || (code == CURLE_OPERATION_TIMEDOUT && tunnel == 0 && proxyGaveNothing(easy)))
        return kBase + code;
    return code;
}

int ProxyFault::codeOfText(const std::string &lowerError, int code, bool throughProxy)
{
    if (!throughProxy)
        return code;
    static const std::regex tunnel("tunnel connection failed: ([1-5][0-9][0-9])");
    std::smatch match;
    if (std::regex_search(lowerError, match, tunnel))
        return kBase + std::stoi(match[1].str());
    // yt-dlp leaves the site's name to the proxy, so a name it could not resolve is the proxy's.
    if (code == CURLE_COULDNT_RESOLVE_HOST)
        return kBase + CURLE_COULDNT_RESOLVE_PROXY;
    return code == CURLE_COULDNT_CONNECT ? kBase + code : code;
}
