#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

// Thumbnails and site icons of the library rows, fetched through the engine into the snapshot cache. One
// connection to the engine's reports for all rows, routed by callback id; a failing address is asked at most
// kMaxAttempts times with growing pauses and then left alone for a while, so an offline program goes quiet.
class LibraryPictureFetcher final : public QObject
{
    Q_OBJECT

public:
    using Ready = std::function<void(const QString &path)>;

    static constexpr int kMaxAttempts = 3;
    static constexpr int kFirstPauseMs = 2000;
    static constexpr int kQuietSeconds = 300;

    static LibraryPictureFetcher *instance();

    // Fetches url into savePath unless a fetch of that path runs already; `ready` runs on the GUI thread once
    // the file is in place, and never after `context` is gone. Nothing runs when the fetch fails for good.
    void fetch(const QString &url, const QString &savePath, QObject *context, Ready ready);
    bool isFetching(const QString &savePath) const { return m_jobs.contains(savePath); }
    int pendingCount() const { return m_jobs.size(); }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        Ready ready;
    };
    struct Job
    {
        QString url;
        int attempts = 0;
        int callbackId = -1;
        QVector<Waiter> waiters;
    };

    LibraryPictureFetcher();

    void ask(const QString &savePath);
    void onDone(int callbackId, int threadIdx);
    void onOperateState(int callbackId, int operateCode);
    void fail(const QString &savePath);

    QHash<QString, Job> m_jobs;           // by save path
    QHash<int, QString> m_pathOfCallback; // engine callback id -> save path
    QHash<QString, qint64> m_failedAt;    // save path -> seconds since the epoch
};
