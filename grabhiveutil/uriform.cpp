/*
 * Turns an address into a form libcurl accepts, in two passes. The first percent-encodes what may
 * not stand after the host and copies scheme and host untouched; the second runs when that copied
 * part holds a non-ASCII byte, and has libcurl rewrite the host. A failed second pass falls back
 * on the first one's result.
 */
#include "uriform.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>

namespace {

bool isHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// RFC 3986's unreserved and reserved characters: they stand as they are.
bool mayStand(unsigned char c)
{
    return std::isalnum(c) || std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

bool isEscapeAt(const std::string &text, size_t at)
{
    // A "%" in the last two places has no room for two digits, so "a%4" becomes "a%254".
    return at + 2 < text.size() && isHex(text[at + 1]) && isHex(text[at + 2]);
}

void appendEncoded(std::string &out, unsigned char c)
{
    static const char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[c >> 4];
    out += digits[c & 0xf];
}

// Where the host and port end: the first "/", "?" or "#" after "scheme://"; 0 without a scheme.
size_t authorityEnd(const std::string &url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return 0;
    // Searching starts past the three characters of "://", or its own slashes would end the
    // authority.
    const size_t end = url.find_first_of("/?#", scheme + 3);
    return end == std::string::npos ? url.size() : end;
}

} // namespace

std::string UriForm::normalized(const std::string &url)
{
    const std::string encoded = encodedOutsideHost(url);
    const size_t hostEnd = authorityEnd(encoded);
    const bool asciiOnly = std::all_of(encoded.cbegin(), encoded.cbegin() + static_cast<std::ptrdiff_t>(hostEnd),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Without a scheme hostEnd is 0, the range is empty and the text comes back here.
    if (asciiOnly)
        return encoded;
    const std::string ascii = asciiHost(encoded);
    return ascii.empty() ? encoded : ascii;
}

std::string UriForm::encodedOutsideHost(const std::string &url)
{
    const size_t hostEnd = authorityEnd(url);
    std::string out = url.substr(0, hostEnd);
    out.reserve(url.size() + url.size() / 2);
    for (size_t i = hostEnd; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (mayStand(c) || (c == '%' && isEscapeAt(url, i)))
            out += static_cast<char>(c);
        else
            appendEncoded(out, c);
    }
    return out;
}

// Empty when libcurl cannot parse the address or has no IDN support; the host is then left to libcurl.
std::string UriForm::asciiHost(const std::string &url)
{
    CURLU *handle = curl_url();
    if (!handle)
        return std::string();
    std::string result;
    char *text = nullptr;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS) == CURLUE_OK
        && curl_url_get(handle, CURLUPART_URL, &text, CURLU_PUNYCODE) == CURLUE_OK && text) {
        result = text;
    }
    // libcurl allocated the text, so curl_free must release it, after the copy into result; on
    // failure it gets null, which it accepts.
    curl_free(text);
    curl_url_cleanup(handle);
    return result;
}
