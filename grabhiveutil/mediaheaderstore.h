#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// What a media server wants besides the URL: the request headers ("Name: value") and cookies ("a=b; c=d") that
// the page parse found for it. The parse side remembers them per media URL; a download of that URL applies them.
struct MediaRequestHeaders
{
    std::vector<std::string> headers;
    std::string cookies;
};

class MediaHeaderStore final
{
public:
    void remember(const std::string &url, MediaRequestHeaders headers);
    MediaRequestHeaders lookup(const std::string &url) const;

private:
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, MediaRequestHeaders> m_byUrl;
    std::deque<std::string> m_order; // oldest first, to keep the store bounded
};
