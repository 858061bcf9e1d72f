#pragma once

#include <mutex>
#include <string>
#include <vector>

// Which cookies mean "signed in" on which site, and each site's sign-in page. Built-in rules for the sites the
// program searches, plus rules from ".hive/login-rules.json":
//   [{"domain": "example.com", "signin": "https://example.com/login", "cookies": ["session"]}, ...]
class LoginRules final
{
public:
    LoginRules();

    // Adds the rules of the file (a missing or broken file adds nothing).
    void load(const std::string &path);
    // Domain-suffix match of the host (or site key) against the rules, then an exact cookie-name match.
    bool isLoginCookie(const std::string &hostOrSiteKey, const std::string &cookieName) const;
    // The sign-in page for a link's site; "" when none is known.
    std::string signInUrl(const std::string &url) const;
    // The JSON array of [siteKey, signInUrl] pairs the program's cookie manager reads.
    std::string sitesJson() const;

private:
    struct Rule
    {
        std::string domain;
        std::string signIn;
        std::vector<std::string> cookies;
    };

    const Rule *ruleFor(const std::string &host) const;

    mutable std::mutex m_mutex;
    std::vector<Rule> m_rules;
};
