#include "replyfailure.h"

#include "textutil.h"

#include "listreader.h"
#include "loginrules.h"
#include "proxyfault.h"
#include "urlrules.h"
#include "ytdlpclient.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kProxyAuthentication = 407;
constexpr const char *kPrivateSigns[] = { "private video", "video is private", "this account is private" };
constexpr const char *kSignInSigns[]
    = { "sign in",        "login required",   "log in",         "logged-in",   "--cookies",
        "authentication", "confirm your age", "age-restricted", "members-only" };

// Transport failures yt-dlp names in its text only, as the transfer library's codes the program can tell.
struct TransportSign
{
    const char *sign;
    int code;
};
constexpr TransportSign kTransportSigns[] = { { "name or service not known", 6 },
                                              { "temporary failure in name resolution", 6 },
                                              { "no address associated with hostname", 6 },
                                              { "failed to resolve", 6 },
                                              { "connection refused", 7 },
                                              { "connection reset by peer", 56 },
                                              { "remote end closed connection", 52 },
                                              { "timed out", 28 },
                                              { "certificate verify failed", 60 } };

// Path words of sign-in pages, for a page that sent its reader on to one.
constexpr const char *kSignInPathSigns[]
    = { "login", "log-in", "log_in", "signin", "sign-in", "sign_in", "logon", "/auth/", "/sso/" };
constexpr const char kUnsupported[] = "Unsupported URL: ";

template<size_t N> bool containsAny(const std::string &text, const char *const (&signs)[N])
{
    return std::any_of(std::begin(signs), std::end(signs),
                       [&text](const char *sign) { return text.find(sign) != std::string::npos; });
}

// The sign-in page the page sent its reader on to, "" when none: yt-dlp names the page it ended on when it found
// no media there.
std::string signInPageLanded(const std::string &error, const std::string &url)
{
    size_t start = error.find(kUnsupported);
    if (start == std::string::npos)
        return std::string();
    start += sizeof kUnsupported - 1;
    const size_t end = error.find_first_of(" \r\n", start);
    const std::string landed = error.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const size_t host = landed.find("://");
    const size_t path = host == std::string::npos ? std::string::npos : landed.find('/', host + 3);
    const bool signIn = landed != url && UrlRules::isHttpUrl(landed) && path != std::string::npos
        && containsAny(asciiLower(landed.substr(path)), kSignInPathSigns);
    return signIn ? landed : std::string();
}

} // namespace

ReplyFailure ReplyFailure::of(const ExtractResult &result, const LoginRules &login, const std::string &url,
                              bool throughProxy)
{
    const std::string error = asciiLower(result.error);
    // Before the sign-in signs: the proxy's "407 Proxy Authentication Required" is no site's sign-in.
    const int tunnel = ProxyFault::codeOfText(error, 0, throughProxy);
    if (tunnel != 0)
        return ReplyFailure { tunnel, std::string(), std::string() };
    if (result.http == kProxyAuthentication)
        return ReplyFailure { result.http, std::string(), result.answeredBy };
    // A refusal the proxy was found to have made itself (ProxyCheck).
    if (ProxyFault::isProxyCode(result.http))
        return ReplyFailure { result.http, std::string(), std::string() };
    const std::string landed = signInPageLanded(result.error, url);
    if (result.http == 401 || containsAny(error, kPrivateSigns) || containsAny(error, kSignInSigns)
        || !landed.empty()) {
        const std::string code = containsAny(error, kPrivateSigns) ? "100032" : "10003";
        return ReplyFailure { 200, code, landed.empty() ? login.signInUrl(url) : landed };
    }
    if (result.http >= 400)
        return ReplyFailure { result.http, std::string(), result.answeredBy };
    if (result.transport != 0)
        return ReplyFailure { result.transport, std::string(), std::string() };
    for (const TransportSign &transport : kTransportSigns) {
        if (error.find(transport.sign) != std::string::npos)
            return ReplyFailure { ProxyFault::codeOfText(error, transport.code, throughProxy), std::string(),
                                  std::string() };
    }
    if (result.error == ListReader::kUnreadable)
        return ReplyFailure { 200, kUnreadableListCode, std::string() };
    // yt-dlp read the page and found nothing it can download there.
    if (error.find(asciiLower(kUnsupported)) != std::string::npos)
        return ReplyFailure { 200, kNoMediaCode, std::string() };
    return parseError();
}
