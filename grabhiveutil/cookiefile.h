#pragma once

#include "privatefile.h"

#include <string>

// The cookies handed for a link, scoped (see CookieLines) and written as a Netscape cookie file, so that yt-dlp
// gets the cookies by path (never on a command line). The file is private (0600) and removed with the object.
class CookieFile final
{
public:
    CookieFile(const std::string &cookies, const std::string &url);

    // "" when there were no cookies or the file could not be written.
    const std::string &path() const { return m_file.path(); }

private:
    PrivateFile m_file;
};
