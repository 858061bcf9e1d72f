#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVector>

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

    int progressState() const { return m_progressState; }
    void setProgressState(int progressState) { m_progressState = progressState; }
    void setPausedOrQueued(bool paused);
    bool isPaused() const;

    QString sizeText() const;
    QString speedText() const;
    QString statusText() const;
    QString resultText() const;
    bool isSuccess() const { return m_httpCode == 200 || m_httpCode == 206; }

    int progress() const;
    void setProgress(int percent) { m_progress = percent; }

    void setFileSize(qint64 size);
    qint64 fileSize() const { return m_fileSize; }
    qint64 totalSize() const { return m_totalSize; }
    void raiseTotalSize(qint64 size);
    void setDownloadedSize(qint64 size) { m_downloadedSize = size; }
    qint64 downloadedSize() const { return m_downloadedSize; }
    void setSpeed(int speed) { m_speed = speed; }
    int speed() const { return m_speed; }
    void setThreadBits(int bits) { m_threadBits = bits; }
    int threadBits() const { return m_threadBits; }
    int kindCount() const;

    // Indexes outside 0..63 are ignored.
    void setThreadProgress(int index, qint64 blockSize, qint64 downloaded);
    void clearThreadProgress();
    int threadProgress(int index) const;

    void setCallbackId(int id) { m_callbackId = id; }
    int callbackId() const { return m_callbackId; }
    void setReparseId(int id) { m_reparseId = id; }
    int reparseId() const { return m_reparseId; }
    bool isReparsing() const { return m_reparseId != -1; }
    void setHttpCode(int code) { m_httpCode = code; }
    int httpCode() const { return m_httpCode; }
    void setHttpLive(bool live) { m_httpLive = live; }
    bool isHttpLive() const { return m_httpLive; }
    void setAutoRetried() { m_autoRetried = true; }
    bool autoRetried() const { return m_autoRetried; }
    void setDuration(const QString &text) { m_duration = text; }
    QString duration() const { return m_duration; }
    void setAudioTrackLanguage(const QString &code) { m_audioTrackLanguage = code; }
    QString audioTrackLanguage() const { return m_audioTrackLanguage; }
    void setAudioTrackMissing(bool missing) { m_audioTrackMissing = missing; }
    bool audioTrackMissing() const { return m_audioTrackMissing; }
    void setCountOnInsert(bool count) { m_countOnInsert = count; }
    bool countOnInsert() const { return m_countOnInsert; }
    void setRestartMarker(int marker) { m_restartMarker = marker; }
    int restartMarker() const { return m_restartMarker; }

    bool fileExists() const;
    // The artist tag of its meta; "" without one.
    QString artist() const;
    // What an unfinished transfer left on disk: the engine's partial files of the item and of its separate audio.
    // Reads the disk.
    qint64 partialBytes() const;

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

    bool hasKind(int bit) const { return (medialocation & bit) != 0; }

    bool m_httpLive = false;
    bool m_autoRetried = false;
    bool m_audioTrackMissing = false;
    QString m_audioTrackLanguage;
    QString m_duration;
    qint64 m_fileSize = 0;
    int m_progressState = 0;
    int m_threadBits = 0;
    int m_progress = -1;
    int m_callbackId = -1;
    int m_reparseId = -1;
    qint64 m_downloadedSize = 0;
    qint64 m_totalSize = 0;
    int m_speed = 0;
    // Only transfers report per-thread progress; stored rows never need the 1.3 KB of counters.
    std::unique_ptr<ThreadProgress> m_threads;
    bool m_countOnInsert = true;
    int m_restartMarker = -1;
    int m_httpCode = 200;
};

// The download manager registers the name for queued signals.
using LibraryItemPtr = QSharedPointer<LibraryItem>;
Q_DECLARE_METATYPE(LibraryItemPtr)
