#pragma once

#include <QJsonObject>
#include <QString>

// One entry of a bulk download request, read the way the download manager creates its item: kind, format,
// quality, the parse parameter text that becomes the item's source link, and the playlist head.
class BatchEntry final
{
public:
    explicit BatchEntry(const QJsonObject &entry);

    QString title() const; // as the list gives it: the file name is made from it when the song is filed
    int kind() const; // 17 music, 18 video, 24 image; all still downloading
    QString format() const; // "checkedExt" for music, "jpg" for images, else "mp4"
    int quality() const; // "320k" gives 320, "High" for music 320, nothing for video 1080
    QString parameterText() const;
    QString location(const QString &currentLocation) const;
    QString playlistHead() const;
    // {"title": …} for an entry its list names, stored with the row so that the name outlives a restart, a later
    // parse and the file's own tag; empty for other entries.
    QString listMeta() const;
    QString audioTrackLanguage() const;
    bool isInstagram() const;
    QString mediaLink() const; // only for Instagram entries
    QString text(const char *key) const;

    // The compact JSON {"playlistTitle", "searchType"} for list kinds, else empty.
    static QString playlistHeadOf(const QJsonObject &entry);

private:
    bool isMusic() const;
    bool isImage() const;

    QJsonObject m_entry;
};
