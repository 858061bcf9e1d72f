#pragma once

#include <QJsonObject>
#include <QString>

// The requests a list row and a grid tile send for their result: the one-click item that the download manager
// queues at once, and the parsed-download request of a quality the user chose. Each caller adds what only it
// carries.
class SearchDownloadRequest final
{
public:
    struct Result
    {
        QString title;
        QString url;
        QString duration;
        QString thumbnail;
        QString fileSize;
        // A folder the user chose for this result; without one the current download location is used.
        bool ownFolder = false;
        QString folder;
    };

    struct Chosen
    {
        int kind = 0;
        int number = 0;
        QString link;
        QString audioLink;
        QString ext;
        // Standby links of the video, sent only when the caller knows them.
        bool withStandby = false;
        QString standby;
    };

    // The bulk item of a download in kind 1 MP3, 2 MP4 or 3 PNG at a quality number; the subtitle language when
    // subtitles are wanted.
    static QJsonObject oneClickItem(const Result &result, int kind, int quality);
    // The request of the chosen quality; a track link replaces the audio link, and separate audio makes a video
    // kind 3.
    static QJsonObject chosenQuality(const Result &result, const Chosen &chosen, const QString &subtitles,
                                     const QString &trackLink, const QJsonObject &meta);
    // "3:5" gives "03:05".
    static QString normalizeDuration(const QString &duration);
};
