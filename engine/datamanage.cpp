#include "datamanage.h"

#include "app/appinfo.h"
#include "app/filenames.h"
#include "app/fileutils.h"
#include "app/ganalytics.h"
#include "app/linkextraction.h"
#include "app/shellhelpers.h"
#include "data/config.h"
#include "data/database.h"
#include "data/librarydata.h"
#include "data/playlist.h"
#include "data/storagepath.h"
#include "engine/batchentry.h"
#include "engine/downloadrecords.h"
#include "engine/grabhiveutil.h"
#include "engine/hightspeedmanage.h"
#include "engine/oldstoredataimportrun.h"
#include "engine/playlistloadmananger.h"
#include "engine/subtitledownloader.h"
#include "grabhiveutil/heldbytes.h"
#include "grabhiveutil/networkwait.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <memory>

namespace {

QString allLibrarySql()
{
    return Database::libraryListQuery() + QStringLiteral(" ORDER BY fileId DESC");
}

const char kDownloadingFolder[] = "../.10c5d0172/5a869/58bb80/downloading/";
constexpr int kLargeDownloadCount = 300;
constexpr qint64 kLargeDownloadTipInterval = 86400;
constexpr unsigned long kHandOverPauseMs = 100;
constexpr int kSubtitleWaitMs = 60000;
// A state the parse map never holds in practice; kept out of the running count all the same.
constexpr int kIgnoredParseState = 0x4104;
// The engine stops a paused task on its own thread a moment after the call: its part and record are final by then.
constexpr int kPauseSettleMs = 500;

// What an unfinished row's part holds, counted as the engine counts it when the row goes on, with the path as the
// engine is given it.
qint64 heldBytesOf(const QString &filePath)
{
    return qint64(HeldBytes::count(filePath.toLocal8Bit().toStdString()));
}

// A row the queue moves on by itself: waiting, parsing, running, converted or filed, and not held by a pause, a
// failure or a stop.
bool isUnderWay(const LibraryItem &item)
{
    constexpr int kMoving = DataManage::ProgressDownloading | DataManage::ProgressQueued | DataManage::ProgressParsing
        | DataManage::ProgressConverting | DataManage::ProgressMerging | DataManage::ProgressWaitingConversion
        | DataManage::ProgressWaitingMerge;
    constexpr int kHeld = DataManage::ProgressPaused | DataManage::ProgressFailed | DataManage::ProgressStopped;
    const int state = item.progressState();
    return item.isDownloading() && (state & kMoving) != 0 && (state & kHeld) == 0;
}

bool isRemovableKind(int kind)
{
    return kind == LibraryItem::KindMusic || kind == LibraryItem::KindVideo || kind == LibraryItem::KindSubtitle;
}

// What the file check needs of an item, apart from the item that the GUI thread keeps changing.
LibraryItemPtr pathsOf(const LibraryItem &item)
{
    LibraryItemPtr paths(new LibraryItem);
    paths->fileId = item.fileId;
    paths->medialocation = item.medialocation;
    paths->locationId = item.locationId;
    paths->filePath = item.filePath;
    return paths;
}

int baseKindOf(int kind)
{
    return kind & ~(LibraryItem::KindDownloading | LibraryItem::KindHls | LibraryItem::KindDash);
}

bool isArchivableKind(int baseKind)
{
    return baseKind == LibraryItem::KindMusic || baseKind == LibraryItem::KindVideo
        || baseKind == LibraryItem::KindSubtitle || baseKind == LibraryItem::KindImage;
}

// Begin codes from here on are told as failed transfers, not as network trouble.
constexpr int kFirstServerErrorCode = 499;

bool isSuccessCode(int code)
{
    return code == 200 || code == 206;
}

// A batch item's source link: the page link followed by its download parameters.
bool isParameterText(const QString &sourceLink)
{
    return sourceLink.indexOf(QLatin1String("\"quality")) > 0;
}

int locationIdOrInsert(const QString &folder)
{
    StoragePath *storage = StoragePath::instance();
    const int id = storage->locationIdOfPath(folder);
    return id >= 0 ? id : storage->insertLocation(folder);
}

// The transfer library's time-out, as a parse reports it.
constexpr int kParseTimedOut = 28;

// The state bit a parse's wait sets, the way the engine's operate code tells a transfer's.
int waitingState(NetworkWait::Cause cause)
{
    switch (cause) {
    case NetworkWait::Cause::Server:
        return DataManage::ProgressWaitingServer;
    case NetworkWait::Cause::Proxy:
        return DataManage::ProgressWaitingProxy;
    case NetworkWait::Cause::Slow:
        return DataManage::ProgressSendingSlowly;
    case NetworkWait::Cause::Network:
        break;
    }
    return DataManage::ProgressWaitingNetwork;
}

} // namespace

DataManage *DataManage::instance(QObject *parent)
{
    static DataManage *const manager = new DataManage(parent);
    return manager;
}

DataManage::DataManage(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    Database::instance();
    // Filing is mostly waiting for ffprobe, ffmpeg and the disk: one at a time per core keeps up with the engine.
    m_archivePool.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
    // A write on this thread could wait for the database's write lock; row updates go through one thread instead,
    // in the order they were asked for.
    m_rowWriter.setMaxThreadCount(1);
    m_importPool.setMaxThreadCount(1);
    m_worker.setTask(this);
    // Side files move with their media file on the filing threads; the service itself belongs to this thread.
    SubtitleDownloader::instance();
    // The worker posts bulk usage records; their sender must belong to this thread.
    DownloadRecords::instance();
    connectLibraryData();
    connectEngine();
    // The manager outlives the application object, but its worker uses objects the application owns (the usage
    // records' sender among them): the worker ends before they are deleted.
    qAddPostRoutine([] {
        DataManage *manager = DataManage::instance();
        manager->stopWorker();
        manager->stopFiling();
    });
}

void DataManage::stopFiling()
{
    m_filingStopped = true;
    m_archivePool.clear();
    m_importPool.clear();
    m_archivePool.waitForDone();
    m_rowWriter.waitForDone();
    m_importPool.waitForDone();
}

void DataManage::stopWorker()
{
    m_running = 0;
    m_batchAbort = true;
    m_worker.stop();
    m_emptying = false;
    wakeWorker();
    // It leaves at its next check of these flags, within one item.
    m_worker.wait();
}

void DataManage::connectLibraryData()
{
    auto *libraryData = new LibraryData(heldBytesOf);
    libraryData->moveToThread(&m_libraryDataThread);
    connect(&m_libraryDataThread, &QThread::finished, libraryData, &QObject::deleteLater);
    connect(this, &DataManage::sLibraryDataInit, libraryData, &LibraryData::doInit);
    connect(libraryData, &LibraryData::sLibraryGet, this, &DataManage::onLibraryData_GetAllLibraryCallback);
    connect(this, &DataManage::sLibraryDataGetAllLibrary, libraryData, &LibraryData::doLibraryGet);
    connect(libraryData, &LibraryData::sDownloadedGet, this, &DataManage::onLibraryData_GetDownloadedCallback);
    connect(this, &DataManage::sLibraryDataGetDownloaded, libraryData, &LibraryData::doDownloadedGet);
    m_libraryDataThread.start(QThread::InheritPriority);
    emit sLibraryDataInit();
}

void DataManage::connectEngine()
{
    Grabhiveutil *engine = Grabhiveutil::instance();
    connect(engine, &Grabhiveutil::sDownloading, this, &DataManage::onSDownloading);
    connect(engine, &Grabhiveutil::sDownloadBegin, this, &DataManage::onSDownloadBegin);
    connect(engine, &Grabhiveutil::sDownloadDone, this, &DataManage::onSDownloadDone);
    connect(engine, &Grabhiveutil::sDownloadOperateState, this, &DataManage::onSDownloadOperateState);
    connect(engine, &Grabhiveutil::sConvertProgress, this, &DataManage::onhiveConvertProgress);
    connect(engine, &Grabhiveutil::sReparseDownloadItem, this, &DataManage::onReparseDownloadItem);
    connect(engine, &Grabhiveutil::sReparseAllItems, this, &DataManage::sReparseAllItems);
    connect(SubtitleDownloader::instance(), &SubtitleDownloader::sSettled, this, &DataManage::onSubtitlesSettled);
}

