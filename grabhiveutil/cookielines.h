#pragma once

#include <string>
#include <vector>

// Cookies with their scope, as Netscape cookie-file text ("domain, subdomains, path, secure, expiry, name,
// value" per line), the one form in which the engine keeps and hands on cookies: yt-dlp reads it as a file and
// libcurl's cookie engine takes its lines, so each request and redirect carries only the cookies of its host.
class CookieLines final
{
public:
    static constexpr const char *kHeader = "# Netscape HTTP Cookie File\n";

    // The cookies a caller handed for a page, scoped. Netscape text keeps each cookie's own domain; a plain
    // "a=b; c=d" text belongs to the page's site (its host without "www." and the subdomains, or the exact
    // address), secure when the page is https. Broken lines are dropped. "" when nothing remains.
    static std::string scoped(const std::string &cookies, const std::string &pageUrl);
    // The cookie lines of a scoped text, one per cookie.
    static std::vector<std::string> lines(const std::string &scopedText);
    // `first` followed by the lines of `second` (either may be "").
    static std::string joined(const std::string &first, const std::string &second);

private:
    static bool isNetscapeText(const std::string &cookies);
    static std::string fromNetscape(const std::string &cookies);
    static std::string fromPairs(const std::string &cookies, const std::string &pageUrl);
    static bool isCookieLine(const std::string &line);
};
