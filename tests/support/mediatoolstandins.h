#pragma once

#include <QString>

// ffmpeg and ffprobe behind stand-ins on PATH, for a test to see how a program runs them: each stand-in runs the
// given shell lines first ("%TOOL%" in them names the tool), then the system's tool with the same arguments.
class MediaToolStandIns final
{
public:
    // Writes the stand-ins into the folder and puts it first on this process's PATH; false when it could not.
    static bool install(const QString &folder, const QString &before);
};
