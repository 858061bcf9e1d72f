#include "replyfailure.h"

#include "textutil.h"

#include "loginrules.h"
#include "ytdlpclient.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char *kPrivateSigns[] = { "private video", "video is private", "this account is private" };
constexpr const char *kSignInSigns[]
    = { "sign in",        "login required",   "log in",         "logged-in",   "--cookies",
        "authentication", "confirm your age", "age-restricted", "members-only" };

template<size_t N> bool containsAny(const std::string &text, const char *const (&signs)[N])
{
    return std::any_of(std::begin(signs), std::end(signs),
                       [&text](const char *sign) { return text.find(sign) != std::string::npos; });
}

} // namespace

ReplyFailure ReplyFailure::of(const ExtractResult &result, const LoginRules &login, const std::string &url)
{
    const std::string error = asciiLower(result.error);
    if (result.http == 401 || containsAny(error, kPrivateSigns) || containsAny(error, kSignInSigns)) {
        const std::string code = containsAny(error, kPrivateSigns) ? "100032" : "10003";
        return ReplyFailure { 200, code, login.signInUrl(url) };
    }
    if (result.http >= 400)
        return ReplyFailure { result.http, std::string(), std::string() };
    return parseError();
}
