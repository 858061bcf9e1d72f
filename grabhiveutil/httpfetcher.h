#pragma once

#include "canceltoken.h"
#include "networksettings.h"

#include <chrono>
#include <functional>
#include <string>

// A small GET for the public search APIs and the yt-dlp release feed (http and https only), through the
// program's proxy.
class HttpFetcher final
{
public:
    struct Result
    {
        int status = 0; // HTTP status; 0 when there was no answer
        int curlCode = 0; // transport failure (28 time-out), 0 when the transfer worked
        std::string body;
        std::string contentType; // the final answer's, as sent
        bool refused = false; // the body was not read: `wanted` turned its type down
    };

    // Tells from the answer's content type whether its body is worth reading.
    using TypeFilter = std::function<bool(const std::string &contentType)>;

    // `cookies`: scoped cookie text (CookieLines); each hop of a redirect carries only its own host's.
    static Result get(const std::string &url, const ProxySetting &proxy, const CancelToken &token,
                      std::chrono::seconds bound, const TypeFilter &wanted = TypeFilter(),
                      const std::string &cookies = std::string());
};