// ---- New items and the library

LibraryItemPtr DataManage::insertLibrary(const QString &thumbnail, const QString &favicon, int quality, int hasCc,
                                         int hideThumbnail, const QString &title, qint64 fileSize,
                                         const QString &duration, const QString &mediaLink, const QString &sourceLink,
                                         const QString &format, const QString &folder, int kind, int isBatch,
                                         const QString &meta, bool batch, const QString &playlistHead)
{
    LibraryItemPtr item(new LibraryItem);
    item->snapshot = thumbnail;
    item->favicon = favicon;
    item->quality = quality;
    item->specQuality = quality;
    item->hasCc = hasCc;
    item->showSnapshot = hideThumbnail != 0 ? 0 : 1;
    item->relativepath = QLatin1String(kDownloadingFolder) + QUuid::createUuid().toString() + QLatin1Char('.') + format;
    item->filePath = StoragePath::storageFolder() + item->relativepath;
    item->format = format;
    item->sourceUrl = sourceLink;
    item->downloadUrl = mediaLink;
    item->title = title;
    item->medialocation = kind;
    if (fileSize < 0) {
        qWarning("[Download insertLibrary] filesize(%lld) < 0", static_cast<long long>(fileSize));
        fileSize = 0;
    }
    item->setFileSize(fileSize);
    item->setDuration(duration);
    item->state = LibraryItem::FileNew;
    item->isBatch = isBatch;
    item->meta = meta;
    item->playlistHead = playlistHead;
    item->locationId = locationIdOrInsert(folder);
    // Values are bound by the writer, so the title goes in as it is.
    item->fileId = Database::instance()->queueLibraryInsert(
        thumbnail, favicon, quality, hasCc, hideThumbnail, title, fileSize, format, meta, kind, item->locationId,
        item->relativepath, duration, mediaLink, sourceLink, isBatch, LibraryItem::FileNew, playlistHead);
    item->setPausedOrQueued(m_pauseNewItems);

    int known = 0;
    {
        QMutexLocker locker(&m_mapMutex);
        m_itemsByFileId.insert(item->fileId, item);
        known = m_itemsByFileId.size();
    }
    if (batch)
        item->setCountOnInsert(false);
    if (known > kLargeDownloadCount)
        checkLargeDownloadTip();
    return item;
}

LibraryItemPtr DataManage::insertPlaylistPlaceholder(const QString &link, bool showBall, const QPoint &point)
{
    if (showBall)
        emit sShowBallAnimation(point);
    const LibraryItemPtr item
        = insertLibrary(QString(), QString(), 0, 0, 0, link, 0, QString(), QString(), link, QStringLiteral("mp3"),
                        QString(), LibraryItem::KindPlaylistEntry, 0, QString(), false, QString());
    Database::instance()->flushPendingInserts();
    emit sInsertLibraryItem(item);
    return item;
}

LibraryItemPtr DataManage::createImageItem(const QString &filePath, const QString &favicon, const QString &title,
                                           const QString &mediaLink, const QString &sourceLink, const QString &format,
                                           const QString &folder, const QString &relativePath)
{
    LibraryItemPtr item(new LibraryItem);
    item->snapshot = filePath;
    item->filePath = filePath;
    item->favicon = favicon;
    item->relativepath = relativePath;
    item->format = format;
    item->sourceUrl = sourceLink;
    item->downloadUrl = mediaLink;
    item->title = title;
    item->medialocation = LibraryItem::KindImage;
    const qint64 size = QFileInfo(filePath).size();
    if (size > 0)
        item->setFileSize(size);
    item->state = LibraryItem::FileNew;
    item->locationId = locationIdOrInsert(folder);
    Database *database = Database::instance();
    item->fileId = database->queueLibraryInsert(filePath, favicon, -1, -1, 0, title, item->fileSize(), format,
                                                QString(), LibraryItem::KindImage, item->locationId, relativePath,
                                                QString(), mediaLink, sourceLink, 0, LibraryItem::FileNew, QString());
    // The callers announce it at once as filed.
    database->flushPendingInserts();
    return item;
}

void DataManage::requestAllLibrary()
{
    emit sLibraryDataGetAllLibrary(allLibrarySql());
}

void DataManage::onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec)
{
    // The finished items come from the rows the reader loaded, not from a second query. Indexing a large library
    // takes tens of milliseconds: it is done on a pool thread, and the pages hear of the library once it is in.
    QThreadPool::globalInstance()->start([this, vec] {
        auto index = std::make_shared<FinishedIndex>(finishedIndexOf(vec));
        QHash<int, QString> marks;
        const QVector<LibraryItemPtr> resumable = filingToResume(vec, &marks);
        QMetaObject::invokeMethod(
            this,
            [this, vec, index, resumable, marks] {
                takeFinishedIndex(*index);
                emit sAllLibraryData(vec);
                resumeFiling(resumable, marks);
            },
            Qt::QueuedConnection);
    });
}

DataManage::FinishedIndex DataManage::finishedIndexOf(const QVector<LibraryItemPtr> &items)
{
    FinishedIndex index;
    for (const LibraryItemPtr &item : items) {
        if (!item->isDownloading() && !index.items.contains(item->fileId)) {
            index.items.insert(item->fileId, item);
            index.byLink.insert(stripDownloadParams(item->sourceUrl), item->fileId);
        }
    }
    return index;
}

void DataManage::takeFinishedIndex(FinishedIndex &index)
{
    QMutexLocker locker(&m_finishedMutex);
    for (const LibraryItemPtr &item : qAsConst(m_finishedItems)) {
        if (!index.items.contains(item->fileId)) {
            index.items.insert(item->fileId, item);
            index.byLink.insert(stripDownloadParams(item->sourceUrl), item->fileId);
        }
    }
    m_finishedItems.swap(index.items);
    m_finishedByLink.swap(index.byLink);
}

void DataManage::onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list)
{
    removeMissingFiles(list);
}

// ---- Bulk requests

void DataManage::batchDownload(const QJsonObject &request, bool showBall)
{
    qInfo() << "[DataManage::batchDownload]" << request;
    bool startWorker = false;
    {
        QMutexLocker locker(&m_batchListMutex);
        m_batchRequests.append(request);
        m_batchQueued = true;
        startWorker = !m_workerActive;
        m_workerActive = true;
    }
    if (showBall)
        emit sShowBallAnimation(QPoint(0, 0));
    if (startWorker) {
        // A worker that saw the list empty is returning; let it end so that the thread can start again.
        m_worker.wait();
        m_worker.start(QThread::InheritPriority);
    }
}

int DataManage::pendingItemCount()
{
    QMutexLocker locker(&m_preparedMutex);
    return m_preparedItems.size();
}

int DataManage::queuedBatchCount()
{
    QMutexLocker locker(&m_batchListMutex);
    return m_batchRequests.size();
}

void DataManage::setBatchAbort(bool abort)
{
    if (m_batchQueued)
        m_batchAbort = abort;
}

void DataManage::clearQueuedBatches()
{
    QMutexLocker locker(&m_batchListMutex);
    m_batchRequests.clear();
}

void DataManage::clearPendingInserts()
{
    QList<LibraryItemPtr> dropped;
    {
        QMutexLocker locker(&m_preparedMutex);
        dropped.swap(m_preparedItems);
    }
    m_discardBatch = true;
    discardItems(dropped);
}

void DataManage::discardItems(const QList<LibraryItemPtr> &items)
{
    if (items.isEmpty())
        return;
    QVector<int> fileIds;
    for (const LibraryItemPtr &item : items) {
        forgetItem(*item);
        fileIds << item->fileId;
    }
    // Their rows may still be queued: stored first, so that marking them removed reaches them.
    Database *database = Database::instance();
    database->flushPendingInserts();
    database->removeLibraryItems(fileIds);
}

