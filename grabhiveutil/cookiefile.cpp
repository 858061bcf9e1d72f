#include "cookiefile.h"

#include "urlrules.h"

namespace {

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isIpAddress(const std::string &host)
{
    return host.find_first_not_of("0123456789.") == std::string::npos || host.find(':') != std::string::npos;
}

} // namespace

CookieFile::CookieFile(const std::string &cookies, const std::string &url)
    : m_file("hive-cookies", netscapeText(cookies, url))
{
}

std::string CookieFile::netscapeText(const std::string &cookies, const std::string &url)
{
    const std::string host = UrlRules::host(url);
    if (host.empty())
        return std::string();
    const bool ip = isIpAddress(host);
    const std::string domain = ip ? host : "." + host;
    std::string lines;
    size_t start = 0;
    while (start < cookies.size()) {
        size_t end = cookies.find(';', start);
        if (end == std::string::npos)
            end = cookies.size();
        const std::string pair = cookies.substr(start, end - start);
        start = end + 1;
        const size_t equals = pair.find('=');
        const std::string name = trimmed(pair.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : trimmed(pair.substr(equals + 1));
        // A tab or line break would let one cookie write further lines of the file.
        if (name.empty() || (name + value).find_first_of("\t\r\n") != std::string::npos)
            continue;
        lines += domain + "\t" + (ip ? "FALSE" : "TRUE") + "\t/\tFALSE\t0\t" + name + "\t" + value + "\n";
    }
    return lines.empty() ? std::string() : "# Netscape HTTP Cookie File\n" + lines;
}
