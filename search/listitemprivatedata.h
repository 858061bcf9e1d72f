#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// What one buffered search result keeps while its rows come and go: the bulk selection, the downloaded mark and
// the engine's last format reply, so that a row built again neither loses them nor asks the engine again.
// Made without a parent; the result buffer owns it. GUI thread only.
class ListItemPrivateData final : public QObject
{
    Q_OBJECT

public:
    explicit ListItemPrivateData(const QJsonObject &result, QObject *parent = nullptr);

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    bool followsSelectAll() const { return m_followsSelectAll; }
    bool isDownloaded() const { return m_downloaded; }
    void setDownloaded(bool downloaded) { m_downloaded = downloaded; }

    int parseCallbackId() const { return m_parseCallbackId; }
    // Asks the engine for the formats of the result's page at `url`; the id, or <= 0 when refused.
    int askFormats(const QString &url);
    QString parseReply() const { return m_parseReply; }
    bool hasParsedReply() const;
    void resetParseReply(bool keep);

    bool isParsed() const { return m_parsed; }
    bool isShort() const { return m_short; }
    int kind() const { return m_kind; }
    QString title() const { return m_title; }
    QString url() const { return m_url; }
    QString duration() const { return m_duration; }
    QString thumbnailUrl() const { return m_thumbnail; }
    QString mediaUrl() const { return m_mediaUrl; }
    QString format() const { return m_format; }
    QString formatNote() const { return m_formatNote; }
    QString fileSize() const { return m_fileSize; }
    QString ext() const { return m_ext; }
    QString playlistTitle() const { return m_playlistTitle; }
    QString searchType() const { return m_searchType; }
    QJsonArray downloadFormats() const { return m_downloadFormats; }

    void setTitle(const QString &title) { m_title = title; }
    void setDuration(const QString &duration) { m_duration = duration; }
    void setThumbnail(const QString &thumbnail) { m_thumbnail = thumbnail; }
    void setUrl(const QString &url) { m_url = url; }
    void setFormat(const QString &format) { m_format = format; }
    void setKind(int kind) { m_kind = kind; }
    void setParsed(bool parsed) { m_parsed = parsed; }
    void setFormatNote(const QString &formatNote) { m_formatNote = formatNote; }
    void setFileSize(const QString &fileSize) { m_fileSize = fileSize; }
    void setExt(const QString &ext) { m_ext = ext; }
    void setDownloadFormats(const QJsonArray &formats) { m_downloadFormats = formats; }

signals:
    void sChecked(bool checked);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);

public slots:
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onUpdateRepeatDownState(QString format);

private:
    void readResult(const QJsonObject &result);

    bool m_parsed = false;
    bool m_checked = true;
    bool m_followsSelectAll = true;
    bool m_short = false;
    bool m_downloaded = false;
    int m_kind = 0;
    int m_parseCallbackId = -1;
    QString m_thumbnail;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_format;
    QString m_mediaUrl;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QString m_playlistTitle;
    QString m_searchType;
    QString m_parseReply;
    QJsonArray m_downloadFormats;
};
