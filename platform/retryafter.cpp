/*
 * Reads the header's text as seconds when it starts with a digit and as an HTTP date otherwise,
 * then caps the result.
 */
#include "retryafter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>

std::chrono::seconds RetryAfter::delay(const std::string &retryAfter, long long now)
{
    const size_t start = retryAfter.find_first_not_of(" \t");
    if (start == std::string::npos)
        return std::chrono::seconds(-1);
    long long seconds = -1;
    if (std::isdigit(static_cast<unsigned char>(retryAfter[start]))) {
        char *end = nullptr;
        seconds = std::strtoll(retryAfter.c_str() + start, &end, 10);
        // "120 " passes, "1.5" does not. A number too large saturates in strtoll and is capped
        // below.
        if (end && *end != '\0' && !std::isspace(static_cast<unsigned char>(*end)))
            return std::chrono::seconds(-1);
    } else {
        // The HTTP date form: "Wed, 21 Oct 2015 07:28:00 GMT".
        std::tm date {};
        const char *end = strptime(retryAfter.c_str() + start, "%a, %d %b %Y %H:%M:%S GMT", &date);
        if (!end)
            return std::chrono::seconds(-1);
        // A date already past gives 0, because -1 means unreadable.
        seconds = std::max<long long>(0, static_cast<long long>(timegm(&date)) - now);
    }
    return std::chrono::seconds(std::min<long long>(seconds, kLongest.count()));
}
