#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// How a download is to be fetched besides the URL: the request headers ("Name: value") and the cookies with their
// scope (Netscape cookie-file text, see CookieLines) that the page parse found for it, and whether redirects may
// only lead to https (the maker's services). The parse side remembers them per media URL; a download of that URL
// applies them.
struct MediaRequestHeaders
{
    std::vector<std::string> headers;
    std::string cookies;
    bool httpsRedirectsOnly = false;
};

class MediaHeaderStore final
{
public:
    void remember(const std::string &url, MediaRequestHeaders headers);
    // What a caller handed with one download: its cookies are added to the remembered ones, and a stricter
    // redirect rule stays.
    void add(const std::string &url, const MediaRequestHeaders &given);
    MediaRequestHeaders lookup(const std::string &url) const;

private:
    // A parse hands the browser's whole cookie jar to each of its formats: the formats share one copy.
    struct Kept
    {
        std::vector<std::string> headers;
        std::shared_ptr<const std::string> cookies;
        bool httpsRedirectsOnly = false;
    };

    Kept &entry(const std::string &url); // under m_mutex
    std::shared_ptr<const std::string> shared(std::string cookies); // under m_mutex

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Kept> m_byUrl;
    std::deque<std::string> m_order; // oldest first, to keep the store bounded
    std::shared_ptr<const std::string> m_lastCookies;
};
