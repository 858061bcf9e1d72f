#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

// One download or library entry: a row of table "library" plus the run-time state of its transfer.
// Items travel between threads only as LibraryItemPtr. Not a QObject: a large library holds 100 000 of them, and
// an object's private part would add a hundred bytes to each.
class LibraryItem final
{
    Q_DECLARE_TR_FUNCTIONS(LibraryItem)

public:
    // FILE_STATE
    enum FileState { FileOpened = 1, FileRemoved = 2, FileNew = 3 };
    // medialocation kind bits
    enum Kind {
        KindMusic = 1,
        KindVideo = 2,
        KindSubtitle = 4,
        KindImage = 8,
        KindDownloading = 16,
        KindHls = 32,
        KindDash = 64,
        KindPlaylistEntry = KindDownloading | KindHls | KindDash
    };
    static constexpr int kThreadSlots = 64;
    // The engine's result for a download that failed for want of room (full volume, quota, file-size limit).
    static constexpr int kDiskFullCode = 3009;
    // The engine's result for a downloaded file that is no media; the file is gone, so a retry starts afresh.
    static constexpr int kNotMediaCode = 3011;
    // The engine's result for a page that took longer to read than the engine waits: the site answers too slowly.
    static constexpr int kTooSlowCode = 3013;
    // has_cc of a filed item whose subtitles or lyrics were asked for and could not be fetched.
    static constexpr int kSubtitlesMissing = -1;

    LibraryItem();
    ~LibraryItem();

    bool isNew() const { return state == FileNew; }
    // The user acted on the item: state 1 in its row and here.
    void markSeen();

    bool isMusic() const { return hasKind(KindMusic); }
    bool isVideo() const { return hasKind(KindVideo); }
    bool isSubtitle() const { return hasKind(KindSubtitle); }
    bool isImage() const { return hasKind(KindImage); }
    bool isDownloading() const { return hasKind(KindDownloading); }
    bool isHls() const { return hasKind(KindHls); }
    bool isDash() const { return hasKind(KindDash); }
    bool isDownloadingMusic() const { return isDownloading() && isMusic(); }
    bool isDownloadingVideo() const { return isDownloading() && isVideo(); }
    bool isDownloadingSubtitle() const { return isDownloading() && isSubtitle(); }
    bool isPlaylistEntry() const { return medialocation == KindPlaylistEntry; }

    int progressState() const { return transferState().progressState; }
    void setProgressState(int progressState) { transfer().progressState = progressState; }
    void setPausedOrQueued(bool paused);
    bool isPaused() const;

    QString sizeText() const;
    QString speedText() const;
    QString statusText() const;
    QString resultText() const;
    bool isSuccess() const { return m_httpCode == 200 || m_httpCode == 206; }

    int progress() const;
    void setProgress(int percent) { transfer().progress = percent; }

    void setFileSize(qint64 size);
    qint64 fileSize() const { return m_fileSize; }
    qint64 totalSize() const { return m_totalSize; }
    void raiseTotalSize(qint64 size);
    void setDownloadedSize(qint64 size) { transfer().downloadedSize = size; }
    qint64 downloadedSize() const { return transferState().downloadedSize; }
    void setSpeed(int speed) { transfer().speed = speed; }
    int speed() const { return transferState().speed; }
    void setThreadBits(int bits) { transfer().threadBits = bits; }
    int threadBits() const { return transferState().threadBits; }
    int kindCount() const;

    // Indexes outside 0..63 are ignored.
    void setThreadProgress(int index, qint64 blockSize, qint64 downloaded);
    void clearThreadProgress();
    int threadProgress(int index) const;

    void setCallbackId(int id) { transfer().callbackId = id; }
    int callbackId() const { return transferState().callbackId; }
    void setReparseId(int id) { transfer().reparseId = id; }
    int reparseId() const { return transferState().reparseId; }
    bool isReparsing() const { return reparseId() != -1; }
    void setHttpCode(int code) { m_httpCode = code; }
    int httpCode() const { return m_httpCode; }
    void setHttpLive(bool live) { transfer().httpLive = live; }
    bool isHttpLive() const { return transferState().httpLive; }
    void setAutoRetried() { transfer().autoRetried = true; }
    bool autoRetried() const { return transferState().autoRetried; }
    void setDuration(const QString &text) { m_duration = text; }
    QString duration() const { return m_duration; }
    void setAudioTrackLanguage(const QString &code) { transfer().audioTrackLanguage = code; }
    QString audioTrackLanguage() const { return transferState().audioTrackLanguage; }
    void setAudioTrackMissing(bool missing) { transfer().audioTrackMissing = missing; }
    bool audioTrackMissing() const { return transferState().audioTrackMissing; }
    void setCountOnInsert(bool count) { transfer().countOnInsert = count; }
    bool countOnInsert() const { return transferState().countOnInsert; }
    void setRestartMarker(int marker) { transfer().restartMarker = marker; }
    int restartMarker() const { return transferState().restartMarker; }

    bool fileExists() const;
    // The artist tag of its meta; "" without one.
    QString artist() const;

    // The record part: filled by the row readers and the download manager directly.
    int quality = 0;
    int specQuality = 0;
    int hasCc = 0;
    int showSnapshot = 1;
    int isBatch = 0;
    QString snapshot;
    QString favicon;
    QString engineExtra;
    QString meta;
    int fileId = -1;
    int medialocation = 0;
    int state = FileNew;
    int locationId = 0;
    QString createtm;
    QString title;
    QString downloadUrl;
    QString sourceUrl;
    QString signInUrl;
    QString format;
    QString relativepath;
    QString standbyUrls;
    QString filePath;
    QString playlistHead;

private:
    struct ThreadProgress;
    // The state of a transfer, made on its first change: a library of 100 000 stored rows has none of it.
    struct Transfer
    {
        bool httpLive = false;
        bool autoRetried = false;
        bool audioTrackMissing = false;
        bool countOnInsert = true;
        int progressState = 0;
        int threadBits = 0;
        int progress = -1;
        int callbackId = -1;
        int reparseId = -1;
        int speed = 0;
        int restartMarker = -1;
        qint64 downloadedSize = 0;
        QString audioTrackLanguage;
        // Only transfers report per-thread progress; most of them never need the 1.3 KB of counters.
        std::unique_ptr<ThreadProgress> threads;
    };
    // What an item without a transfer reads.
    static const Transfer &noTransfer();

    bool hasKind(int bit) const { return (medialocation & bit) != 0; }
    const Transfer &transferState() const
    {
        const Transfer *state = m_transfer.load(std::memory_order_acquire);
        return state ? *state : noTransfer();
    }
    // Made at most once, also when two threads change the item at the same time.
    Transfer &transfer();

    QString m_duration;
    qint64 m_fileSize = 0;
    qint64 m_totalSize = 0;
    std::atomic<Transfer *> m_transfer { nullptr };
    int m_httpCode = 200;
};

// The download manager registers the name for queued signals.
using LibraryItemPtr = QSharedPointer<LibraryItem>;
Q_DECLARE_METATYPE(LibraryItemPtr)
