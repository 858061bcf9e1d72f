#pragma once

#include <string>

// Where the ffmpeg programs are: next to the program first (a bundled build), else on PATH (the system's).
class MediaTools final
{
public:
    // Absolute paths; "" when the program is nowhere to be found.
    static const std::string &ffmpeg();
    static const std::string &ffprobe();
    // A local path as an ffmpeg URL: "file:" keeps a name with ":" or a leading "-" from being read as a
    // protocol or an option.
    static std::string fileUrl(const std::string &path);

private:
    static std::string locate(const std::string &name);
};
