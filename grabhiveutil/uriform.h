#pragma once

#include <string>

// The form of an address that goes on the wire. Links from yt-dlp and from pages arrive as people write them
// (blanks, letters of any script in the path, the query and the host); libcurl takes only valid URIs.
class UriForm final
{
public:
    // Every byte a URI may not hold (blanks, controls, non-ASCII, `"<>\^`{|}`, and a "%" that starts no escape)
    // percent-encoded outside the host; escapes already there kept as they are; an internationalised host in its
    // ASCII (punycode) form. A text libcurl cannot read as a URL comes back only percent-encoded.
    static std::string normalized(const std::string &url);

private:
    static std::string encodedOutsideHost(const std::string &url);
    static std::string asciiHost(const std::string &url);
};
