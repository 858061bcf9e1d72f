#pragma once

#include <string>

// Whole small text files (playlists, subtitles, lyrics) in and out.
class TextFile final
{
public:
    // False when the file cannot be read or is larger than the cap (these files are never large).
    static bool read(const std::string &path, std::string *text);
    static bool write(const std::string &path, const std::string &text);
    // Written under a passing name made afresh (never through a link left there), then renamed: a reader never
    // meets half of it. Makes the folder.
    static bool writeWhole(const std::string &path, const std::string &text);
};
