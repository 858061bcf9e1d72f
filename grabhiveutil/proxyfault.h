#pragma once

#include <string>

// Failures that are the proxy's, not the site's or the network's. With a proxy set it is the first hop: a
// connection that never reached it, or a tunnel it would not open, says nothing about the site. They are told as
// kBase + the transport code (1005 its name is unknown, 1007 it refused, 1028 it did not answer) or + its answer to
// the tunnel request (1407 wrong or missing password, 1403, 1502, 1503), so the program can name the proxy; the
// code within keeps its meaning for the retries and the waits.
class ProxyFault final
{
public:
    static constexpr int kBase = 1000;

    static bool isProxyCode(int code) { return code > kBase && code < kBase + 1000; }
    // The transport code or the proxy's answer within a proxy code; any other code as it is.
    static int inner(int code) { return isProxyCode(code) ? code - kBase : code; }
    // The code of a failed transfer on the curl easy handle `easy` (`code`: its transport code or HTTP status) as a
    // proxy code when the proxy caused it.
    static int codeOf(void *easy, int code, bool throughProxy);
    // The same for a failure yt-dlp named in its text (`lowerError`, lower case) as `code`.
    static int codeOfText(const std::string &lowerError, int code, bool throughProxy);
};
