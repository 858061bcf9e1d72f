/*
 * Scopes the cookies to the link before the private file is written.
 */
#include "cookiefile.h"

#include "cookielines.h"

CookieFile::CookieFile(const std::string &cookies, const std::string &url)
    : m_file("hive-cookies", CookieLines::scoped(cookies, url))
{
}