void DataManage::wakeWorker()
{
    QMutexLocker locker(&m_waitMutex);
    m_waitCondition.wakeAll();
}

QString DataManage::playlistHeadText(const QJsonObject &entry)
{
    return BatchEntry::playlistHeadOf(entry);
}

void DataManage::run()
{
    QJsonObject request;
    while (takeBatchRequest(&request)) {
        if (m_running == 0) {
            leaveBatch("Out A");
            return;
        }
        m_discardBatch = false;
        if (!prepareBatchItems(request) || !handOverPreparedItems())
            return;
        m_pauseNewItems = false;
        m_batchAbort = false;
    }
}

bool DataManage::waitUntilSettled(QDeadlineTimer deadline)
{
    if (m_running == 0) {
        m_filingStopped = true;
        m_archivePool.clear();
    }
    // Each is waited for on its own: one that is late does not take the others' time.
    const bool filed = m_archivePool.waitForDone(int(deadline.remainingTime()));
    const bool written = m_rowWriter.waitForDone(int(deadline.remainingTime()));
    const bool workerDone = m_worker.wait(deadline);
    if (!(workerDone && filed && written))
        qWarning() << "[DataManage] still busy: batch worker" << !workerDone << "filing" << m_filingCount
                   << "row writer" << !written;
    return workerDone && filed && written;
}

bool DataManage::takeBatchRequest(QJsonObject *request)
{
    QMutexLocker locker(&m_batchListMutex);
    // The queued flag stays set while any request waits, so that an abort reaches every one of them.
    if (m_batchRequests.isEmpty()) {
        m_batchQueued = false;
        m_workerActive = false;
        return false;
    }
    *request = m_batchRequests.takeFirst();
    return true;
}

bool DataManage::prepareBatchItems(const QJsonObject &request)
{
    const QJsonArray entries = request.value(QStringLiteral("url")).toArray();
    const bool allPause = request.value(QStringLiteral("allPause")).toString() == QLatin1String("yes");
    const QString currentLocation = StoragePath::instance()->currentLocation(false);
    qInfo() << "Items size" << entries.size();
    int prepared = 0;
    QStringList qualities;
    for (const QJsonValue &value : entries) {
        if (m_batchAbort) {
            leaveBatch("Out B");
            return false;
        }
        qualities << DownloadRecords::batchQualityText(value.toObject());
        const BatchEntry entry(value.toObject());
        const LibraryItemPtr item = insertLibrary(
            entry.text("checkedThumbnail"), entry.text("checkedFavicon"), entry.quality(), 0, 0, entry.title(), 0,
            entry.text("duration"), entry.mediaLink(), entry.parameterText(), entry.format(),
            entry.location(currentLocation), entry.kind(), 0, entry.listMeta(), true, entry.playlistHead());
        if (!item)
            continue;
        item->setProgressState(allPause ? int(ProgressPaused) : ProgressQueued | ProgressParsing);
        item->setAudioTrackLanguage(entry.audioTrackLanguage());
        if (entry.isInstagram()) {
            if (!item->isImage()) {
                const int parseId = Grabhiveutil::instance()->requestFromRemoteWebServer(
                    item->sourceUrl + QString::number(item->fileId));
                item->setReparseId(parseId);
                registerParseRequest(parseId, item);
            }
            // Starting touches what only the GUI thread may touch.
            QMetaObject::invokeMethod(
                this, [this, item] { startDownload(item); }, Qt::QueuedConnection);
            continue;
        }
        QMutexLocker locker(&m_preparedMutex);
        m_preparedItems.append(item);
        ++prepared;
    }
    emit sBatchNewItemCount(prepared);
    if (!qualities.isEmpty())
        DownloadRecords::instance()->postBatchDownloadRecord(qualities);
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads"));
    return true;
}

bool DataManage::handOverPreparedItems()
{
    for (bool first = true;; first = false) {
        if (pendingItemCount() == 0)
            return true;
        waitWhileEmptying();
        if (m_running == 0) {
            leaveBatch("Out C");
            return false;
        }
        if (m_batchAbort) {
            leaveBatch("Out D");
            return false;
        }
        LibraryItemPtr item;
        {
            QMutexLocker locker(&m_preparedMutex);
            // Delete All may have taken them while the worker waited.
            if (m_preparedItems.isEmpty())
                return true;
            item = m_preparedItems.takeFirst();
        }
        handOver(item, first);
    }
}

void DataManage::handOver(const LibraryItemPtr &item, bool first)
{
    if (first) {
        qInfo() << "getPrepareItem insert item:" << item->fileId;
        QThread::msleep(kHandOverPauseMs);
    }
    const bool paused = m_pauseNewItems;
    if (paused)
        item->setProgressState(ProgressPaused);
    Database::instance()->flushPendingInserts();
    emit sInsertLibraryItem(item);
    QString requestText = item->sourceUrl + QString::number(item->fileId);
    const QString language = item->audioTrackLanguage();
    if (!language.isEmpty() && language != QLatin1String("Original Audio")) {
        requestText += QStringLiteral("#audiotrack:") + language;
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_other_audio"));
    } else {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_original_audio"));
    }
    if (paused)
        return;
    const int parseId = Grabhiveutil::instance()->requestFromRemoteWebServer(requestText);
    item->setReparseId(parseId);
    registerParseRequest(parseId, item);
    QThread::msleep(kHandOverPauseMs);
}

void DataManage::waitWhileEmptying()
{
    QMutexLocker locker(&m_waitMutex);
    while (m_emptying)
        m_waitCondition.wait(&m_waitMutex);
}

void DataManage::leaveBatch(const char *exitName)
{
    QList<LibraryItemPtr> left;
    {
        QMutexLocker locker(&m_preparedMutex);
        left.swap(m_preparedItems);
    }
    // Only a confirmed Delete All removes rows, and only those of this request; a quitting program keeps its
    // unfinished items for the next start.
    if (m_discardBatch)
        discardItems(left);
    else
        for (const LibraryItemPtr &item : qAsConst(left))
            forgetItem(*item);
    m_pauseNewItems = false;
    m_batchAbort = false;
    m_discardBatch = false;
    {
        QMutexLocker locker(&m_batchListMutex);
        m_batchQueued = !m_batchRequests.isEmpty();
        m_workerActive = false;
    }
    qInfo() << exitName;
}

// ---- Start, pause, stop and re-parse

int DataManage::restoredState(const LibraryItem &item)
{
    if (!isSuccessCode(item.httpCode()))
        return ProgressFailed;
    return item.downloadedSize() > 0 ? ProgressPaused : ProgressStopped;
}

void DataManage::startDownload(const LibraryItemPtr &item)
{
    if (!item || m_archiving.contains(item->fileId))
        return;
    // A failed row started again is a Retry: its parse asks afresh, and its wait begins anew.
    const bool retry = item->progressState() & ProgressFailed;
    if (retry)
        storeError(item->fileId, 0, QString());
    // A playlist row goes back to its loader, which pages through the list again.
    if (item->isPlaylistEntry()) {
        PlaylistLoadMananger::instance()->addPlaylist(item->title, false, QPoint(0, 0), item,
                                                      Config::instance()->pasteUrlFormat());
        return;
    }
    if (item->progressState() & (ProgressDownloading | ProgressConverting | ProgressMerging))
        return;
    if (m_archiveFailed.remove(item->fileId)) {
        item->setHttpCode(200);
        item->setProgressState(ProgressQueued);
        emit sUpdateLibraryItem(item);
        ArchiveLibrary(item->fileId);
        return;
    }
    if (item->httpCode() == 403 || item->httpCode() < 200) {
        qInfo() << "[Retry parse] code" << item->httpCode() << item->sourceUrl << item->downloadUrl
                << item->standbyUrls;
        reparseItem(item);
        return;
    }
    // From here on the item's row must survive a kill.
    Database::instance()->storeQueuedRow(item->fileId);
    item->setProgressState(ProgressQueued);
    if (item->callbackId() >= 0) {
        Grabhiveutil::instance()->resumeDownload(item->callbackId());
        emit sUpdateLibraryItem(item);
        return;
    }
    if (item->downloadUrl.isEmpty() || !QUrl(item->downloadUrl).isValid()) {
        if (item->reparseId() < 0)
            requestParse(item, retry);
        emit sUpdateLibraryItem(item);
        return;
    }
    settleParkedTask(*item);
    const int taskId = startEngineDownload(*item);
    item->setCallbackId(taskId);
    {
        QMutexLocker locker(&m_mapMutex);
        m_itemsByTaskId.insert(taskId, item);
    }
    emit sUpdateLibraryItem(item);
    emit sInsertLibraryItem(item);
}

