#pragma once

#include "app/stdthread.h"
#include "app/threadrunclass.h"
#include "data/connectionpool.h"
#include "data/databaserecovery.h"
#include "data/libraryitem.h"
#include "data/pendinglibraryrow.h"
#include "data/pendingstatement.h"
#include "data/pendingwritejournal.h"
#include "data/playlistrow.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// The program's SQLite database: schema, pooled connections, settings and location rows, the library table,
// and the writer thread that stores new library rows, row changes and settings, so that a download gets its file id
// at once and no caller waits for a file another program holds.
class Database final : public threadRunClass
{
public:
    // The process-wide database on StoragePath::databaseFile, opened on the first call.
    static Database *instance();

    // Opens (creating or upgrading) the file and starts the writer. Tests open their own files this way.
    explicit Database(const QString &path);
    // Stops the writer after it stored every queued row and closes the calling thread's connections.
    ~Database();

    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // What opening found. A damaged file was moved to damagedCopyPath() and a fresh one is in use; an
    // unavailable one (locked, unreadable) was kept and openError() says why. The main window tells the user.
    DatabaseRecovery::Outcome openOutcome() const { return m_recovery.outcome(); }
    QString damagedCopyPath() const { return m_recovery.damagedCopyPath(); }
    QString openError() const { return m_recovery.error(); }

    // Connections and statements.
    QSqlDatabase acquireConnection();
    void releaseConnection(const QSqlDatabase &connection);
    ConnectionPool &connectionPool() { return m_pool; }
    bool exec(const QString &sql, const QVariantList &values = {});
    int sqlInsertAndGetLastId(const QString &sql, const QVariantList &values = {});

    // Config table. A setting is queued like a row change; until the writer stored it, reads on any thread find it
    // in the queue.
    bool hasConfigKey(const QString &key);
    QString configValue(const QString &key);
    void setConfigValue(const QString &key, const QString &value);
    int dbVersion();
    int downloadTipShowNum();
    void setDownloadTipShowNum(int count);
    int showSitesDownloadTip();
    void setShowSitesDownloadTip(int show);
    int hardware();
    void setHardware(int sent);

    // Location table. Ids are positive; -1 means the lookup or the insert failed.
    int locationIdOfPath(const QString &folder);
    int insertLocation(const QString &folder);
    int locationIdOrInsert(const QString &folder);
    QString locationPath(int id);
    int insertDefaultLocation();

    // File ids and the writer.
    int getIndexFromQueue();
    int queueLibraryInsert(const QString &snapshot, const QString &favicon, int quality, int has_cc, int hideThumbnails,
                           const QString &title, qint64 filesize, const QString &format, const QString &meta,
                           int medialocation, int locationId, const QString &relativepath, const QString &duration,
                           const QString &downloadUrl, const QString &sourceUrl, int is_batch, int state,
                           const QString &playlist_head);
    // Stores every queued row and row change now, on the calling thread, in queue order (see setRunning). While the
    // last write failed (see storeTrouble) it leaves them to the writer's retries and returns at once: a read then
    // finds what the file holds.
    void flushPendingInserts();
    // The same, waiting for the writer and for a database file another program holds no longer than `deadline`;
    // false when rows stay queued.
    bool flushPendingInserts(QDeadlineTimer deadline);
    // For a process about to end with rows still queued or being written: keeps them in a journal beside the file,
    // which the next open stores before anything else. False when the journal could not be written.
    bool keepPendingForNextStart();
    // Stores the queued rows now only when the item's row is among them; call it before a queued item's download
    // starts: from then on a killed process no longer loses the row. Returns at once when the row is stored.
    void storeQueuedRow(int fileId);
    // Drops the queued rows that were not stored yet (a stopped batch); their file ids are not reused.
    void clearPendingInserts();
    int pendingInsertCount();
    // Why the last attempt to store the queue failed; None while writes succeed.
    enum class StoreTrouble { None, FileHeld, Failing };
    StoreTrouble storeTrouble() const { return m_storeTrouble; }
    // While writes are Failing: why, and whether a quit now can keep the unstored rows in the journal beside the file
    // (a full or failing disk, or a folder that cannot be written, has no room for it either).
    enum class StoreFailure { Storage, NotWritable, Damaged, Other };
    StoreFailure storeFailure() const { return m_storeFailure; }
    bool quitKeepsUnstoredRows() const { return m_quitKeepsUnstored; }
    // SQLite's own words for the last failure.
    QString storeFailureText();
    // The downloads among the queued rows that live in memory only because the last attempt to store them failed
    // (another program holds the file, a full disk): what a quit now leaves to the journal. A list's own row, which
    // stands for the list until its songs are queued, is no download. 0 while rows are stored normally. Never waits
    // for the writer.
    int unstoredDownloadCount();
    // false: the writer stores what is queued and ends; later rows are stored by the thread that queues them. From
    // then on no flush waits long for the writer or for a file another program holds (the quit must end): rows it
    // could not store stay queued.
    void setRunning(bool running);
    // Ends the writer once it stored its queue, and stores what is queued after.
    void stopWriter();
    // Called on the writing thread, once each time queued rows stop reaching a full or failing disk.
    void setStoreFailureHandler(std::function<void()> handler);
    // Called on the writing thread with the player queue's category of each queued write the file refused (a row the
    // table does not take): whoever announced it as done reads that queue again.
    void setRefusedPlaylistHandler(std::function<void(int categoryId)> handler);
    // After setRunning(false), off the GUI thread: false when the writer has not stored its queue by the deadline.
    bool waitForWriter(QDeadlineTimer deadline) { return m_worker.wait(deadline); }

