#include "mediasource.h"

#include "textutil.h"

#include "mediatools.h"

#include <curl/curl.h>

#include <cctype>

namespace {

const char kUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/120.0 Safari/537.36";
// A remote read that moves nothing for this long fails instead of hanging the run.
const char kReadTimeoutMicroseconds[] = "30000000";

std::string percentEncoded(const std::string &text)
{
    char *encoded = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result = encoded ? encoded : "";
    curl_free(encoded);
    return result;
}

// ffmpeg's own http client speaks to http proxies only; a SOCKS proxy cannot be handed to it.
std::string httpProxyUrl(const ProxySetting &proxy)
{
    if (!proxy.isSet())
        return std::string();
    std::string address = proxy.proxy;
    const size_t scheme = address.find("://");
    if (scheme != std::string::npos) {
        if (asciiLower(address.substr(0, scheme)) != "http")
            return std::string();
        address = address.substr(scheme + 3);
    }
    std::string credentials;
    if (proxy.hasCredentials()) {
        const size_t colon = proxy.credentials.find(':');
        credentials = percentEncoded(proxy.credentials.substr(0, colon));
        if (colon != std::string::npos)
            credentials += ":" + percentEncoded(proxy.credentials.substr(colon + 1));
        credentials += "@";
    }
    return "http://" + credentials + address;
}

// ffmpeg's cookie option takes Set-Cookie lines and sends each only to its domain, like a browser would.
std::string cookieLines(const std::string &cookies, const std::string &host)
{
    std::string lines;
    size_t start = 0;
    while (start < cookies.size()) {
        size_t end = cookies.find(';', start);
        if (end == std::string::npos)
            end = cookies.size();
        std::string pair = cookies.substr(start, end - start);
        const size_t first = pair.find_first_not_of(' ');
        pair = first == std::string::npos ? std::string() : pair.substr(first);
        if (pair.find('=') != std::string::npos && pair.find('=') > 0)
            lines += pair + "; path=/; domain=" + host + "\n";
        start = end + 1;
    }
    return lines;
}

} // namespace

MediaSource MediaSource::local(const std::string &path)
{
    MediaSource source;
    source.m_location = MediaTools::fileUrl(path);
    source.m_options = { "-protocol_whitelist", "file" };
    return source;
}

MediaSource MediaSource::localPlaylist(const std::string &path)
{
    MediaSource source;
    source.m_location = MediaTools::fileUrl(path);
    // The key files have no media extension; everything the playlist names was written by the engine.
    source.m_options = { "-protocol_whitelist", "file,crypto", "-allowed_extensions", "ALL" };
    source.m_playlist = true;
    return source;
}

MediaSource MediaSource::remote(const std::string &url, const MediaRequestHeaders &extra, const ProxySetting &proxy)
{
    MediaSource source;
    source.m_location = url;
    source.m_remote = true;
    source.m_options = { "-protocol_whitelist", "http,https,tcp,tls,crypto", "-rw_timeout", kReadTimeoutMicroseconds };
    std::string headers;
    bool hasAgent = false;
    for (const std::string &header : extra.headers) {
        if (asciiLower(header.substr(0, 11)) == "user-agent:")
            hasAgent = true;
        headers += header + "\r\n";
    }
    if (!hasAgent)
        source.m_options.insert(source.m_options.end(), { "-user_agent", kUserAgent });
    if (!headers.empty())
        source.m_options.insert(source.m_options.end(), { "-headers", headers });
    const std::string cookies = cookieLines(extra.cookies, urlHost(url));
    if (!cookies.empty())
        source.m_options.insert(source.m_options.end(), { "-cookies", cookies });
    const std::string proxyUrl = httpProxyUrl(proxy);
    if (!proxyUrl.empty())
        source.m_options.insert(source.m_options.end(), { "-http_proxy", proxyUrl });
    return source;
}

std::vector<std::string> MediaSource::inputArguments() const
{
    std::vector<std::string> arguments = m_options;
    arguments.push_back("-i");
    arguments.push_back(m_location);
    return arguments;
}