QString DataManage::savePathOf(const LibraryItem &item)
{
    // A video link and an audio link ("V;A") are saved as the video path and the same path with ".mp3".
    return item.downloadUrl.contains(QLatin1Char(';'))
        ? item.filePath + QLatin1Char(';') + item.filePath + QStringLiteral(".mp3")
        : item.filePath;
}

int DataManage::startEngineDownload(const LibraryItem &item)
{
    const QString savePath = savePathOf(item);
    Grabhiveutil *engine = Grabhiveutil::instance();
    if (item.hasCc > 1)
        return engine->downloadFile(item.downloadUrl, savePath, item.engineExtra, false, 0, 0);
    if (item.isSubtitle() && !item.isHls() && !item.isDash())
        return engine->downloadFile(item.downloadUrl, savePath, item.engineExtra, false, 0, -1);
    int flags = item.isVideo() ? 2 : 1;
    if (item.isHls())
        flags += 4;
    else if (item.isDash())
        flags += 8;
    // The conversion writes the song's tags and cover in its own pass, so filing has nothing left to write.
    return engine->downloadFile(item.downloadUrl, savePath,
                                LibraryArchiver::engineExtra(item, baseKindOf(item.medialocation)),
                                HightSpeedManage::instance()->isOn(), flags, item.quality);
}

void DataManage::pauseDownload(const LibraryItemPtr &item)
{
    if (!item)
        return;
    if (item->isHttpLive())
        return endRecording(item);
    qInfo("[pause item]%d", item->callbackId());
    item->setProgressState(ProgressPaused);
    int id = item->callbackId();
    if (id < 0) {
        id = item->reparseId();
        item->setReparseId(-1);
        // The engine drops a paused parse without answering; the next start asks again.
        QMutexLocker locker(&m_mapMutex);
        m_itemsByParseId.remove(id);
    }
    if (id >= 0)
        Grabhiveutil::instance()->pauseDownload(id);
    emit sUpdateLibraryItem(item);
    if (item->callbackId() >= 0)
        countHeldOncePaused(item);
}

// The engine's last report may be a drip behind what the paused task keeps: the row tells what its part holds, as it
// will after a restart.
void DataManage::countHeldOncePaused(const LibraryItemPtr &item)
{
    const int taskId = item->callbackId();
    const QString path = item->filePath;
    QTimer::singleShot(kPauseSettleMs, this, [this, item, taskId, path] {
        m_rowWriter.start([this, item, taskId, path] {
            const qint64 held = heldBytesOf(path);
            QMetaObject::invokeMethod(
                this,
                [this, item, taskId, held] {
                    // Without a record that loads the report stands; a row started again reports anew.
                    if (held <= 0 || !item->isPaused() || item->callbackId() != taskId)
                        return;
                    item->setDownloadedSize(held);
                    emit sUpdateLibraryItem(item);
                },
                Qt::QueuedConnection);
        });
    });
}

void DataManage::endRecording(const LibraryItemPtr &item)
{
    const int companion = companionTaskId(item->fileId);
    Grabhiveutil::instance()->stopDownload(item->callbackId());
    if (companion != -1)
        Grabhiveutil::instance()->stopDownload(companion);
}

void DataManage::requestParse(const LibraryItemPtr &item, bool retry)
{
    if (!item)
        return;
    sendParseRequest(item, StoragePath::instance()->locationPathOfId(item->locationId), retry);
    item->setProgressState(ProgressQueued | ProgressParsing);
    Database::instance()->flushPendingInserts();
    emit sInsertLibraryItem(item);
}

void DataManage::reparseItem(const LibraryItemPtr &item, int waiting)
{
    if (!item)
        return;
    // The old task must not go on writing the path the new one will write; its bytes stay for the new one.
    parkEngineTask(*item);
    if (item->reparseId() >= 0)
        Grabhiveutil::instance()->cancelDownload(item->reparseId());
    forgetEngineIds(*item);
    QString folder = StoragePath::instance()->locationPathOfId(item->locationId);
    if (folder.isEmpty())
        folder = StoragePath::instance()->currentLocation(false);
    item->setCallbackId(-1);
    item->setDownloadedSize(0);
    item->clearThreadProgress();
    item->setHttpCode(200);
    // A re-parse follows a refusal: the link the site gave a moment ago is what failed. A try after a wait asks as
    // the first did, since no failure is kept to answer it.
    sendParseRequest(item, folder, waiting == 0);
    item->setProgressState(ProgressQueued | waiting);
    emit sUpdateLibraryItem(item);
}

void DataManage::sendParseRequest(const LibraryItemPtr &item, const QString &folder, bool retry)
{
    Grabhiveutil *engine = Grabhiveutil::instance();
    const QString fileIdText = QString::number(item->fileId);
    int id = -1;
    if (isParameterText(item->sourceUrl) && !retry) {
        // The parameter text ends with an empty "param*" field, which the file id fills.
        id = engine->requestFromRemoteWebServer(item->sourceUrl + fileIdText);
    } else {
        const bool subtitles = item->hasCc == 1;
        Config *config = Config::instance();
        id = engine->parseUrl(item->isMusic() ? 1 : 2, item->sourceUrl, item->quality,
                              subtitles ? config->subtitleFormat() : QString(),
                              subtitles ? config->subtitleLanguage() : QString(), folder, retry, fileIdText);
    }
    item->setReparseId(id);
    QMutexLocker locker(&m_mapMutex);
    m_itemsByParseId.insert(id, item);
}

void DataManage::stopTask(const LibraryItemPtr &item)
{
    if (!item)
        return;
    cancelEngineWork(*item);
    forgetItem(*item);
}

void DataManage::parkEngineTask(const LibraryItem &item)
{
    if (item.callbackId() < 0)
        return;
    Grabhiveutil::instance()->pauseDownload(item.callbackId());
    QMutexLocker locker(&m_mapMutex);
    m_parkedTasks.insert(item.fileId, { item.callbackId(), savePathOf(item) });
}

DataManage::ParkedTask DataManage::takeParkedTask(int fileId)
{
    QMutexLocker locker(&m_mapMutex);
    return m_parkedTasks.take(fileId);
}

// A new task on the parked task's path takes its partial file over (the engine resumes it when the link and the
// server's validators still match, else starts over); on another path the partial file would be left behind.
void DataManage::settleParkedTask(const LibraryItem &item)
{
    const ParkedTask parked = takeParkedTask(item.fileId);
    if (parked.taskId >= 0 && parked.savePath != savePathOf(item))
        Grabhiveutil::instance()->cancelDownload(parked.taskId);
}

void DataManage::cancelEngineWork(const LibraryItem &item)
{
    Grabhiveutil *engine = Grabhiveutil::instance();
    const int parked = takeParkedTask(item.fileId).taskId;
    if (parked >= 0)
        engine->cancelDownload(parked);
    if (item.callbackId() >= 0)
        engine->cancelDownload(item.callbackId());
    if (item.reparseId() >= 0)
        engine->cancelDownload(item.reparseId());
}

