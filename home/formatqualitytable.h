#pragma once

#include <QJsonArray>
#include <QString>

// The formats and qualities a pasted link can be downloaded in: [{"name", "type", "quality": [{"name",
// "value"}]}], MP3, WAV and MP4 in that order, and what a chosen entry means for a download.
class FormatQualityTable final
{
public:
    // The media kinds a format entry gives: video 1, audio 2 (0 before any choice).
    enum MediaKind { NoKind = 0, Video = 1, Audio = 2 };

    // What a download carries for a media kind and quality value.
    struct DownloadValues
    {
        int libraryKind = 0; // 18 video, 17 music, both still downloading
        int engineType = 0; // the engine's media type: 2 video, 1 audio
        QString extension; // "mp4", "wav" (audio at 1411) or "mp3"
    };

    // The table with "Best" in the caller's translation; every other label is the same in all languages.
    static QJsonArray build(const QString &bestLabel);
    static int mediaKindOfType(const QString &type, int unchanged);
    static DownloadValues downloadValues(int mediaKind, int quality);

    // The quality a download without a stored choice gets: the first entry at or below it.
    static constexpr int kHighestDefaultQuality = 8640;
    static constexpr int kWavQuality = 1411;
};
