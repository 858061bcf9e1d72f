#pragma once

#include "canceltoken.h"
#include "networksettings.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// A small GET for the public search APIs and the yt-dlp release feed (http and https only), through the
// program's proxy.
class HttpFetcher final
{
public:
    struct Result
    {
        int status = 0; // HTTP status; 0 when there was no answer
        // Transport failure (28 time-out) or the proxy's (ProxyFault: 1007, 1403 ...), 0 when the transfer worked.
        int curlCode = 0;
        std::string body;
        std::string contentType; // the final answer's, as sent
        bool refused = false; // the body was not read: `wanted` turned its type down
        bool tooLarge = false; // the body was left unread past `bodyLimit`, or its told length was above it
    };

    static constexpr size_t kBodyLimit = 16 * 1024 * 1024;

    // Tells from the answer's content type and the first bytes of its body whether the rest is worth reading.
    using TypeFilter = std::function<bool(const std::string &contentType, std::string_view head)>;

    // `cookies`: scoped cookie text (CookieLines); each hop of a redirect carries only its own host's. A body
    // larger than `bodyLimit` is not read on: the transfer ends at the limit, or at once on a length above it.
    static Result get(const std::string &url, const ProxySetting &proxy, const CancelToken &token,
                      std::chrono::seconds bound, const TypeFilter &wanted = TypeFilter(),
                      const std::string &cookies = std::string(), size_t bodyLimit = kBodyLimit);
};