void DataManage::forgetEngineIds(const LibraryItem &item)
{
    QMutexLocker locker(&m_mapMutex);
    m_itemsByTaskId.remove(item.callbackId());
    m_itemsByParseId.remove(item.reparseId());
}

void DataManage::forgetItem(const LibraryItem &item)
{
    QMutexLocker locker(&m_mapMutex);
    m_itemsByTaskId.remove(item.callbackId());
    m_itemsByParseId.remove(item.reparseId());
    m_itemsByFileId.remove(item.fileId);
}

void DataManage::failItemByTaskId(int callbackId, int, int code)
{
    failParse(findByEngineId(callbackId), code);
}

void DataManage::failItem(int fileId, int code)
{
    fail(getItem(fileId, false), code);
}

void DataManage::failItemByTaskIdWithMessage(int callbackId, int code, const QString &text)
{
    failWithMessage(findByEngineId(callbackId), code, text);
}

void DataManage::failItemWithMessage(int fileId, int code, const QString &text)
{
    failWithMessage(getItem(fileId, false), code, text);
}

void DataManage::failWithMessage(const LibraryItemPtr &item, int code, const QString &text)
{
    if (item)
        item->signInUrl = text;
    fail(item, code);
}

void DataManage::failParse(const LibraryItemPtr &item, int code)
{
    if (!item)
        return;
    const int fileId = item->fileId;
    if (!m_parseWaits.waitOut(fileId, code, this, [this, fileId] { parseAgainAfterWait(fileId); }))
        return fail(item, code);
    qInfo().noquote() << "[Parse waits]" << code << item->sourceUrl;
    dropParseRequest(item->reparseId());
    // A page read that timed out found the name and the route and waited on the site, which is what the row waits for.
    const NetworkWait::Cause cause = code == kParseTimedOut ? NetworkWait::Cause::Server : NetworkWait::causeOf(code);
    item->setProgressState(ProgressQueued | waitingState(cause));
    emit sUpdateLibraryItem(item);
}

void DataManage::parseAgainAfterWait(int fileId)
{
    const LibraryItemPtr item = getItem(fileId, true);
    // Paused, removed or started by hand while it waited (its start asked a parse, which may wait for its site's turn
    // and say so): this wait is over.
    if (!item || item->reparseId() >= 0 || !(item->progressState() & kWaitingStates)
        || (item->progressState() & ~kWaitingStates) != ProgressQueued) {
        m_parseWaits.end(fileId);
        return;
    }
    // The row goes on saying what it waits for while the next try runs.
    reparseItem(item, item->progressState() & kWaitingStates);
}

void DataManage::fail(const LibraryItemPtr &item, int code)
{
    if (!item)
        return;
    m_parseWaits.end(item->fileId);
    qInfo().noquote() << "[Download failed]" << code << item->sourceUrl;
    item->setReparseId(-1);
    item->setHttpCode(code);
    item->setProgressState(ProgressFailed);
    storeError(item->fileId, code, item->signInUrl);
    emit sUpdateLibraryItem(item);
}

void DataManage::storeError(int fileId, int code, const QString &detail)
{
    m_rowWriter.start([fileId, code, detail] { Database::instance()->updateLibraryError(fileId, code, detail); });
}

void DataManage::registerParseRequest(int parseRequestId, const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_mapMutex);
    m_itemsByParseId.insert(parseRequestId, item);
}

void DataManage::dropParseRequest(int parseRequestId)
{
    QMutexLocker locker(&m_mapMutex);
    const LibraryItemPtr item = m_itemsByParseId.take(parseRequestId);
    if (item)
        item->setReparseId(-1);
}

int DataManage::companionTaskId(int fileId)
{
    QMutexLocker locker(&m_companionMutex);
    return m_companionTaskIds.value(fileId, -1);
}

void DataManage::setCompanionTaskId(int fileId, int taskId)
{
    QMutexLocker locker(&m_companionMutex);
    if (!m_companionTaskIds.contains(fileId))
        m_companionTaskIds.insert(fileId, taskId);
}

QString DataManage::downloadToFile(const QString &folder, const QString &title, const QString &extension,
                                   const QString &url, const PictureOptions &options)
{
    const QString root = normalizeFolderPath(folder);
    // The name is reserved at once, so two pictures of one title never share a file.
    const QString path = root + uniqueDownloadName(root, cleanFileName(title), QLatin1Char('.') + extension);
    const int taskId = Grabhiveutil::instance()->downloadFile(url, path, QString(), false, 0, 0);
    m_pictureDownloads.insert(taskId, PendingPicture { path, root, title, options, false });
    return path;
}

QString DataManage::downloadToFile(const QString &folder, const QString &title, const QString &extension,
                                   const QString &url)
{
    return downloadToFile(folder, title, extension, url, PictureOptions());
}

void DataManage::failPictureDownload(int callbackId, PictureFailure failure)
{
    const auto found = m_pictureDownloads.constFind(callbackId);
    if (found == m_pictureDownloads.constEnd())
        return;
    const PendingPicture pending = *found;
    m_pictureDownloads.erase(found);
    // Only the empty reservation goes; a file the engine wrote stays.
    if (QFileInfo(pending.path).size() == 0)
        QFile::remove(pending.path);
    if (pending.options.requester && pending.options.onFailure)
        pending.options.onFailure(failure);
}

void DataManage::finishPictureDownload(int callbackId)
{
    const PendingPicture pending = m_pictureDownloads.take(callbackId);
    if (pending.failed || !pending.options.addToLibrary)
        return;
    const QFileInfo file(pending.path);
    if (file.size() <= 0)
        return;
    const LibraryItemPtr item = createImageItem(pending.path, QString(), pending.title, QString(),
                                                pending.options.sourceUrl, QStringLiteral("JPG"), pending.folder,
                                                file.fileName());
    emit sArchivesLibraryItem(item);
}

// ---- Archiving

LibraryItemPtr DataManage::ArchiveLibrary(int fileId)
{
    const LibraryItemPtr item = getItem(fileId, true);
    if (!item || item->medialocation == 0 || !item->isDownloading() || m_archiving.contains(fileId))
        return item;
    const int baseKind = baseKindOf(item->medialocation);
    if (!isArchivableKind(baseKind))
        return item;
    m_archiving.insert(fileId);
    const LibraryArchiver::Job job = archiveJobOf(*item, baseKind);
    if (!SubtitleDownloader::instance()->isPending(fileId)) {
        startArchiving(job);
        return item;
    }
    // The subtitles go beside the media file when it is filed; a side download that hangs must not hold it.
    m_awaitingSubtitles.insert(fileId, job);
    QTimer::singleShot(kSubtitleWaitMs, this, [this, fileId] { onSubtitlesSettled(fileId); });
    return item;
}

void DataManage::onSubtitlesSettled(int fileId)
{
    const auto waiting = m_awaitingSubtitles.constFind(fileId);
    if (waiting == m_awaitingSubtitles.constEnd())
        return;
    const LibraryArchiver::Job job = waiting.value();
    m_awaitingSubtitles.erase(waiting);
    startArchiving(job);
}

void DataManage::startArchiving(const LibraryArchiver::Job &job)
{
    // Once the program quits, a complete download (one that waited for its subtitles among them) stays in the
    // downloading folder, and the next start files it.
    if (m_filingStopped)
        return;
    m_archivePool.start([this, job] {
        ++m_filingCount;
        const LibraryArchiver::Result result = LibraryArchiver::archive(job, m_filingStopped);
        // Only queued: the writer stores it in order with the row's earlier changes.
        if (result.ok)
            LibraryArchiver::writeRow(job, result);
        --m_filingCount;
        QMetaObject::invokeMethod(
            this, [this, job, result] { archiveFinished(job, result); }, Qt::QueuedConnection);
    });
}

