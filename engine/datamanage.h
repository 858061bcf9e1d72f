#pragma once

#include "app/stdthread.h"
#include "app/threadrunclass.h"
#include "data/libraryitem.h"
#include "engine/libraryarchiver.h"
#include "engine/parsewaits.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// The hub of downloads and of the library of finished files. It owns every download item while the program knows
// it, gives the engine's tasks and parse requests their items back, moves each item through its download states,
// files finished downloads into the library and tells the interface about every change. It lives on the GUI
// thread; bulk requests become items on its worker thread, the bulk library queries run on the library-data
// thread, the filing of finished files on a pool.
class DataManage final : public QObject, public threadRunClass
{
    Q_OBJECT

public:
    // PROGRESS_STATE: the download state word of an item. Paused means bit 2 set (0x102 and 0x202 too).
    enum ProgressState {
        ProgressNew = 0,
        ProgressDownloading = 0x1,
        ProgressPaused = 0x2,
        ProgressQueued = 0x8,
        ProgressConverting = 0x10,
        ProgressMerging = 0x20,
        ProgressFailed = 0x40,
        ProgressPausedConverting = 0x100,
        ProgressPausedMerging = 0x200,
        ProgressWaitingConversion = 0x400,
        ProgressWaitingMerge = 0x800,
        ProgressParsing = 0x1000,
        ProgressStopped = 0x2000,
        // With 1 (or Queued, before the parse): the engine cannot reach the host, the host answers that it is
        // busy or not at all, the proxy fails, or the host sends far too slowly, and tries again; its next begin or
        // progress report that moves (speed above 0) clears it.
        ProgressWaitingNetwork = 0x4000,
        ProgressWaitingServer = 0x8000,
        ProgressWaitingProxy = 0x10000,
        ProgressSendingSlowly = 0x20000
    };
    static constexpr int kWaitingStates
        = ProgressWaitingNetwork | ProgressWaitingServer | ProgressWaitingProxy | ProgressSendingSlowly;
    // The code of a finished download that could not be filed (the engine's "OPEN FILE ERROR").
    static constexpr int kArchiveErrorCode = 98;

    // How a picture saved straight into a folder failed: the server answered with an error, or the transfer failed.
    enum class PictureFailure { Network, Failed };
    // What a picture download may ask for besides the file: an image item in the library once the picture is
    // complete, and a report of its failure to `requester` while that object lives.
    struct PictureOptions
    {
        QString sourceUrl;
        bool addToLibrary = false;
        QPointer<QObject> requester;
        std::function<void(PictureFailure failure)> onFailure;
    };

    // Created on the first call; the parent of a later call is ignored.
    static DataManage *instance(QObject *parent = nullptr);

    // Bulk requests: queued here, turned into items on the worker thread one request at a time.
    void batchDownload(const QJsonObject &request, bool showBall);
    bool hasQueuedBatch() const { return m_batchQueued; }
    int pendingItemCount();
    int queuedBatchCount();
    void setPauseNewItems(bool pause) { m_pauseNewItems = pause; }
    // 0 when the program quits: the worker leaves at its next check and removes nothing.
    void setRunning(int running) { m_running = running; }
    // After setRunning(0), off the GUI thread: false when the batch worker, the filing pool or the row writer is
    // still busy at the deadline. Filing not begun is left to the next start, filing under way stops at its next
    // step that the next start can take up.
    bool waitUntilSettled(QDeadlineTimer deadline);
    // How many downloads are being filed now; any thread.
    int filingCount() const { return m_filingCount; }
    void setEmptyingAll(bool emptying) { m_emptying = emptying; }
    // Only while a request is queued.
    void setBatchAbort(bool abort);
    void clearQueuedBatches();
    // Delete All: the items of the current request not handed over yet are dropped, and exactly their rows are
    // marked removed; so are those the worker still makes for that request.
    void clearPendingInserts();
    void wakeWorker();
    static QString playlistHeadText(const QJsonObject &entry);
    // The state an unfinished row comes back in after a restart: failed with its stored error, paused where part of
    // it is on disk.
    static int restoredState(const LibraryItem &item);

    void run() override;
    void afterThreadHook() override { }

