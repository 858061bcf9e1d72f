#pragma once

#include <QString>

// What a saved media file says of itself, read with ffprobe: its title tag, its audio bit rate and its picture
// height. Blocks on a child process; for threads that may wait.
struct SavedMediaFacts
{
    QString title;
    int audioKbps = 0;
    int videoHeight = 0; // 0 for sound only; a cover picture is no video

    static SavedMediaFacts read(const QString &path);
    // The tool beside the program, else the one on the path.
    static QString toolProgram(const QString &name);
};
