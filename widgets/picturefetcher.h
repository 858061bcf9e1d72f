#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

// Pictures by URL for every page: thumbnails, site icons, banners. A picture lives in the shared thumbnail cache
// (StoragePath::snapshotPath of its URL) and is decoded once into QPixmapCache, whole or read down to a height; the
// decoding of fetched pictures runs on the thread pool, so many large pictures arriving together never stall the
// window. A missing one is downloaded by the engine: one transfer per URL however many ask. Many rows show the same
// picture (every row of a site its icon), so a site is asked little: its final answer (refused, missing, no picture)
// stands while the program runs; a failure that passes (a busy server, no connection) is tried once more after a
// pause, then not for a while. GUI thread only.
class PictureFetcher final : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(const QPixmap &picture)>;
    // Whether the decoded picture stays in QPixmapCache for the next asker, or only the asker keeps it (one who
    // keeps pictures of its own, bounded its own way).
    enum class Keep { Shared, No };

    static PictureFetcher *instance();

    // The picture of the URL when its cache file holds one and no transfer is writing it; null otherwise. Never
    // starts a transfer. A `height` above 0 reads a taller picture down to that height.
    QPixmap cached(const QString &url, int height = 0) const;
    // Hands the URL's picture, read down to `height` pixels when it is taller, to `done`: at once when it was decoded
    // before at that height, else once it has been read (and fetched when missing); with a null picture when the
    // URL is not a web link, the picture is too large to decode or every attempt failed. Nothing is called once
    // `receiver` is gone.
    void fetchScaled(const QString &url, int height, QObject *receiver, const Callback &done, Keep keep = Keep::Shared);
    // The user asks again (a Retry): the URL's failure, final or passing, holds it back no more.
    void forgetFailure(const QString &url) { m_askAgainAt.remove(url.trimmed()); }
    // True while the URL's picture is being read or transferred.
    bool isFetching(const QString &url) const { return m_requests.contains(url.trimmed()); }

    // A picture file read down to `height` pixels when taller (0: whole), decoded once while the file is unchanged;
    // null when it holds no picture.
    static QPixmap readFile(const QString &path, int height);
    // The same, as an image; safe on any thread.
    static QImage readImage(const QString &path, int height);
    // Hands readFile's picture to `done` without the GUI thread touching the disk: at once from the picture cache
    // when it was read before, and again once the file proves changed; else once the pool has read it (a null
    // picture when the file holds none). Nothing is called once `receiver` is gone.
    void readFileLater(const QString &path, int height, QObject *receiver, const Callback &done);

    static constexpr int kFailureCooldownMs = 10 * 60 * 1000;
    static constexpr int kFailuresKept = 4096;

    // Pauses before the second, third … attempt after failures that pass; the number of pauses + 1 is the number of
    // attempts.
    void setRetryPauses(const QVector<int> &milliseconds) { m_retryPauses = milliseconds; }
    // How long a URL whose passing failures used every attempt is answered with a null picture without asking.
    void setFailureCooldown(int milliseconds) { m_failureCooldownMs = milliseconds; }
    // How many failed URLs are remembered at most; the one asked for least recently is forgotten first.
    void setFailuresKept(int count) { m_askAgainAt.setMaxCost(count); }

private slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);

private:
    struct Asker
    {
        QPointer<QObject> receiver;
        Callback done;
        int height = 0;
        Keep keep = Keep::Shared;
    };
    struct Request
    {
        QList<Asker> askers;
        int attempts = 0;
    };
    enum class Failure { Passing, Final };

    PictureFetcher();

    // Reads the URL's cache file on the thread pool at every waiting height.
    void decodeLater(const QString &url, bool afterTransfer);
    void onDecoded(const QString &url, const QHash<int, QImage> &images, bool afterTransfer);
    QString memoKey(const QString &url, int height) const;
    void onFileRead(const QString &memo, const QString &key, const QImage &image, const QPointer<QObject> &receiver,
                    const Callback &done);
    void startAttempt(const QString &url);
    void attemptFailed(const QString &url, Failure failure);
    void giveUp(const QString &url, Failure failure);
    bool isHeldBack(const QString &url) const;

    QHash<QString, Request> m_requests;  // URL -> those waiting for it
    QHash<int, QString> m_tasks;         // engine task id -> URL
    QHash<QString, int> m_generation;    // URL -> transfers started, so a fetched file is never shown stale
    QHash<QString, QString> m_fileKeys;  // height and path of a file read later -> its picture's cache key
    // A failed URL -> when it may be asked for again (ms since the epoch).
    QCache<QString, qint64> m_askAgainAt { kFailuresKept };
    QVector<int> m_retryPauses { 1000 };
    int m_failureCooldownMs = kFailureCooldownMs;
};
