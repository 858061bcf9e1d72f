/*
 * Stateless string helpers: two scan the bytes directly, the URL one leaves the parsing to
 * libcurl.
 */
#include "textutil.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

std::string asciiLower(std::string text)
{
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which is undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trimmedLine(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string urlHost(const std::string &url)
{
    std::string host;
    CURLU *parsed = curl_url();
    char *part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK
        && curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        // curl_url_get allocates the part, so it is copied before being freed.
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    return host;
}
