#pragma once

#include <QJsonObject>
#include <QString>

// One download whose media links are known, read the way the download manager makes or fills its item: kind,
// quality, the media link with its audio marker, the folder and the format. Folders and formats that come from web
// pages are checked here: an unknown folder outside the home folder gives way to the current location, and a
// format the program does not produce is dropped.
class ParsedDownloadRequest final
{
public:
    ParsedDownloadRequest(const QJsonObject &request, bool fromEngine, const QString &currentLocation);

    int fileId() const { return m_fileId; }
    QString folder() const { return m_folder; }
    QString format() const { return m_format; }
    QString title() const { return m_title; } // as given; file names are made from it where they are needed
    QString thumbnail() const { return m_thumbnail; }
    QString duration() const { return m_duration; }
    qint64 totalSize() const { return m_totalSize; }
    QString favicon() const { return m_favicon; }
    bool hideThumbnail() const { return m_hideThumbnail; }
    QString sourceUrl() const { return m_sourceUrl; }
    QString subtitles() const { return m_subtitles; }
    QString meta() const { return m_meta; }
    QString playlistHead() const { return m_playlistHead; }
    QString mediaLink() const { return m_mediaLink; }
    bool isHls() const { return m_hls; }
    bool isDash() const { return m_dash; }
    bool isPicture() const { return m_picture; }
    bool usesVideo() const { return m_usesVideo; }
    int videoQuality() const { return m_videoQuality; }
    int bits() const { return m_bits; }
    int kind() const { return m_kind; } // with the HLS or DASH bit
    int quality() const { return m_quality; }
    // The audio language the user picked is not in the stream, so the original sound comes instead.
    bool audioTrackMissing() const { return m_audioTrackMissing; }
    int hasCc() const;
    // The quality number with "k" for mp3 and m4a, else "p".
    QString usageQuality() const;

    // Extensions the program writes, and the manifest markers that stand for them.
    static bool isProducedExtension(const QString &extension);
    // A known download location, or a folder inside the home folder.
    static bool isAllowedFolder(const QString &folder);

private:
    void readMedia(const QJsonObject &info, bool fromEngine);
    void chooseKind();

    int m_fileId = 0;
    QString m_folder;
    QString m_format;
    QString m_title;
    QString m_thumbnail;
    QString m_duration;
    qint64 m_totalSize = 0;
    QString m_favicon;
    bool m_hideThumbnail = false;
    QString m_sourceUrl;
    QString m_subtitles;
    QString m_meta;
    QString m_playlistHead;
    QString m_mediaLink;
    bool m_hls = false;
    bool m_dash = false;
    bool m_picture = false;
    bool m_usesVideo = false;
    bool m_audioTrackMissing = false;
    int m_videoQuality = 0;
    int m_bits = 0;
    int m_kind = 0;
    int m_quality = 0;
};
