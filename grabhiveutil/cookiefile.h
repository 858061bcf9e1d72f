#pragma once

#include "privatefile.h"

#include <string>

// A cookie text ("a=b; c=d") written as a Netscape cookie file for one link's site, so that yt-dlp gets the
// cookies by path (never on a command line). The file is private (0600) and removed with the object.
class CookieFile final
{
public:
    CookieFile(const std::string &cookies, const std::string &url);

    // "" when there were no cookies or the file could not be written.
    const std::string &path() const { return m_file.path(); }

    // The file's content (for tests and for the file itself).
    static std::string netscapeText(const std::string &cookies, const std::string &url);

private:
    PrivateFile m_file;
};