    // Library writes. A row change (libraryUpdate, updateLibrary…, setLibraryState) is queued: the writer stores it
    // after the rows and changes queued before it, and any read or other write of the library stores it first.
    int libraryInsert(const QString &title, qint64 filesize, const QString &format, const QString &meta,
                      int medialocation, int locationId, const QString &relativepath, const QString &duration,
                      int quality, const QString &downloadUrl, const QString &sourceUrl, int state);
    void libraryUpdate(int fileId, const QString &duration, const QString &downloadUrl, const QString &title,
                       qint64 filesize, const QString &snapshot, const QString &favicon, int quality, int has_cc,
                       int show_snapshot, int medialocation, const QString &meta);
    void updateLibraryMedia(int fileId, const QString &duration, const QString &downloadUrl, int medialocation);
    void updateLibraryFile(int fileId, qint64 filesize, int medialocation, const QString &relativepath,
                           const QString &duration);
    void updateLibraryFilesize(int fileId, qint64 filesize);
    // A quality of 0 (unknown) keeps the stored one.
    void updateLibraryTitleAndQuality(int fileId, const QString &title, int quality);
    void updateLibraryFormat(int fileId, const QString &format, int medialocation, const QString &relativepath);
    void updateLibraryLocation(int fileId, int locationId);
    // A failed download's result code and detail; code 0 clears them.
    void updateLibraryError(int fileId, int code, const QString &detail);
    void setLibraryState(int fileId, int state);
    // What filing learnt of a download, stored with the row's move out of the queue.
    struct FiledRow
    {
        qint64 fileSize = 0;
        int medialocation = 0;
        QString relativePath;
        QString duration;
        QString title;
        int quality = 0; // 0 keeps the stored one
        QString snapshot;
        QString meta;
        bool subtitlesMissing = false; // asked for and not fetched: has_cc becomes LibraryItem::kSubtitlesMissing
    };
    // The name a complete download is filed under, before its file moves there: queued behind its row and stored at
    // once unless the file is held or failing. False when it waits in the queue.
    bool markFiling(int fileId, const QString &filedAs);
    // The unfinished rows with a filing mark: file id to the name they are filed under.
    QHash<int, QString> filingMarks();
    // The filed row in one statement, so a quit never stores half of it; its filing mark is cleared with it.
    void updateFiledRow(int fileId, const FiledRow &row);
    void removeLibraryItem(int fileId);
    void removeLibraryItems(const QVector<int> &fileIds);
    void removeLibraryByKind();