QVector<LibraryItemPtr> DataManage::filingToResume(const QVector<LibraryItemPtr> &items, QHash<int, QString> *marks)
{
    *marks = Database::instance()->filingMarks();
    QVector<LibraryItemPtr> resumable;
    for (const LibraryItemPtr &item : items) {
        if (!item->isDownloading() || !isArchivableKind(baseKindOf(item->medialocation)))
            continue;
        // The engine gives a download its own name only once its bytes are complete.
        if (!marks->contains(item->fileId) && QFileInfo(item->filePath).size() <= 0)
            continue;
        const LibraryItemPtr stored = Database::instance()->libraryItemById(item->fileId);
        if (!stored)
            continue;
        item->meta = stored->meta;
        resumable << item;
    }
    return resumable;
}

void DataManage::resumeFiling(const QVector<LibraryItemPtr> &items, const QHash<int, QString> &marks)
{
    for (const LibraryItemPtr &item : items) {
        qInfo() << "[ArchiveLibrary] filing resumed for" << item->fileId << marks.value(item->fileId);
        if (!getItem(item->fileId, true))
            registerItem(item);
        m_filingMarks.insert(item->fileId, marks.value(item->fileId));
        ArchiveLibrary(item->fileId);
        if (!m_archiving.contains(item->fileId))
            continue;
        item->setHttpCode(200);
        item->setProgressState(ProgressDownloading);
        emit sUpdateLibraryItem(item);
    }
}

void DataManage::startOldStoreImport()
{
    m_importPool.start(new OldStoreDataImportRun, 0);
}

void DataManage::importOldStore()
{
    QFile file(StoragePath::oldStorePackageFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject folders = document.object();
    importOldFolder(folders.value(QStringLiteral("musicFolderPath")).toString(), LibraryItem::KindMusic,
                    QStringLiteral("mp3"));
    importOldFolder(folders.value(QStringLiteral("videoFolderPath")).toString(), LibraryItem::KindVideo,
                    QStringLiteral("mp4"));
}

void DataManage::importOldFolder(const QString &folder, int kind, const QString &defaultFormat)
{
    if (folder.isEmpty())
        return;
    Grabhiveutil *engine = Grabhiveutil::instance();
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (engine->getMediaDuration(entry.absoluteFilePath()) <= 0)
            continue;
        // A file keeps its own extension: an m4a filed as ".mp3" would not play.
        const QString format = entry.suffix().isEmpty() ? defaultFormat : entry.suffix().toLower();
        const LibraryItemPtr item
            = insertLibrary(QString(), QString(), 0, 0, 0, entry.completeBaseName(), entry.size(), QString(),
                            QString(), QString(), format, QString(), kind | LibraryItem::KindDownloading, 0,
                            QString(), false, QString());
        const QString source = entry.absoluteFilePath();
        // Filing belongs to the GUI thread, as for a finished download.
        QMetaObject::invokeMethod(
            this,
            [this, item, source] {
                item->filePath = source;
                ArchiveLibrary(item->fileId);
            },
            Qt::QueuedConnection);
    }
}

LibraryArchiver::Job DataManage::archiveJobOf(const LibraryItem &item, int baseKind)
{
    LibraryArchiver::Job job;
    job.fileId = item.fileId;
    job.kind = baseKind;
    job.locationId = item.locationId;
    job.title = item.title;
    job.format = item.format;
    job.meta = item.meta;
    job.snapshot = item.snapshot;
    job.playlistHead = item.playlistHead;
    job.filePath = item.filePath;
    job.duration = item.duration();
    job.downloadUrl = item.downloadUrl;
    job.sourceUrl = item.sourceUrl;
    job.fileSize = item.fileSize();
    job.wantsSubtitles = item.hasCc == 1;
    job.resumed = m_filingMarks.contains(item.fileId);
    job.filedAs = m_filingMarks.take(item.fileId);
    return job;
}

void DataManage::archiveFinished(const LibraryArchiver::Job &job, const LibraryArchiver::Result &result)
{
    m_archiving.remove(job.fileId);
    const bool removeNow = m_removeAfterArchive.remove(job.fileId);
    const LibraryItemPtr item = getItem(job.fileId, true);
    if (!item || result.stopped)
        return;
    if (!result.ok) {
        qWarning() << "[ArchiveLibrary]" << result.error;
        m_archiveFailed.insert(job.fileId);
        item->signInUrl = result.error;
        if (result.noRoom)
            tellDiskFull(*item);
        fail(item, result.noRoom ? LibraryItem::kDiskFullCode : kArchiveErrorCode);
        if (removeNow)
            removeItem(item);
        return;
    }
    m_diskFullTold = false;
    item->medialocation = job.kind;
    item->filePath = result.filePath;
    item->relativepath = result.relativePath;
    item->locationId = result.locationId;
    item->setDuration(result.duration);
    item->setFileSize(result.fileSize);
    item->title = result.title;
    item->snapshot = result.snapshot;
    item->meta = result.meta;
    // The library row then says that the subtitles or lyrics asked for are missing.
    if (job.wantsSubtitles && !result.subtitlesFiled)
        item->hasCc = LibraryItem::kSubtitlesMissing;
    if (result.quality > 0)
        item->quality = result.quality;
    forgetItem(*item);
    item->setCallbackId(-1);
    item->setReparseId(-1);
    item->setProgressState(ProgressNew);
    if (removeNow) {
        removeItem(item);
        return;
    }
    emit sArchivesLibraryItem(item);
    emit sDownloadComplete(item);
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_success"));
    emit sUpdateLibraryItem(item);
}

// ---- Engine events

void DataManage::onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    const LibraryItemPtr item = findByEngineId(callbackId);
    if (!item) {
        if (isSuccessCode(httpCode) || !m_pictureDownloads.contains(callbackId))
            return;
        // Server errors are told by the failed state that follows.
        if (httpCode < kFirstServerErrorCode)
            failPictureDownload(callbackId, PictureFailure::Network);
        else
            m_pictureDownloads[callbackId].failed = true;
        return;
    }
    const int storedCode = item->httpCode();
    if ((httpCode == 403 || (storedCode >= 1 && storedCode <= 199)) && !item->autoRetried()) {
        qInfo() << "[Auto retry parse] http 403" << item->sourceUrl << item->downloadUrl << item->standbyUrls;
        item->setAutoRetried();
        reparseItem(item);
        return;
    }
    item->setHttpLive(isHttpLive);
    item->setHttpCode(httpCode);
    if (httpCode == LibraryItem::kDiskFullCode)
        tellDiskFull(*item);
    const bool success = isSuccessCode(httpCode);
    if (success)
        m_parseWaits.end(item->fileId);
    if (!success) {
        item->setProgressState(ProgressFailed);
        storeError(item->fileId, httpCode, item->signInUrl);
    } else if (!item->isPaused())
        item->setProgressState(ProgressDownloading);
    if (success && totoalSize > 0)
        item->setFileSize(totoalSize);
    emit sUpdateLibraryItem(item);
    if (totoalSize > 0) {
        const int fileId = item->fileId;
        m_rowWriter.start([fileId, totoalSize] { Database::instance()->updateLibraryFilesize(fileId, totoalSize); });
    }
}

void DataManage::tellDiskFull(const LibraryItem &item)
{
    if (m_diskFullTold)
        return;
    m_diskFullTold = true;
    qWarning() << "[Download] no room left for" << item.filePath;
    emit sDiskFull();
}

void DataManage::onSDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                                qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    const LibraryItemPtr item = findByEngineId(callbackId);
    if (!item)
        return;
    item->setHttpCode(200);
    item->setThreadBits(threadbits);
    // A report the engine sent before it was paused must not show the item as running again, and one that moves
    // nothing (a waiting row telling the bytes it holds) leaves the wait the engine told, which it tells once.
    const bool stillWaits = downloadSpeed <= 0 && (item->progressState() & kWaitingStates);
    if (!item->isPaused() && !stillWaits)
        item->setProgressState(ProgressDownloading);
    item->raiseTotalSize(totoalSize);
    if (threadIdx == -1) {
        item->setDownloadedSize(downloadedSize);
        item->setSpeed(downloadSpeed);
    } else {
        item->setThreadProgress(threadIdx, threadBlocksize, downloadedSize);
    }
    emit sUpdateLibraryItem(item);
}