    // New items and the library.
    LibraryItemPtr insertLibrary(const QString &thumbnail, const QString &favicon, int quality, int hasCc,
                                 int hideThumbnail, const QString &title, qint64 fileSize, const QString &duration,
                                 const QString &mediaLink, const QString &sourceLink, const QString &format,
                                 const QString &folder, int kind, int isBatch, const QString &meta, bool batch,
                                 const QString &playlistHead);
    LibraryItemPtr insertPlaylistPlaceholder(const QString &link, bool showBall, const QPoint &point);
    LibraryItemPtr createImageItem(const QString &filePath, const QString &favicon, const QString &title,
                                   const QString &mediaLink, const QString &sourceLink, const QString &format,
                                   const QString &folder, const QString &relativePath);
    // Asks the reader for every present row, newest first; the answer comes as sAllLibraryData.
    void requestAllLibrary();

    // Start, pause, stop and re-parse.
    void startDownload(const LibraryItemPtr &item);
    // A live recording is not paused but ended: the engine finishes what it recorded into a file.
    void pauseDownload(const LibraryItemPtr &item);
    void endRecording(const LibraryItemPtr &item);
    // `retry`: a Retry of a failed row, whose parse asks the site afresh.
    void requestParse(const LibraryItemPtr &item, bool retry = false);
    // `waiting`: the wait a try after a passing failure goes on telling (kWaitingStates bits), 0 for a fresh parse.
    void reparseItem(const LibraryItemPtr &item, int waiting = 0);
    void stopTask(const LibraryItemPtr &item);
    void failItemByTaskId(int callbackId, int unused, int code);
    // The text is the sign-in page the row offers.
    void failItemByTaskIdWithMessage(int callbackId, int code, const QString &text);
    // A parse's result code: the engine's verdict, never waited out (a site that named a delay past the row's wait
    // is answered so with its status).
    void failItem(int fileId, int code);
    void failItemWithMessage(int fileId, int code, const QString &text);
    // Keeps a failed item's result code and detail in its row for the next start; code 0 forgets them.
    void storeError(int fileId, int code, const QString &detail);
    void registerParseRequest(int parseRequestId, const LibraryItemPtr &item);
    void dropParseRequest(int parseRequestId);
    int companionTaskId(int fileId);
    void setCompanionTaskId(int fileId, int taskId);
    // Saves the picture under a free, safe name made from the title; returns that path. The record lives here, so
    // whoever asked may go away before the engine is done.
    QString downloadToFile(const QString &folder, const QString &title, const QString &extension, const QString &url,
                           const PictureOptions &options);
    QString downloadToFile(const QString &folder, const QString &title, const QString &extension, const QString &url);

    // Files a finished download; the item is announced with sArchivesLibraryItem once its file is in place.
    // Returns the known item of the file id (null when none).
    LibraryItemPtr ArchiveLibrary(int fileId);
    // The previous generation's music and video folders, taken into the library on a thread of their own.
    // Nothing starts it yet; a second call imports the folders again.
    void startOldStoreImport();
    // Blocks: every playable file of the two folders is filed as a finished item. Not on the GUI thread.
    void importOldStore();

    // Lookups.
    LibraryItemPtr getItem(int fileId, bool noLibrary);
    LibraryItemPtr findByEngineId(int callbackId);
    void registerItem(const LibraryItemPtr &item);
    bool isDownloaded(const QString &pageLink, const QString &format);
    // Where a page link stands in that format's kind, for a bulk download that skips what is downloaded: filed, or
    // under way in the queue (waiting, parsing, running, converted or filed now). A paused, failed or stopped row
    // of it is neither: the link is downloaded again.
    enum class Presence { Absent, Filed, InQueue };
    Presence presenceOf(const QString &pageLink, const QString &format);
    // How many different links below the page's own (the tracks of an item of several) are filed in that format's
    // kind.
    int downloadedBelow(const QString &pageLink, const QString &format);
    bool isInQueue(const QString &sourceLink, const QString &downloadLink, const QString &format, int quality);
    bool hasActiveTasks();
    void addDownloadedItem(const LibraryItemPtr &item);
    void removeDownloadedItem(const LibraryItemPtr &item);
    void removeDownloadedItemById(int fileId);
    void removeDownloadedItemsById(const QVector<int> &fileIds);
    QMap<int, LibraryItemPtr> downloadedItems(bool cachedOnly);
    // 1 for "mp3" and "m4a", 2 for "mp4", "avi" and "mov", else 0.
    static int kindOfFormat(const QString &format);

