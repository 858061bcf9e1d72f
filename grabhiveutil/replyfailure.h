#pragma once

#include <string>

struct ExtractResult;
class LoginRules;

// How a failed extraction is told to the program: a site status without JSON (404, 403, 5xx), a transport
// code without JSON (6 host not found, 7 refused, 28 timed out, 52 and 56 the server closed the connection, 60
// certificate not trusted), 429 with the page to open, or HTTP 200 with a result code ("10003" sign-in, "100032"
// private, "3008" parse failure, "3010" a page without media).
struct ReplyFailure
{
    static constexpr const char *kNoMediaCode = "3010";
    static constexpr const char *kUnreadableListCode = "3012";

    int http = 200;
    std::string code; // for http 200
    // For sign-in codes the sign-in page: the one the request was sent on to, else the rules' page of the site.
    // For a site status, the address that gave it.
    std::string redirect;

    bool hasJson() const { return http == 200; }

    // `throughProxy`: the request went through the program's proxy, whose own failures are told as its (ProxyFault).
    static ReplyFailure of(const ExtractResult &result, const LoginRules &login, const std::string &url,
                           bool throughProxy);
    static ReplyFailure parseError() { return ReplyFailure { 200, "3008", std::string() }; }
};