    // Library reads. The item query selects every present row with its location; callers append their own
    // condition with "?" markers and pass the values.
    static QString libraryItemQuery();
    // The same rows as the library lists them: a finished row comes without its media link, which only a transfer
    // reads; decrypted, the links of 100 000 rows would hold some 17 MB for the program's life.
    static QString libraryListQuery();
    LibraryItemPtr libraryItemBySql(const QString &sql, const QVariantList &values = {});
    QVector<LibraryItemPtr> libraryItemsBySql(const QString &sql, const QVariantList &values = {});
    LibraryItemPtr libraryItemById(int fileId);
    LibraryItemPtr libraryItemByDownloadUrl(const QString &storedUrl);
    LibraryItemPtr libraryItemBySourceUrl(const QString &sourceUrl);
    LibraryItemPtr subtitleItemOf(int hasCc);
    QVector<LibraryItemPtr> searchLibraryItems(const QString &keyword, int kind);
    QVector<int> searchLibraryIds(const QString &keyword, int kind);
    QVector<int> searchMediaIds(const QString &keyword);
    QStringList filePathsOfIds(const QVector<int> &fileIds);
    int librarysCount(const QString &sql, const QVariantList &values = {});
    int getLibraryLastIndex();
    int lastInsertTime();

    // Player queue (table "playlist") and its categories. The row writes are queued like row changes (a read stores
    // them first): a new row gets its id at once.
    int insertPlaylistRow(int fileId, int categoryId, const QString &path, const QString &title,
                          const QString &duration);
    // Empties the category and queues the items in their order, all or nothing; the first row's id, the others'
    // following it.
    int replacePlaylistRows(int categoryId, const QVector<LibraryItemPtr> &items);
    // Appends the rows under the ids following the highest one; all or nothing.
    bool insertPlaylistRowsWithIds(const QVector<PlaylistRowPtr> &rows);
    int playlistIdOf(int fileId, int categoryId);
    bool removePlaylistFile(int fileId);
    // Takes the files out of every category in one statement.
    bool removePlaylistFiles(const QVector<int> &fileIds);
    bool clearPlaylistCategory(int categoryId);
    bool clearDefaultPlaylist();
    QVector<PlaylistRowPtr> playlistRows(int categoryId);
    PlaylistRowPtr playlistRow(int playlistId);
    QVector<int> playlistIdsOfFile(int fileId);
    int playlistIdAt(int index, int categoryId);
    int playlistPositionOf(int categoryId, int playlistId);
    int fileIdOfPlaylistRow(int playlistId);
    bool removePlaylistRow(int playlistId);
    int insertPlaylistCategory(const QString &title);
    bool renamePlaylistCategory(const QString &oldTitle, const QString &newTitle);
    bool markPlaylistFileSeen(int playlistId);

    // Remembered log-in e-mails, most recently remembered first, written through the queue. No password is ever kept.
    void rememberLoginEmail(const QString &email);
    QStringList loginEmails();
    void removeLoginEmail(const QString &email);
    // At most six e-mails containing the text.
    QStringList searchLoginEmails(const QString &text);

    // Subtitle files saved next to a library file; all rows of a file id are addressed together.
    bool insertDownloadedSubtitle(int fileId, const QString &path);
    QStringList downloadedSubtitles(int fileId);
    bool updateDownloadedSubtitle(int fileId, const QString &path);
    bool removeDownloadedSubtitles(int fileId);
    // The side files of many items in one statement each: their paths are returned and their records gone.
    QStringList takeDownloadedSubtitles(const QVector<int> &fileIds);

    // Search keywords; the schema has no such table, so these find and change nothing.
    QStringList searchHistory(const QString &text);
    void recordSearchKeyword(const QString &keyword);