    // Changes and actions.
    void removeItem(const LibraryItemPtr &item);
    void removeItemById(int fileId);
    void removeDownloadingItems(const QVector<int> &fileIds);
    void removeFiles(const QVector<int> &fileIds, bool perItem);
    // Finished items whose files are gone leave the library. The files are looked at on a worker thread; the
    // library then changes in one batch with one sRemoveLibraryItems. An item whose download location itself is
    // gone stays: an unmounted drive must not empty the library.
    void removeMissingFiles(const QVector<LibraryItemPtr> &items);
    void changeFileState(int fileId, LibraryItem::FileState fileState);
    void viewSourceLink(int fileId);
    void copyItemUrl(int fileId);
    void viewLink(const QString &link);
    void browseAdultPage();
    void removeVirtualItem(const LibraryItemPtr &item);
    void checkLargeDownloadTip();
    void tellDiskFull(const LibraryItem &item);
    void updateLibraryRow(int fileId, const QString &duration, const QString &downloadLink, const QString &title,
                          qint64 fileSize, const QString &thumbnail, const QString &favicon, int quality, int hasCc,
                          int kind, int showThumbnail, const QString &meta);

signals:
    void sChangeFileState(int nFileId, LibraryItem::FileState fileState);
    void sInsertLibraryItem(LibraryItemPtr item);
    void sArchivesLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItem(LibraryItemPtr item);
    void sRemoVevirtualLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItems(QVector<int> fileIds);
    void sUpdateLibraryItem(LibraryItemPtr item);
    void sViewSourceLink(QString url, bool bNew);
    void sBrowseAdultPage();
    void sDownloadComplete(LibraryItemPtr item);
    void sAllTaskComplete();
    void sShowBallAnimation(QPoint point = QPoint());
    void sAllLibraryData(QVector<LibraryItemPtr> vec);
    void sLibraryDataInit();
    void sLibraryDataGetAllLibrary(QString sql);
    void sLibraryDataGetDownloaded(QString sql);
    void sShowSettingPage();
    void sUpdateRepeatDownState();
    void sReparseAllItems();
    void sPlayMusic(int fileId);
    void sShowLargeDownloadTip(bool visible);
    // A download failed for want of room; told once until a download is filed again.
    void sDiskFull();
    void sBatchNewItemCount(int conut);

public slots:
    void onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec);
    // Takes out of the library the finished music, video and subtitle items whose file is gone.
    void onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list);
    void onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onSDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                        qlonglong downloadedSize, int downloadSpeed);
    void onSDownloadDone(int callbackId, int threadIdx);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void onhiveConvertProgress(int callbackId, int filetype, int progress);
    void onReparseDownloadItem(int fileId);
    void onSubtitlesSettled(int fileId);

