#pragma once

#include <string>

// Rules on link texts, by string tests only (the program calls the classifiers on its GUI thread): which links
// the engine hands to yt-dlp at all, list and site tests, the host, and the markers the program appends.
class UrlRules final
{
public:
    // "http://" or "https://", a host, and no blank or control character: nothing else reaches a child process.
    static bool isHttpUrl(const std::string &url);
    // Blanks and control characters percent-encoded: keyword search links come with the keyword as typed.
    static std::string encodeBlanks(const std::string &url);
    // Lower-case host without user, port or a leading "www.".
    static std::string host(const std::string &url);
    // host equals `domain` or ends with "." + domain.
    static bool hostMatches(const std::string &host, const std::string &domain);
    static bool isLoopbackHost(const std::string &host);
    // The test switch: GRABHIVE_TEST_LOOPBACK=1 lets the site rules admit loopback hosts.
    static bool loopbackAdmitted();

    // Removes every "&PellmarkSearch=1" (both spellings), "&PellmarkList=1", "&PellmarkPage=n" and
    // "&quillnet_quality=n".
    static std::string stripMarkers(const std::string &url);
    static bool hasSearchMarker(const std::string &url);
    static bool hasListMarker(const std::string &url);
    // The private page marker's number; 1 when there is none.
    static int pageNumber(const std::string &url);
    // The link without page markers and with at most one search marker, for the next page to append to.
    static std::string pagingBase(const std::string &url);

    // Value of a query parameter; "" when absent.
    static std::string queryValue(const std::string &url, const std::string &name);
    static std::string percentDecode(const std::string &text);
    // For an HLS or DASH manifest link whose title is empty or only the manifest's own name ("master",
    // "manifest"): the name of the folder above the manifest, else the host. "" for any other link or title.
    static std::string manifestTitle(const std::string &url, const std::string &title);

    static bool isSearchlistUrl(const std::string &url);
    static bool isSearchMixedUrl(const std::string &url);
    static bool isUrlInSupportedSites(const std::string &url);
    // A link whose path names a sound or video file (".mp3", ".mp4", ".m4a", ".webm") outside the sites yt-dlp
    // reads with extractors of their own.
    static bool isMediaFileUrl(const std::string &url);
    // A link whose path names a picture file (.jpg, .jpeg, .png, .webp, .gif), outside the supported sites.
    static bool isPictureFileUrl(const std::string &url);
    // A link on one of the sites yt-dlp reads with extractors of their own.
    static bool isSiteLink(const std::string &url);
    // "playlist", "channel", "tiktok_tag" or "tiktok_account" for a list link; "playlist" otherwise.
    static std::string listKind(const std::string &url);
    // The path of a link, without query and fragment.
    static std::string path(const std::string &url);
};