void DataManage::onSDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1)
        return;
    if (m_pictureDownloads.contains(callbackId)) {
        finishPictureDownload(callbackId);
        return;
    }
    const LibraryItemPtr item = findByEngineId(callbackId);
    if (!item)
        return;
    {
        QMutexLocker locker(&m_mapMutex);
        m_itemsByTaskId.remove(callbackId);
    }
    ArchiveLibrary(item->fileId);
    // A filed item is announced when its file is in place.
    if (!m_archiving.contains(item->fileId))
        emit sUpdateLibraryItem(item);
}

void DataManage::onSDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == ProgressFailed)
        failPictureDownload(callbackId, PictureFailure::Failed);
    const LibraryItemPtr item = findByEngineId(callbackId);
    if (!item || (item->isHttpLive() && operatecode == ProgressPaused))
        return;
    int state = operatecode;
    if (operatecode == ProgressPaused)
        state |= item->isDownloadingMusic() ? ProgressPausedConverting : ProgressPausedMerging;
    item->setProgressState(state);
    emit sUpdateLibraryItem(item);
}

void DataManage::onhiveConvertProgress(int callbackId, int filetype, int progress)
{
    const LibraryItemPtr item = findByEngineId(callbackId);
    if (!item)
        return;
    item->setProgressState((filetype & 1) ? ProgressConverting : ProgressMerging);
    item->setProgress(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onReparseDownloadItem(int fileId)
{
    reparseItem(getItem(fileId, false));
}

// ---- Lookups

LibraryItemPtr DataManage::getItem(int fileId, bool noLibrary)
{
    LibraryItemPtr item;
    {
        QMutexLocker locker(&m_mapMutex);
        item = m_itemsByFileId.value(fileId);
    }
    if (item || noLibrary)
        return item;
    return Database::instance()->libraryItemById(fileId);
}

LibraryItemPtr DataManage::findByEngineId(int callbackId)
{
    QMutexLocker locker(&m_mapMutex);
    const LibraryItemPtr item = m_itemsByTaskId.value(callbackId);
    return item ? item : m_itemsByParseId.value(callbackId);
}

void DataManage::registerItem(const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_mapMutex);
    m_itemsByFileId.insert(item->fileId, item);
}

bool DataManage::isDownloaded(const QString &pageLink, const QString &format)
{
    const int kind = kindOfFormat(format);
    QMutexLocker locker(&m_finishedMutex);
    for (auto it = m_finishedByLink.constFind(pageLink); it != m_finishedByLink.constEnd() && it.key() == pageLink;
         ++it) {
        const LibraryItemPtr item = m_finishedItems.value(it.value());
        if (item && !item->isDownloading() && kindOfFormat(item->format) == kind)
            return true;
    }
    return false;
}

DataManage::Presence DataManage::presenceOf(const QString &pageLink, const QString &format)
{
    if (isDownloaded(pageLink, format))
        return Presence::Filed;
    const int kind = kindOfFormat(format);
    QMutexLocker locker(&m_mapMutex);
    for (const LibraryItemPtr &item : qAsConst(m_itemsByFileId)) {
        if (isUnderWay(*item) && kindOfFormat(item->format) == kind && stripDownloadParams(item->sourceUrl) == pageLink)
            return Presence::InQueue;
    }
    return Presence::Absent;
}

int DataManage::downloadedBelow(const QString &pageLink, const QString &format)
{
    const QString prefix = pageLink + QLatin1Char('/');
    const int kind = kindOfFormat(format);
    QSet<QString> links;
    QMutexLocker locker(&m_finishedMutex);
    const QMultiMap<QString, int> &byLink = m_finishedByLink;
    for (auto it = byLink.lowerBound(prefix); it != byLink.constEnd() && it.key().startsWith(prefix); ++it) {
        const LibraryItemPtr item = m_finishedItems.value(it.value());
        if (item && !item->isDownloading() && kindOfFormat(item->format) == kind)
            links.insert(it.key());
    }
    return links.size();
}

bool DataManage::isInQueue(const QString &sourceLink, const QString &downloadLink, const QString &format, int quality)
{
    if (quality == 0 || format == QLatin1String("vtt") || format == QLatin1String("lrc")
        || format == QLatin1String("srt"))
        return false;
    QMutexLocker locker(&m_mapMutex);
    for (const LibraryItemPtr &item : qAsConst(m_itemsByTaskId)) {
        const bool sameLink
            = downloadLink.isEmpty() ? item->sourceUrl == sourceLink : item->downloadUrl == downloadLink;
        if (sameLink && item->format == format && (item->quality == quality || item->specQuality == quality))
            return true;
    }
    return false;
}

bool DataManage::hasActiveTasks()
{
    // A file being filed is still work in progress.
    if (!m_archiving.isEmpty())
        return true;
    QMutexLocker locker(&m_mapMutex);
    for (const LibraryItemPtr &item : qAsConst(m_itemsByParseId)) {
        if (!item->isPaused() && item->isSuccess() && item->progressState() != kIgnoredParseState)
            return true;
    }
    for (const LibraryItemPtr &item : qAsConst(m_itemsByTaskId)) {
        if (!item->isPaused() && item->isSuccess())
            return true;
    }
    return false;
}

void DataManage::addDownloadedItem(const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_finishedMutex);
    if (!m_finishedItems.contains(item->fileId)) {
        m_finishedItems.insert(item->fileId, item);
        m_finishedByLink.insert(stripDownloadParams(item->sourceUrl), item->fileId);
    }
}

void DataManage::removeDownloadedItem(const LibraryItemPtr &item)
{
    removeDownloadedItemById(item->fileId);
}

void DataManage::removeDownloadedItemById(int fileId)
{
    removeDownloadedItemsById({ fileId });
}

void DataManage::removeDownloadedItemsById(const QVector<int> &fileIds)
{
    const QSet<int> gone(fileIds.cbegin(), fileIds.cend());
    QSet<QString> links;
    QMutexLocker locker(&m_finishedMutex);
    for (const int fileId : fileIds) {
        if (const LibraryItemPtr item = m_finishedItems.take(fileId))
            links.insert(stripDownloadParams(item->sourceUrl));
    }
    // A link's entries leave together and the others come back: many items can share a link (every local file
    // shares the empty one), and erasing one entry walks its bucket from the start, quadratic over a batch.
    for (const QString &link : qAsConst(links)) {
        const QList<int> ids = m_finishedByLink.values(link);
        m_finishedByLink.remove(link);
        for (const int id : ids) {
            if (!gone.contains(id))
                m_finishedByLink.insert(link, id);
        }
    }
}

QMap<int, LibraryItemPtr> DataManage::downloadedItems(bool cachedOnly)
{
    if (!cachedOnly) {
        FinishedIndex index
            = finishedIndexOf(Database::instance()->libraryItemsBySql(allLibrarySql()));
        QMutexLocker locker(&m_finishedMutex);
        m_finishedItems.swap(index.items);
        m_finishedByLink.swap(index.byLink);
    }
    QMutexLocker locker(&m_finishedMutex);
    return m_finishedItems;
}

int DataManage::kindOfFormat(const QString &format)
{
    if (format == QLatin1String("mp3") || format == QLatin1String("m4a"))
        return LibraryItem::KindMusic;
    if (format == QLatin1String("mp4") || format == QLatin1String("avi") || format == QLatin1String("mov"))
        return LibraryItem::KindVideo;
    return 0;
}

// ---- Changes and actions

void DataManage::removeItem(const LibraryItemPtr &item)
{
    if (!item)
        return;
    // The file is moving; it is removed from where it lands.
    if (m_archiving.contains(item->fileId)) {
        m_removeAfterArchive.insert(item->fileId);
        return;
    }
    Database::instance()->removeLibraryItem(item->fileId);
    removeItemAndFiles(item);
}

