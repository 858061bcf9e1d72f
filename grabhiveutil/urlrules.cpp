#include "urlrules.h"

#include "textutil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// The first spelling is the one pagingBase writes back; both are recognised and removed.
constexpr const char *kSearchMarkers[] = { "&PellmarkSearch=1", "&PellmarkSearch = 1" };
constexpr const char *kListMarker = "&PellmarkList=1";
// Order matters: pageNumber and pagingBase take entry 0 as the page marker, while stripMarkers
// removes both.
constexpr const char *kNumberedMarkers[] = { "&PellmarkPage=", "&quillnet_quality=" };

constexpr std::array<const char *, 3> kYouTubeDomains = { "youtube.com", "youtu.be", "youtube-nocookie.com" };
// Compared through hostMatches, so subdomains count too. A row here also takes the site's links
// out of the media and picture file tests.
constexpr const char *kSupportedDomains[] = {
    "youtube.com",  "youtu.be",        "4shared.com",  "archive.org",  "soundcloud.com", "jamendo.com", "instagram.com",
    "tiktok.com",   "pornhub.com",     "xvideos.com",  "xhamster.com", "xnxx.com",       "youporn.com", "redtube.com",
    "vimeo.com",    "dailymotion.com", "facebook.com", "twitter.com",  "x.com",          "twitch.tv",   "bilibili.com",
    "bandcamp.com", "mixcloud.com",    "reddit.com",   "vk.com",
};
constexpr const char *kFileExtensions[] = { ".mp4", ".m4a", ".mp3", ".webm" };
constexpr const char *kPictureExtensions[] = { ".jpg", ".jpeg", ".png", ".webp", ".gif" };
// isUrlInSupportedSites accepts these, isMediaFileUrl does not; manifestTitle spells out the same
// two extensions and must be kept in step.
constexpr const char *kManifestExtensions[] = { ".m3u8", ".mpd" };

bool startsWith(const std::string &text, const char *prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool endsWith(const std::string &text, const char *suffix)
{
    const size_t length = std::strlen(suffix);
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

size_t schemeEnd(const std::string &url)
{
    const size_t found = url.find("://");
    return found == std::string::npos ? 0 : found + 3;
}

void eraseAll(std::string &text, const char *marker)
{
    const size_t length = std::strlen(marker);
    // Erasing moves the rest of the text down to `at`, so the search goes on from that same index.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, length);
}

// Takes the marker with the run of digits and minus signs behind it, or the marker alone when no
// number follows: "&PellmarkPage=12&a=1" becomes "&a=1".
void eraseNumbered(std::string &text, const char *marker)
{
    const size_t length = std::strlen(marker);
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        size_t end = at + length;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-'))
            ++end;
        text.erase(at, end - at);
    }
}

bool isYouTube(const std::string &host)
{
    return std::any_of(kYouTubeDomains.begin(), kYouTubeDomains.end(),
                       [&host](const char *domain) { return UrlRules::hostMatches(host, domain); });
}

// Hosts whose playlist and channel addresses look like YouTube's; under the test switch a loopback site's do too,
// so that a local demo site can offer lists.
bool hasYouTubeLists(const std::string &host)
{
    return isYouTube(host) || (UrlRules::isLoopbackHost(host) && UrlRules::loopbackAdmitted());
}

bool isSupportedDomain(const std::string &host)
{
    return std::any_of(std::begin(kSupportedDomains), std::end(kSupportedDomains),
                       [&host](const char *domain) { return UrlRules::hostMatches(host, domain); });
}

} // namespace

bool UrlRules::isHttpUrl(const std::string &url)
{
    const std::string head = asciiLower(url.substr(0, 8));
    if (!startsWith(head, "http://") && !startsWith(head, "https://"))
        return false;
    // The unsigned parameter keeps bytes from 0x80 up above the blank; as signed characters they
    // would be negative and count as controls.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    return !host(url).empty();
}

// "%" is left alone, so escapes already in the link are not encoded twice: "a b%20c" becomes
// "a%20b%20c".
std::string UrlRules::encodeBlanks(const std::string &url)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(url.size());
    for (const unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) {
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 0xf];
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return encoded;
}