private:
    explicit DataManage(QObject *parent);

    void connectLibraryData();
    void connectEngine();
    // Blocks until the batch worker has left; it takes no new request afterwards.
    void stopWorker();
    // `retry`: the engine reads the page afresh rather than answer with what it read of it a moment ago.
    void sendParseRequest(const LibraryItemPtr &item, const QString &folder, bool retry);
    int startEngineDownload(const LibraryItem &item);
    static QString savePathOf(const LibraryItem &item);
    // A re-parse stops the item's task but keeps its partial file, which the next task on the same path resumes.
    void parkEngineTask(const LibraryItem &item);
    // The parked task of the item, no longer parked; its task id is -1 when there is none.
    struct ParkedTask
    {
        int taskId = -1;
        QString savePath;
    };
    ParkedTask takeParkedTask(int fileId);
    void countHeldOncePaused(const LibraryItemPtr &item);
    void settleParkedTask(const LibraryItem &item);
    void cancelEngineWork(const LibraryItem &item);
    void forgetEngineIds(const LibraryItem &item);
    void forgetItem(const LibraryItem &item);
    void fail(const LibraryItemPtr &item, int code);
    // A parse that failed on a failure that passes waits and asks again; any other fails the item.
    void failParse(const LibraryItemPtr &item, int code);
    void parseAgainAfterWait(int fileId);
    void failWithMessage(const LibraryItemPtr &item, int code, const QString &text);
    // Deletes the item's files and side files, without touching its library row.
    void deleteItemFiles(const LibraryItem &item);
    void removeItemAndFiles(const LibraryItemPtr &item);
    static void removeEmptyListFolder(const QString &filePath);
    // Worker side of removeMissingFiles: the missing items, their files and rows already removed.
    QVector<LibraryItemPtr> removeMissingOnDisk(const QVector<LibraryItemPtr> &items);
    void removeMissingBatch(const QVector<LibraryItemPtr> &missing);
    void importOldFolder(const QString &folder, int kind, const QString &defaultFormat);
    LibraryArchiver::Job archiveJobOf(const LibraryItem &item, int baseKind);
    // Off the GUI thread, on the rows read at start: the unfinished ones whose file is complete (or already moved by a
    // filing that a quit or a kill cut short), with what filing needs of them that the bulk read left out.
    static QVector<LibraryItemPtr> filingToResume(const QVector<LibraryItemPtr> &items, QHash<int, QString> *marks);
    void resumeFiling(const QVector<LibraryItemPtr> &items, const QHash<int, QString> &marks);
    // Filing takes no new work and stops at its next resumable step; the filing threads end.
    void stopFiling();
    void startArchiving(const LibraryArchiver::Job &job);
    void archiveFinished(const LibraryArchiver::Job &job, const LibraryArchiver::Result &result);
    struct PendingPicture
    {
        QString path;
        QString folder;
        QString title;
        PictureOptions options;
        bool failed = false;
    };
    void failPictureDownload(int callbackId, PictureFailure failure);
    void finishPictureDownload(int callbackId);
    bool takeBatchRequest(QJsonObject *request);
    // False when the request was left early.
    bool prepareBatchItems(const QJsonObject &request);
    bool handOverPreparedItems();
    void handOver(const LibraryItemPtr &item, bool first);
    void waitWhileEmptying();
    // Leaves the current request: its items not handed over are dropped (and their rows removed on Delete All).
    void leaveBatch(const char *exitName);
    void discardItems(const QList<LibraryItemPtr> &items);
    // The finished items by file id and their file ids by page link.
    struct FinishedIndex
    {
        QMap<int, LibraryItemPtr> items;
        QMultiMap<QString, int> byLink;
    };
    static FinishedIndex finishedIndexOf(const QVector<LibraryItemPtr> &items);
    // Takes in an index built off this thread, with the items filed since it was built.
    void takeFinishedIndex(FinishedIndex &index);

    // One lock for the three item maps; each of the other maps has its own. None is held while calling out.
    QMutex m_mapMutex;
    QMap<int, LibraryItemPtr> m_itemsByTaskId;
    QMap<int, LibraryItemPtr> m_itemsByParseId;
    QMap<int, LibraryItemPtr> m_itemsByFileId;
    QHash<int, ParkedTask> m_parkedTasks; // by file id, under the map lock as well
    QMutex m_companionMutex;
    QMap<int, int> m_companionTaskIds;
    QMutex m_finishedMutex;
    QMap<int, LibraryItemPtr> m_finishedItems;
    // The finished items' file ids by page link, so a downloaded check reads a few items, not the library; in the
    // links' order, so the links below an item's own are found together.
    QMultiMap<QString, int> m_finishedByLink;

    // GUI thread only: items whose file is being filed (some waiting for their subtitles first), removals that wait for
    // it, items whose filing failed, and picture downloads with the name reserved for them.
    QSet<int> m_archiving;
    QHash<int, LibraryArchiver::Job> m_awaitingSubtitles;
    QSet<int> m_removeAfterArchive;
    QSet<int> m_archiveFailed;
    QHash<int, QString> m_filingMarks; // the names that filings cut short chose, by file id
    std::atomic<bool> m_filingStopped { false };
    std::atomic<int> m_filingCount { 0 };
    bool m_diskFullTold = false;
    QHash<int, PendingPicture> m_pictureDownloads;
    ParseWaits m_parseWaits;

    // The batch worker. Its flags are single words written on one thread and read on the other.
    std::atomic<bool> m_batchQueued { false };
    std::atomic<bool> m_batchAbort { false };
    std::atomic<bool> m_emptying { false };
    std::atomic<bool> m_pauseNewItems { false };
    std::atomic<bool> m_discardBatch { false };
    std::atomic<int> m_running { 1 };
    QMutex m_batchListMutex; // guards the request list and whether the worker is at work
    QList<QJsonObject> m_batchRequests;
    bool m_workerActive = false;
    QMutex m_preparedMutex;
    QList<LibraryItemPtr> m_preparedItems;
    QMutex m_waitMutex;
    QWaitCondition m_waitCondition;
    Stdthread m_worker;

    QThreadPool m_archivePool;
    QThreadPool m_rowWriter;
    QThreadPool m_importPool;
    QThread m_libraryDataThread;
};
