#pragma once

#include <QString>

struct SavedMediaFacts;

// The picture a library row shows for a saved file: its own cover, else a frame of its video, written as a PNG
// into the thumbnail cache. Blocks on ffmpeg; for threads that may wait.
class SavedMediaPicture final
{
public:
    // The picture's path, or "" when the file holds neither a cover nor a video or ffmpeg failed.
    static QString write(const QString &mediaPath, const SavedMediaFacts &facts, int seconds);
    // The same picture made from the cover picture the file was just given, without a child process; "" when that
    // picture does not read.
    static QString writeFromCover(const QString &mediaPath, const QString &coverPath);
};