void DataManage::removeItemAndFiles(const LibraryItemPtr &item)
{
    m_archiveFailed.remove(item->fileId);
    stopTask(item);
    emit sRemoveLibraryItem(item);
    Playlist::instance()->removeFile(item->fileId);
    deleteItemFiles(*item);
    removeEmptyListFolder(item->filePath);
}

void DataManage::deleteItemFiles(const LibraryItem &item)
{
    if (item.isDownloading()) {
        QFile::remove(item.filePath + QStringLiteral(".mp3"));
        LibraryArchiver::removeHandedFiles(item.filePath);
    }
    // A finished file goes to the trash where the volume has one, as with Delete All; a partial one is no loss.
    if (!item.filePath.isEmpty() && (item.isDownloading() || !QFile::moveToTrash(item.filePath)))
        QFile::remove(item.filePath);
    SubtitleDownloader::instance()->removeSubtitles(item.fileId);
}

void DataManage::removeEmptyListFolder(const QString &filePath)
{
    // Only a list's own folder (playlist/<list>, channel/<list>) goes, and only when nothing is left in it.
    const QFileInfo file(filePath);
    const QString listKind = QFileInfo(file.absolutePath()).dir().dirName();
    if (listKind != QLatin1String("playlist") && listKind != QLatin1String("channel"))
        return;
    QDir().rmdir(file.absolutePath());
}

void DataManage::removeItemById(int fileId)
{
    removeItem(getItem(fileId, false));
}

void DataManage::removeDownloadingItems(const QVector<int> &fileIds)
{
    for (const int fileId : fileIds) {
        const LibraryItemPtr item = getItem(fileId, true);
        if (!item)
            continue;
        if (m_archiving.contains(fileId)) {
            m_removeAfterArchive.insert(fileId);
            continue;
        }
        m_archiveFailed.remove(fileId);
        stopTask(item);
        deleteItemFiles(*item);
    }
    // Exactly the rows asked for, in one transaction.
    Database::instance()->removeLibraryItems(fileIds);
}

void DataManage::removeFiles(const QVector<int> &fileIds, bool perItem)
{
    if (perItem) {
        for (const int fileId : fileIds) {
            const LibraryItemPtr item = getItem(fileId, false);
            if (!item)
                continue;
            removeItem(item);
            emit sRemoveLibraryItem(item);
            Playlist::instance()->removeFile(fileId);
        }
        Database::instance()->removeLibraryItems(fileIds);
        return;
    }
    // The player and the pages let go at once. The statements wait on a busy or slow disk: they go on the row
    // writer, in order with the other writes (the quit waits for it).
    Playlist *playlist = Playlist::instance();
    playlist->announceRemovedFiles(fileIds);
    emit sRemoveLibraryItems(fileIds);
    m_rowWriter.start([playlist, fileIds] {
        Database *database = Database::instance();
        const QStringList paths = database->filePathsOfIds(fileIds);
        const QStringList sideFiles = database->takeDownloadedSubtitles(fileIds);
        playlist->removeFileRows(fileIds);
        database->removeLibraryItems(fileIds);
        // Thousands of files can take seconds: they go on a pool thread, the list folder after them. They go to
        // the trash where the volume has one, so a hasty Delete All can be undone.
        QThreadPool::globalInstance()->start([paths, sideFiles] {
            for (const QString &path : paths + sideFiles) {
                if (!QFile::moveToTrash(path))
                    QFile::remove(path);
            }
            if (!paths.isEmpty())
                removeEmptyListFolder(paths.first());
        });
    });
}

void DataManage::removeMissingFiles(const QVector<LibraryItemPtr> &items)
{
    QVector<LibraryItemPtr> finished;
    for (const LibraryItemPtr &item : items) {
        if (isRemovableKind(item->medialocation))
            finished << pathsOf(*item);
    }
    if (finished.isEmpty())
        return;
    SubtitleDownloader::instance(); // made here, on the GUI thread, before the worker uses it
    Playlist *playlist = Playlist::instance();
    QThreadPool::globalInstance()->start([this, playlist, finished, items] {
        const QVector<LibraryItemPtr> copies = removeMissingOnDisk(finished);
        QVector<LibraryItemPtr> missing;
        QVector<int> fileIds;
        for (const LibraryItemPtr &copy : copies) {
            fileIds << copy->fileId;
            const auto original = std::find_if(items.cbegin(), items.cend(), [&copy](const LibraryItemPtr &item) {
                return item->fileId == copy->fileId;
            });
            missing << *original;
        }
        playlist->removeFileRows(fileIds);
        if (!missing.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, missing] { removeMissingBatch(missing); }, Qt::QueuedConnection);
    });
}

QVector<LibraryItemPtr> DataManage::removeMissingOnDisk(const QVector<LibraryItemPtr> &items)
{
    Database *database = Database::instance();
    QHash<int, bool> locationThere;
    QVector<LibraryItemPtr> missing;
    QVector<int> fileIds;
    for (const LibraryItemPtr &item : items) {
        if (!locationThere.contains(item->locationId)) {
            const QString folder = database->locationPath(item->locationId);
            locationThere.insert(item->locationId, folder.isEmpty() || QFileInfo(folder).isDir());
        }
        if (!locationThere.value(item->locationId) || item->fileExists())
            continue;
        missing << item;
        fileIds << item->fileId;
        deleteItemFiles(*item);
        removeEmptyListFolder(item->filePath);
    }
    if (!fileIds.isEmpty())
        database->removeLibraryItems(fileIds);
    return missing;
}

void DataManage::removeMissingBatch(const QVector<LibraryItemPtr> &missing)
{
    QVector<int> fileIds;
    for (const LibraryItemPtr &item : missing) {
        m_archiveFailed.remove(item->fileId);
        stopTask(item);
        fileIds << item->fileId;
    }
    // Their playlist rows went on the worker, in one statement.
    Playlist::instance()->announceRemovedFiles(fileIds);
    emit sRemoveLibraryItems(fileIds);
}

void DataManage::changeFileState(int fileId, LibraryItem::FileState fileState)
{
    Database::instance()->setLibraryState(fileId, fileState);
    emit sChangeFileState(fileId, fileState);
}

void DataManage::viewSourceLink(int fileId)
{
    const LibraryItemPtr row = Database::instance()->libraryItemById(fileId);
    if (row)
        emit sViewSourceLink(stripDownloadParams(row->sourceUrl), false);
}

void DataManage::copyItemUrl(int fileId)
{
    const LibraryItemPtr row = Database::instance()->libraryItemById(fileId);
    if (row)
        setClipboardText(stripDownloadParams(row->sourceUrl));
}

void DataManage::viewLink(const QString &link)
{
    emit sViewSourceLink(link, false);
}

void DataManage::browseAdultPage()
{
    emit sBrowseAdultPage();
}

void DataManage::removeVirtualItem(const LibraryItemPtr &item)
{
    emit sRemoVevirtualLibraryItem(item);
}

void DataManage::checkLargeDownloadTip()
{
    const QString appName = AppInfo::instance()->appName();
    if (appName == QLatin1String("Ospreyal") || appName == QLatin1String("Larkwen"))
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    Config *config = Config::instance();
    if (now - config->largeDownloadTipTime() <= kLargeDownloadTipInterval)
        return;
    config->setLargeDownloadTipTime(now);
    emit sShowLargeDownloadTip(true);
}

void DataManage::updateLibraryRow(int fileId, const QString &duration, const QString &downloadLink,
                                  const QString &title, qint64 fileSize, const QString &thumbnail,
                                  const QString &favicon, int quality, int hasCc, int kind, int showThumbnail,
                                  const QString &meta)
{
    Database::instance()->libraryUpdate(fileId, duration, downloadLink, title, fileSize, thumbnail, favicon, quality,
                                        hasCc, showThumbnail, kind, meta);
}