    void run() override;
    void afterThreadHook() override;

private:
    void open(const QString &path);
    void restoreCurrentLocation(const QSqlDatabase &connection);
    bool useStoredLocation(const QSqlDatabase &connection);
    void restoreLocationReadOnly(const QString &path);
    void initIndexFromQueue(int lastInsertTime);
    // Queues the rows a journal kept from the last run; the highest file id among them, 0 when there were none.
    int takeUpJournal();
    // Under m_pendingMutex: the writer has queued rows or row changes.
    bool hasPendingWrites() const;
    void queueStatement(const QString &sql, const QVariantList &values);
    // Queues the statements in one piece; a player queue row with id 0 gets the next id, above
    // `storedPlaylistId`. Returns the first id given out.
    int queueStatements(QVector<PendingStatement> statements, int storedPlaylistId);
    // The statements, then the rows under the ids following the highest one stored or queued; the first row's id.
    int queuePlaylistRows(QVector<PendingStatement> statements, const QVector<PlaylistRowPtr> &rows);
    // Under m_pendingMutex: appends the statement; a setting joins the queue's view of the settings.
    void enqueue(const PendingStatement &statement);
    // Whether a write attempt is made while the last one failed; the writer's retries make it.
    enum class Attempt { Always, UnlessFailing };
    // False when the rows went back to the queue, or stayed there because the write could not begin by `deadline`.
    // Without a deadline the write waits kQueuedWriteBusyMs at most for a file another program holds.
    bool writePendingRows(const QSqlDatabase &connection, QDeadlineTimer deadline = QDeadlineTimer::Forever,
                          Attempt attempt = Attempt::Always);
    // Under m_pendingMutex: the stored settings leave the queue's view.
    void forgetStoredSettings(const QVector<PendingStatement> &statements);
    void noteStoreOutcome(const QSqlError &error);
    // Under m_writeMutex, after a stored transaction.
    void tellRefusedPlaylistWrites(const QVector<PendingStatement> &refused);
    void pauseWriter(int pauseMs);
    QVector<PendingLibraryRow> takePendingRows(QVector<PendingStatement> &statements);
    bool isRunning();

    // Before the pool: the file is checked (and a damaged one moved aside) before any connection opens it.
    const DatabaseRecovery m_recovery;
    ConnectionPool m_pool;
    QMutex m_itemReadMutex;
    Stdthread m_worker;

    // Guards the pending rows and the running flag; the writer waits on m_rowsQueued.
    QMutex m_pendingMutex;
    QWaitCondition m_rowsQueued;
    QVector<PendingLibraryRow> m_pendingRows;
    QVector<PendingStatement> m_pendingStatements;
    // The rows and row changes the writer took and has not stored yet.
    QVector<PendingLibraryRow> m_writingRows;
    QVector<PendingStatement> m_writingStatements;
    bool m_running = true;
    // Held while rows taken from the queue are stored, so rows reach the table in queue order.
    QMutex m_writeMutex;
    // Under m_writeMutex: the error of the last failed write, empty while writes succeed.
    QString m_storeError;
    // Under m_writeMutex: since when writes meet a busy file; invalid while they do not.
    QElapsedTimer m_heldSince;
    std::function<void()> m_storeFailureHandler;
    std::function<void(int categoryId)> m_refusedPlaylistHandler; // under m_writeMutex
    std::atomic<StoreTrouble> m_storeTrouble { StoreTrouble::None };
    std::atomic<StoreFailure> m_storeFailure { StoreFailure::Other };
    QString m_failureText; // under m_pendingMutex: m_storeError, for readers that must not wait for a write
    std::atomic<bool> m_quitKeepsUnstored { true };
    const PendingWriteJournal m_journal;
    // Under m_writeMutex: the queue holds a journal's rows (these file ids), whose file goes once they are stored.
    bool m_journalQueued = false;
    QSet<int> m_keptIds;

    // Under m_pendingMutex: the settings queued and not stored yet, with the latest value and how many writes of the
    // key wait; a read finds them here, so a setting holds while another program holds the file or the disk is full.
    struct QueuedSetting
    {
        QString value;
        int writes = 0;
    };
    QHash<QString, QueuedSetting> m_queuedSettings;
    // Under m_pendingMutex: the highest player queue row id queued.
    int m_lastPlaylistId = 0;

    QMutex m_idMutex;
    int m_idCounter = 0;

    // Lookup and insert of a folder are two statements; two threads must not both insert it.
    QMutex m_locationMutex;
};
