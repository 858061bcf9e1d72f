/*
 * Keeps an ordered table of site rules, built-in ones first, and answers from it whether a cookie
 * marks a signed-in session and where a site's sign-in page is. Hosts given by callers and domains
 * read from the rule file pass through the same reduction, so both are compared in one spelling.
 * Loading appends to the table and lookups search it from the back, with one mutex guarding both.
 */
#include "loginrules.h"

#include "textfile.h"
#include "textutil.h"

#include "urlrules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

// "host" or "host/…" or a whole URL, reduced to a lower-case host without "www." and a leading ".".
std::string hostOf(const std::string &text)
{
    if (text.find("://") != std::string::npos)
        return UrlRules::host(text);
    std::string host = asciiLower(text.substr(0, text.find_first_of("/:?")));
    while (!host.empty() && host[0] == '.')
        host.erase(0, 1);
    if (host.rfind("www.", 0) == 0)
        host.erase(0, 4);
    return host;
}

} // namespace

LoginRules::LoginRules()
    : m_rules {
        { "youtube.com",
          "https://accounts.google.com/ServiceLogin?service=youtube&continue=https://www.youtube.com/",
          { "SID", "HSID", "SSID", "SAPISID", "LOGIN_INFO", "__Secure-1PSID", "__Secure-3PSID" } },
        { "instagram.com", "https://www.instagram.com/accounts/login/", { "sessionid", "ds_user_id" } },
        { "tiktok.com", "https://www.tiktok.com/login", { "sessionid", "sessionid_ss", "sid_tt" } },
        { "soundcloud.com", "https://soundcloud.com/signin", { "oauth_token" } },
        { "pornhub.com", "https://www.pornhub.com/login", { "il" } },
        { "xvideos.com", "https://www.xvideos.com/account", { "session_token" } },
        { "xhamster.com", "https://xhamster.com/login", { "UID" } },
    }
{
}

void LoginRules::load(const std::string &path)
{
    std::string text;
    if (!TextFile::read(path, &text))
        return;
    // With exceptions off, broken JSON gives a discarded value, which is no array and ends the
    // load below.
    const nlohmann::json rules = nlohmann::json::parse(text, nullptr, false);
    if (!rules.is_array())
        return;
    // Taken only after reading and parsing, so lookups do not wait for the disk.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const nlohmann::json &each : rules) {
        // The null default makes a missing domain a skipped element; the object test comes first
        // because value() throws on other types.
        if (!each.is_object() || !each.value("domain", nlohmann::json()).is_string())
            continue;
        Rule rule;
        rule.domain = hostOf(each["domain"].get<std::string>());
        rule.signIn = each.value("signin", std::string());
        for (const nlohmann::json &name : each.value("cookies", nlohmann::json::array()))
            if (name.is_string())
                rule.cookies.push_back(name.get<std::string>());
        if (!rule.domain.empty())
            m_rules.push_back(std::move(rule));
    }
}

// The caller must hold m_mutex until done with the pointer: a rule appended by load() may
// reallocate the vector and leave it dangling.
const LoginRules::Rule *LoginRules::ruleFor(const std::string &host) const
{
    // Later rules (from the file) win over the built-in ones.
    const auto found = std::find_if(m_rules.rbegin(), m_rules.rend(),
                                    [&host](const Rule &rule) { return UrlRules::hostMatches(host, rule.domain); });
    return found == m_rules.rend() ? nullptr : &*found;
}

bool LoginRules::isLoginCookie(const std::string &hostOrSiteKey, const std::string &cookieName) const
{
    const std::string host = hostOf(hostOrSiteKey);
    std::lock_guard<std::mutex> lock(m_mutex);
    const Rule *rule = ruleFor(host);
    return rule && std::find(rule->cookies.begin(), rule->cookies.end(), cookieName) != rule->cookies.end();
}

std::string LoginRules::signInUrl(const std::string &url) const
{
    const std::string host = hostOf(url);
    std::lock_guard<std::mutex> lock(m_mutex);
    const Rule *rule = ruleFor(host);
    return rule ? rule->signIn : std::string();
}

std::string LoginRules::sitesJson() const
{
    nlohmann::json pairs = nlohmann::json::array();
    std::lock_guard<std::mutex> lock(m_mutex);
    // A domain with two sign-in rules is listed twice, the built-in pair first.
    for (const Rule &rule : m_rules)
        if (!rule.signIn.empty())
            pairs.push_back({ rule.domain, rule.signIn });
    return pairs.dump();
}
