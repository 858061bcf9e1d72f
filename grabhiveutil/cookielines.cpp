/*
 * Turns cookies given either as Netscape text or as "a=b; c=d" pairs into one header followed by
 * checked lines. scoped picks the reader by looking for at least one valid Netscape line, and both
 * readers pass each line through isCookieLine before keeping it. lines and joined apply the same
 * check again to scoped text, which also drops its header. No state is kept between calls.
 */
#include "cookielines.h"

#include "urlrules.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFields = 7;
const char kHttpOnlyPrefix[] = "#HttpOnly_";

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isIpAddress(const std::string &host)
{
    return host.find_first_not_of("0123456789.") == std::string::npos || host.find(':') != std::string::npos;
}

bool isFlag(const std::string &text)
{
    return text == "TRUE" || text == "FALSE";
}

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes the text's end, so an empty last part is kept: a cookie line ending in a
    // tab still has its seventh field, an empty value.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string withoutCarriageReturn(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

std::string CookieLines::scoped(const std::string &cookies, const std::string &pageUrl)
{
    // A single valid Netscape line decides for the whole text; pairs mixed in with it are then
    // dropped as broken lines.
    const std::string lines = isNetscapeText(cookies) ? fromNetscape(cookies) : fromPairs(cookies, pageUrl);
    return lines.empty() ? std::string() : kHeader + lines;
}

std::vector<std::string> CookieLines::lines(const std::string &scopedText)
{
    std::vector<std::string> result;
    for (const std::string &line : split(scopedText, '\n'))
        if (isCookieLine(line))
            result.push_back(line);
    return result;
}

std::string CookieLines::joined(const std::string &first, const std::string &second)
{
    // The header of each text fails the line check, so the result carries it once. Equal cookies
    // are not merged; those of the second text come later.
    std::string lines;
    for (const std::string &text : { first, second })
        for (const std::string &line : CookieLines::lines(text))
            lines += line + '\n';
    return lines.empty() ? std::string() : kHeader + lines;
}

bool CookieLines::isNetscapeText(const std::string &cookies)
{
    const std::vector<std::string> all = split(cookies, '\n');
    return std::any_of(all.begin(), all.end(),
                       [](const std::string &line) { return isCookieLine(withoutCarriageReturn(line)); });
}

std::string CookieLines::fromNetscape(const std::string &cookies)
{
    std::string lines;
    for (const std::string &raw : split(cookies, '\n')) {
        const std::string line = withoutCarriageReturn(raw);
        if (isCookieLine(line))
            lines += line + '\n';
    }
    return lines;
}

std::string CookieLines::fromPairs(const std::string &cookies, const std::string &pageUrl)
{
    const std::string host = UrlRules::host(pageUrl);
    if (host.empty())
        return std::string();
    const bool ip = isIpAddress(host);
    // For host example.com on an https page this gives ".example.com", TRUE, "/", TRUE, 0,
    // tab-separated, with name and value still to follow. An address gets no leading dot and
    // FALSE, as it has no subdomains. Expiry 0 marks a session cookie.
    const std::string scope = (ip ? host + "\tFALSE" : "." + host + "\tTRUE") + "\t/\t"
        + (pageUrl.compare(0, 8, "https://") == 0 ? "TRUE" : "FALSE") + "\t0\t";
    std::string lines;
    for (const std::string &pair : split(cookies, ';')) {
        // Only the first equals sign divides, so "a=b=c" has the value "b=c". Without one, the
        // whole piece is the name and the value is empty.
        const size_t equals = pair.find('=');
        const std::string name = trimmed(pair.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : trimmed(pair.substr(equals + 1));
        const std::string line = scope + name + "\t" + value;
        // Drops the empty piece after a closing semicolon, which has no name, and a value holding
        // a tab, which would make eight fields.
        if (isCookieLine(line))
            lines += line + '\n';
    }
    return lines;
}

// Seven fields, a domain, TRUE/FALSE flags, a numeric expiry and a name; no line break can hide in one, so no
// cookie can add lines of its own.
bool CookieLines::isCookieLine(const std::string &line)
{
    if (line.empty() || line.find_first_of("\r\n") != std::string::npos)
        return false;
    // A line starting with "#" is a comment unless it has this prefix, which marks a real cookie
    // and is cut off before the domain is checked.
    const bool httpOnly = line.compare(0, std::strlen(kHttpOnlyPrefix), kHttpOnlyPrefix) == 0;
    if (line[0] == '#' && !httpOnly)
        return false;
    const std::vector<std::string> fields = split(line, '\t');
    if (fields.size() != kFields)
        return false;
    const std::string domain = httpOnly ? fields[0].substr(std::strlen(kHttpOnlyPrefix)) : fields[0];
    const std::string &expiry = fields[4];
    return !domain.empty() && domain.find(' ') == std::string::npos && isFlag(fields[1]) && !fields[2].empty()
        && isFlag(fields[3]) && !expiry.empty() && expiry.find_first_not_of("0123456789") == std::string::npos
        && !fields[5].empty() && fields[5].find_first_of(" =;") == std::string::npos;
}
