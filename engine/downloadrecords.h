#pragma once

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>

// Usage records of started downloads for the maker's backend: one form-encoded record per parsed download, one
// JSON record per bulk request. Fire and forget; the replies are only freed. Lives on the GUI thread; any thread
// may post, the request itself is always made here.
class DownloadRecords final : public QObject
{
    Q_OBJECT

public:
    static DownloadRecords *instance();

    void postDownloadRecord(const QString &quality);
    void postBatchDownloadRecord(const QStringList &qualities);

    static QByteArray singleBody(const QString &quality);
    static QByteArray batchBody(const QStringList &qualities);
    // The entry's "checkedQuality" with "k" for music, "p" for video, as written otherwise.
    static QString batchQualityText(const QJsonObject &entry);
    // The fixed backend address of bulk records; TUNEBROOK_BATCH_RECORD_URL replaces it.
    static QString batchRecordUrl();
    static QString systemText();

private:
    explicit DownloadRecords(QObject *parent);

    void post(const QString &address, const QByteArray &body);

    QNetworkAccessManager m_network;
    int m_posting = 0; // records sent and not yet answered
};