std::string UrlRules::host(const std::string &url)
{
    const size_t start = schemeEnd(url);
    if (start == 0)
        return std::string();
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // User information goes first, since "me:pw@" holds a colon that the port cut below would take
    // for its own.
    const size_t at = authority.rfind('@');
    if (at != std::string::npos)
        authority.erase(0, at + 1);
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        authority = authority.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    } else {
        const size_t colon = authority.find(':');
        if (colon != std::string::npos)
            authority.erase(colon);
    }
    authority = asciiLower(authority);
    if (startsWith(authority, "www."))
        authority.erase(0, 4);
    return authority;
}

bool UrlRules::hostMatches(const std::string &host, const std::string &domain)
{
    if (host.size() == domain.size())
        return host == domain;
    // The dot test keeps out a longer name with the same ending: for "notx.com" and "x.com" it
    // looks at index 8 - 5 - 1 = 2, finds "t" and fails, while "m.x.com" has its dot at index 1.
    return host.size() > domain.size() && host[host.size() - domain.size() - 1] == '.'
        && endsWith(host, domain.c_str());
}

bool UrlRules::isLoopbackHost(const std::string &host)
{
    return host == "localhost" || startsWith(host, "127.") || host == "::1";
}

bool UrlRules::loopbackAdmitted()
{
    static const bool admitted = [] {
        const char *value = std::getenv("GRABHIVE_TEST_LOOPBACK");
        return value && std::strcmp(value, "1") == 0;
    }();
    return admitted;
}

std::string UrlRules::stripMarkers(const std::string &url)
{
    std::string text = url;
    for (const char *marker : kSearchMarkers)
        eraseAll(text, marker);
    eraseAll(text, kListMarker);
    for (const char *marker : kNumberedMarkers)
        eraseNumbered(text, marker);
    return text;
}

bool UrlRules::hasSearchMarker(const std::string &url)
{
    return std::any_of(std::begin(kSearchMarkers), std::end(kSearchMarkers),
                       [&url](const char *marker) { return url.find(marker) != std::string::npos; });
}

bool UrlRules::hasListMarker(const std::string &url)
{
    return url.find(kListMarker) != std::string::npos;
}

int UrlRules::pageNumber(const std::string &url)
{
    // The last marker counts, so "&PellmarkPage=2&PellmarkPage=3" is page 3.
    const size_t at = url.rfind(kNumberedMarkers[0]);
    if (at == std::string::npos)
        return 1;
    const int page = std::atoi(url.c_str() + at + std::strlen(kNumberedMarkers[0]));
    // atoi gives 0 for a marker without digits; that and negative numbers become page 1.
    return std::max(1, page);
}

std::string UrlRules::pagingBase(const std::string &url)
{
    std::string text = url;
    // Must be asked before the markers are erased. A single marker then goes back at the end in
    // its first spelling; a list marker keeps its place.
    const bool search = hasSearchMarker(text);
    for (const char *marker : kSearchMarkers)
        eraseAll(text, marker);
    eraseNumbered(text, kNumberedMarkers[0]);
    return search ? text + kSearchMarkers[0] : text;
}

std::string UrlRules::queryValue(const std::string &url, const std::string &name)
{
    const size_t query = url.find('?');
    if (query == std::string::npos)
        return std::string();
    const size_t fragment = url.find('#', query);
    const std::string text
        = url.substr(query + 1, fragment == std::string::npos ? std::string::npos : fragment - query - 1);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string pair = text.substr(start, end - start);
        const size_t equals = pair.find('=');
        // Without "=" `equals` is npos and substr takes the whole pair; "?list" and "?list=" both
        // give "", just like an absent name. The first pair of that name wins.
        if (pair.substr(0, equals) == name)
            return equals == std::string::npos ? std::string() : percentDecode(pair.substr(equals + 1));
        start = end + 1;
    }
    return std::string();
}

std::string UrlRules::manifestTitle(const std::string &url, const std::string &title)
{
    const std::string p = path(url);
    const std::string lower = asciiLower(p);
    const size_t dot = p.rfind('.');
    if (!(endsWith(lower, ".m3u8") || endsWith(lower, ".mpd")) || dot == std::string::npos)
        return std::string();
    const size_t slash = p.rfind('/', dot);
    if (!title.empty() && percentDecode(p.substr(slash + 1, dot - slash - 1)) != title)
        return std::string();
    // Stepping back over slashes skips doubled ones. For "/master.m3u8" nothing but the slash is
    // left, so the host stands in.
    const size_t folderEnd = p.find_last_not_of('/', slash);
    if (folderEnd == std::string::npos)
        return host(url);
    const size_t folderStart = p.rfind('/', folderEnd) + 1;
    return percentDecode(p.substr(folderStart, folderEnd - folderStart + 1));
}

