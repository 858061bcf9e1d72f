#pragma once

#include <QString>

// The demo site's media, made by ffmpeg into a cache folder at the first start and kept there: songs (MP3, M4A,
// Opus with their tags), covers, video files in two heights with two audio tracks and a subtitle, an HLS stream,
// a picture, and the DASH and HLS manifests that tie them together.
class DemoMedia final
{
public:
    // Makes what is missing; false with a reason when ffmpeg failed.
    static bool make(const QString &folder, QString *error);
    // The folder used when none is given: the demo site's folder in the user's cache.
    static QString defaultFolder();
};