// "a+b%20c%zz" becomes "a b c%zz": a "%" without two hex digits behind it is copied as it is.
std::string UrlRules::percentDecode(const std::string &text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
                   && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string UrlRules::path(const std::string &url)
{
    const size_t start = schemeEnd(url);
    const size_t slash = url.find('/', start);
    const size_t stop = url.find_first_of("?#", start);
    if (slash == std::string::npos || (stop != std::string::npos && stop < slash))
        return "/";
    return url.substr(slash, stop == std::string::npos ? std::string::npos : stop - slash);
}

bool UrlRules::isSearchlistUrl(const std::string &url)
{
    if (hasListMarker(url))
        return true;
    const std::string h = host(url);
    const std::string p = path(url);
    if (hasYouTubeLists(h)) {
        // "watch?v=A&list=B" fails this test, because it names a video as well, and passes
        // isSearchMixedUrl.
        if (startsWith(p, "/playlist") || (!queryValue(url, "list").empty() && queryValue(url, "v").empty()))
            return true;
        return startsWith(p, "/channel/") || startsWith(p, "/@") || startsWith(p, "/c/") || startsWith(p, "/user/");
    }
    if (hostMatches(h, "soundcloud.com"))
        return p.find("/sets/") != std::string::npos;
    // listKind falls back to "playlist" for a single TikTok video, so any other answer means a tag
    // or an account page.
    if (hostMatches(h, "tiktok.com"))
        return listKind(url) != "playlist";
    return false;
}

bool UrlRules::isSearchMixedUrl(const std::string &url)
{
    return url.find("PellmarkList=1") == std::string::npos && !queryValue(url, "v").empty()
        && !queryValue(url, "list").empty();
}

bool UrlRules::isUrlInSupportedSites(const std::string &url)
{
    if (!isHttpUrl(url))
        return false;
    const std::string h = host(url);
    // Decided before the file tests, so a loopback ".mp4" link is refused too while the switch is
    // off.
    if (isLoopbackHost(h))
        return loopbackAdmitted();
    if (isSupportedDomain(h))
        return true;
    const std::string p = asciiLower(path(url));
    return isMediaFileUrl(url)
        || std::any_of(std::begin(kManifestExtensions), std::end(kManifestExtensions),
                       [&p](const char *extension) { return endsWith(p, extension); });
}

bool UrlRules::isSiteLink(const std::string &url)
{
    return isSupportedDomain(host(url));
}

// Query and fragment play no part, nor does letter case: "/a.MP4?x=1" counts.
bool UrlRules::isMediaFileUrl(const std::string &url)
{
    if (!isHttpUrl(url) || isSupportedDomain(host(url)))
        return false;
    const std::string p = asciiLower(path(url));
    return std::any_of(std::begin(kFileExtensions), std::end(kFileExtensions),
                       [&p](const char *extension) { return endsWith(p, extension); });
}

bool UrlRules::isPictureFileUrl(const std::string &url)
{
    if (!isHttpUrl(url) || isSupportedDomain(host(url)))
        return false;
    const std::string p = asciiLower(path(url));
    return std::any_of(std::begin(kPictureExtensions), std::end(kPictureExtensions),
                       [&p](const char *extension) { return endsWith(p, extension); });
}

std::string UrlRules::listKind(const std::string &url)
{
    const std::string h = host(url);
    const std::string p = path(url);
    if (hostMatches(h, "tiktok.com")) {
        if (startsWith(p, "/tag/"))
            return "tiktok_tag";
        // "/@name" is an account, while "/@name/video/1" is a single post and falls through to
        // "playlist".
        if (startsWith(p, "/@") && p.find("/video/") == std::string::npos && p.find("/photo/") == std::string::npos)
            return "tiktok_account";
    }
    if (hasYouTubeLists(h)
        && (startsWith(p, "/channel/") || startsWith(p, "/@") || startsWith(p, "/c/") || startsWith(p, "/user/")))
        return "channel";
    return "playlist";
}
