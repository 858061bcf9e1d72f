/*
 * Keeps the library, settings, player queue and small lists in one SQLite file, with most writes
 * gathered in a memory queue. Callers append rows and statements under m_pendingMutex, and a
 * writer thread takes the whole queue and stores it in one transaction. Reads of the library, the
 * player queue and the log-in e-mails flush the queue first, while settings are answered from the
 * queue itself. A batch that cannot be stored returns to the front of the queue, is retried with
 * growing pauses, and can be saved to a journal that the next start takes up. Code that blocks on
 * two locks takes m_writeMutex before m_pendingMutex, and m_idMutex last.
 */
#include "database.h"

#include "app/appinfo.h"
#include "app/filenames.h"
#include "app/linkcrypto.h"
#include "app/texthelpers.h"
#include "data/databaseschema.h"
#include "data/libraryrowreader.h"
#include "data/pooledconnection.h"
#include "data/sqlstatement.h"
#include "data/storagepath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <new>

namespace {

// Longest sleep of the writer on an empty queue. A queued row wakes it at once, so this only
// bounds how long it goes without looking at the queue again.
constexpr int kIdleWaitMs = 500;
// Rows queued within this time after a write join the next transaction.
constexpr int kWriteGapMs = 50;
// Once the quit began, a flush waits no longer for the writer and for a file another program holds: what stays
// queued is kept for the next start when the process ends.
constexpr int kQuitFlushWaitMs = 100;
// A queued write waits this long at most for a file another program holds: it then goes back to the queue and the
// writer retries it, so that no caller (the GUI thread among them) waits for that program.
constexpr int kQueuedWriteBusyMs = 40;
// A failed write is retried after a pause that doubles up to this; a held file is tried more often, so that what
// waits for it is stored soon after it is free.
constexpr int kMaxRetryPauseMs = 10000;
// With the start value of 50 ms the pauses after failures are 100, 200, 400, 800 and then 1000 ms
// for a held file. For other failures they go on to 1600, 3200, 6400 and 10000 ms.
constexpr int kMaxHeldRetryPauseMs = 1000;
// How long writes meet a busy file before it counts as held by another program.
constexpr int kHeldAfterMs = 1000;
// SQLite's primary result codes (extended codes carry them in the low byte).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteFull = 13;
constexpr int kSqlitePerm = 3;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteAuth = 23;
constexpr int kSqliteNotADatabase = 26;
// The bit of medialocation that removeLibraryByKind tests.
constexpr int kKindDownloading = 16;

// The setting that holds the id of the current row of table "location". useStoredLocation spells
// the same key inside its SQL text, so both must change together.
const char kCurLocationId[] = "CurLocationId";

// Each named placeholder here has its bindNamed call in bindRow; a column added to one must be
// added to the other.
const char kQueuedInsertSql[]
    = "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, format, medialocation, "
      "locationId, relativepath, duration, show_snapshot, downloadUrl, sourceUrl, is_batch, state, meta,playlist_head,"
      "insert_time) values( :snapshot, :favicon, :quality, :spec_quality, :has_cc, :title, :filesize, :format, "
      ":medialocation, :locationId, :relativepath, :duration, :show_snapshot, :downloadUrl, :sourceUrl, :is_batch, "
      ":state, :meta,:playlist_head,:insert_time)";
// The file id together with the source link identifies a row taken from the journal; the id alone
// might belong to a different row.
const char kStoredRowSql[] = "SELECT 1 FROM library WHERE insert_time = ? AND sourceUrl = ?";

// The item query is the head, the media link column and the tail.
const char kItemQueryHead[] = "SELECT insert_time, title, filesize, ";
// The inner join drops rows whose locationId has no row in "location", so such a file is invisible
// to every read built on this text. State 2 marks a removed row and is left out as well. The text
// ends inside the WHERE clause, so callers go on with " AND ...".
const char kItemQueryTail[]
    = ", sourceUrl, format, medialocation, locationId, duration, "
      "createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, "
      "is_batch, spec_quality, meta ,playlist_head, error_code, error_detail FROM library lib INNER JOIN location lt "
      "ON lib.locationId = lt.id WHERE (lib.state = 1 OR lib.state = 3)";
// Has the same join and state filter as the item query, so a search for ids finds the same rows as
// a search for items with the same condition.
const char kIdQuery[] = "SELECT insert_time  FROM library lib INNER JOIN location lt ON lib.locationId = lt.id "
                        "WHERE (lib.state = 1 OR lib.state = 3)";

// The form in which column downloadUrl is stored. The key text is fetched at each call, so a
// changed link key applies to the next link written, not to links already in the table.
QString encryptedLink(const QString &link)
{
    return aesEncryptToBase64(link, linkKeyText());
}

// For example the extended code 266 is 256 + 10, and the mask leaves 10, the I/O error. An error
// without a native code converts to 0, which matches none of the codes above.
int primaryCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// A full disk, a file size limit or a failing device: the rows wait in memory until writes succeed again.
bool isStorageError(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == kSqliteFull || code == kSqliteIoError;
}

// What a failing write says of the file: SQLite's primary codes of a disk, of the rights to the file or its folder,
// and of a damaged file.
Database::StoreFailure failureOf(const QSqlError &error)
{
    switch (primaryCode(error)) {
    case kSqliteFull:
    case kSqliteIoError:
        return Database::StoreFailure::Storage;
    case kSqlitePerm:
    case kSqliteReadOnly:
    case kSqliteCantOpen:
    case kSqliteAuth:
        return Database::StoreFailure::NotWritable;
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
        return Database::StoreFailure::Damaged;
    // Busy and locked files land here too; noteStoreOutcome tells them apart through
    // StoreTrouble::FileHeld.
    default:
        return Database::StoreFailure::Other;
    }
}

// Another connection, most often another program, holds the file.
bool isHeldError(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

// A player queue row under the id the queue gave it, so the caller knows it before the row is stored.
const char kInsertPlaylistRow[]
    = "INSERT INTO playlist(id, fileId, categoryId, path, title, duration ) values(?, ?, ?, ?, ?, ?)";
// Like the insert above, this text also serves as an identity: tellRefusedPlaylistWrites compares
// statements with it. A second spelling of the same SQL would not be recognized.
const char kClearPlaylistCategory[] = "DELETE FROM playlist WHERE categoryId=?";

// Settings are recognized by their SQL text alone. A recognized statement must carry the key as
// value 0 and the text as value 1, because enqueue and forgetStoredSettings read them from there.
bool isSettingWrite(const PendingStatement &statement)
{
    return statement.sql == DatabaseSchema::configUpsertSql();
}

// Changes the wait for this connection until it is set again, so whoever shortens it on a pooled
// connection must restore it. A negative time, such as the remaining time of an endless deadline,
// becomes 0: do not wait at all.
void setBusyWait(const QSqlDatabase &connection, qint64 ms)
{
    QSqlQuery(QStringLiteral("PRAGMA busy_timeout = %1").arg(qMax<qint64>(0, ms)), connection);
}

void bindRow(QSqlQuery &query, const PendingLibraryRow &row)
{
    bindNamed(query, ":snapshot", row.snapshot);
    bindNamed(query, ":favicon", row.favicon);
    bindNamed(query, ":quality", row.quality);
    // Both quality columns start equal. The updates in this class change only quality, so
    // spec_quality keeps the value the row was queued with.
    bindNamed(query, ":spec_quality", row.quality);
    bindNamed(query, ":has_cc", row.has_cc);
    bindNamed(query, ":title", row.title);
    bindNamed(query, ":filesize", row.filesize);
    bindNamed(query, ":format", row.format);
    bindNamed(query, ":medialocation", row.medialocation);
    bindNamed(query, ":locationId", row.locationId);
    bindNamed(query, ":relativepath", row.relativepath);
    bindNamed(query, ":duration", row.duration);
    // The column says "show" while the queued row says "hide": 0 is stored as 1, and any other
    // value as 0.
    bindNamed(query, ":show_snapshot", row.hideThumbnails == 0 ? 1 : 0);
    // The queued row keeps the clear link and it is encrypted here at each attempt, so a batch
    // that went back to the queue is not encrypted twice.
    bindNamed(query, ":downloadUrl", encryptedLink(row.downloadUrl));
    bindNamed(query, ":sourceUrl", row.sourceUrl);
    bindNamed(query, ":is_batch", row.is_batch);
    bindNamed(query, ":state", row.state);
    bindNamed(query, ":meta", row.meta);
    bindNamed(query, ":playlist_head", row.playlist_head);
    bindNamed(query, ":insert_time", row.insert_time);
}

// A statement the table refuses is left out and the others are stored; a failing disk ends the transaction.
bool keepsGoing(const QSqlQuery &query, QSqlError &failure)
{
    // Only a storage error is copied to `failure`, which ends the loops of storeRows and rolls the
    // batch back. For other errors `failure` stays invalid and the next row is tried, so one bad
    // row cannot block the queue forever.
    if (isStorageError(query.lastError()))
        failure = query.lastError();
    else
        qDebug() << "Database: a queued library write is refused:" << query.lastError().text();
    return !failure.isValid();
}

// The rows, then the row changes, in one transaction; an invalid error when they are stored. Failed attempts are
// not logged here: the writer retries them and logs each change of state once.
// A row a journal kept (`keptIds`) may have reached the file after all as its process ended: it is not stored twice.
// The statements the table refused are given in `refused`; they are meaningful only when the transaction is stored.
QSqlError storeRows(const QSqlDatabase &connection, const QVector<PendingLibraryRow> &rows,
                    const QVector<PendingStatement> &statements, const QSet<int> &keptIds,
                    QVector<PendingStatement> *refused)
{
    // BEGIN IMMEDIATE asks for the write lock at once. A file held by another connection is
    // therefore met here, before a row is tried, and not halfway where each statement would look
    // refused.
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return query.lastError();
    QSqlError failure;
    // Prepared once and bound anew for each row. A batch without rows skips this, and the same
    // query object then only runs the COMMIT.
    if (!rows.isEmpty() && !query.prepare(QLatin1String(kQueuedInsertSql)))
        failure = query.lastError();
    for (int i = 0; !failure.isValid() && i < rows.size(); ++i) {
        const PendingLibraryRow &row = rows.at(i);
        // Only ids from the journal pay for this lookup. Rows queued in this run cannot be in the
        // file yet, since a failed transaction is rolled back as a whole.
        if (keptIds.contains(row.insert_time)
            && firstValue(connection, QLatin1String(kStoredRowSql), { row.insert_time, row.sourceUrl }).isValid())
            continue;
        bindRow(query, row);
        if (!query.exec())
            keepsGoing(query, failure);
    }
    // Changes come after the rows because they address them by insert_time: an update queued for a
    // row of the same batch would otherwise match nothing and be lost without an error.
    for (int i = 0; !failure.isValid() && i < statements.size(); ++i) {
        QSqlQuery change(connection);
        if (!runStatement(change, statements.at(i).sql, statements.at(i).values) && keepsGoing(change, failure))
            refused->append(statements.at(i));
    }
    if (!failure.isValid() && query.exec(QStringLiteral("COMMIT")))
        return {};
    // A failed COMMIT leaves `failure` invalid up to here, so its error is picked up now, before
    // the ROLLBACK.
    if (!failure.isValid())
        failure = query.lastError();
    // A COMMIT that meets a busy file leaves the transaction open in SQLite. Without the ROLLBACK
    // the connection would go back to the pool inside it, and the next BEGIN on it would fail.
    QSqlQuery(connection).exec(QStringLiteral("ROLLBACK"));
    return failure;
}

// An empty or null text is stored as one blank; queued rows use this for snapshot and meta.
QString blankWhenEmpty(const QString &text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// The ids as one JSON array text, bound as a single value and expanded by json_each.
QString idArray(const QVector<int> &ids)
{
    // The ids 3 and 7 become "[3,7]". An empty list becomes "[]", which json_each expands to no
    // rows, so the statement touches nothing. A single bound value also keeps long lists clear of
    // SQLite's limit on the number of placeholders.
    QStringList texts;
    texts.reserve(ids.size());
    for (int id : ids)
        texts << QString::number(id);
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The keyword as a LIKE pattern of "contains", its own "%", "_" and "\" matched literally (ESCAPE '\').
QString containsPattern(const QString &keyword)
{
    // The backslash must be replaced first; later it would double the ones put before "%" and "_".
    // The keyword 50%_a becomes %50\%\_a%, and an empty keyword becomes %%, which matches any
    // title that is not NULL.
    QString escaped = keyword;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// The condition of the keyword search after the base query, and its values.
QString searchCondition(const QString &keyword, const QVector<int> &kinds, QVariantList &values)
{
    // Values are appended in the order of their "?" marks. The keyword cat with kinds 1 and 2
    // gives the values %cat%, 1, 2 and the part "medialocation in (?, ?)". The kinds are compared
    // as whole numbers, not as bits, so a row of 17 (16 + 1) is not found under kind 1.
    QString condition = QStringLiteral(" AND title like ? ESCAPE '\\' ");
    values << containsPattern(keyword);
    if (!kinds.isEmpty()) {
        QStringList markers;
        for (int kind : kinds) {
            markers << QStringLiteral("?");
            values << kind;
        }
        condition += QStringLiteral("AND medialocation in (%1) ").arg(markers.join(QStringLiteral(", ")));
    }
    return condition + QStringLiteral(" ORDER BY createtm ");
}

// 7 is 1 + 2 + 4 and asks for all three kinds. Any other number, such as 0 or 3, gives an empty
// list, and searchCondition then adds no restriction by kind.
QVector<int> kindsOfSearch(int kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 4:
        return { kind };
    case 7:
        return { 1, 2, 4 };
    default:
        return {};
    }
}

// Gives a null pointer when the memory for the item cannot be had; callers must be ready for it,
// as libraryItemsBySql is by skipping the row.
LibraryItemPtr newItemOfRow(LibraryRowReader &reader, const QSqlQuery &query)
{
    LibraryItemPtr item(new (std::nothrow) LibraryItem);
    if (!item) {
        qDebug() << "[new LibraryItem] ERROR";
        return item;
    }
    reader.read(query, *item);
    return item;
}

// The first column of each result row as a number. A failed statement gives the same empty list as
// one without results, so callers cannot tell the two apart.
QVector<int> intColumn(const QSqlDatabase &connection, const QString &sql, const QVariantList &values)
{
    QVector<int> result;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (runStatement(query, sql, values)) {
        while (query.next())
            result << query.value(0).toInt();
    }
    return result;
}

} // namespace

// The static initializer runs once even when several threads ask first; the others wait until the
// file is open and the writer started.
Database *Database::instance()
{
    static Database *const database = [] {
        auto *made = new Database(StoragePath::databaseFile());
        // The process-wide database is never deleted, and its writer uses the SQL module, which ends with the
        // process: the writer stores its queue and ends with the application.
        qAddPostRoutine([] { Database::instance()->stopWriter(); });
        return made;
    }();
    return database;
}

Database::Database(const QString &path)
    : m_recovery(path)
    , m_pool(path)
    , m_journal(path)
{
    open(path);
}

Database::~Database()
{
    stopWriter();
}

// The order matters: the flag ends the loop of run(), the wait makes sure no batch is in its
// hands, and only then does the calling thread make the last attempt. run() leaves that attempt to
// this method when its own writes were failing. What still cannot be stored stays in the queue,
// where keepPendingForNextStart finds it.
void Database::stopWriter()
{
    setRunning(false);
    m_worker.wait();
    PooledConnection lease(m_pool);
    writePendingRows(lease.connection());
}

QSqlDatabase Database::acquireConnection()
{
    return m_pool.acquire();
}

void Database::releaseConnection(const QSqlDatabase &connection)
{
    m_pool.release(connection);
}

// Runs at once, past the queue: it may overtake statements queued earlier, and it waits for a busy
// file with the pool's full busy time. Use it only where the result is needed immediately and no
// queued row is involved.
bool Database::exec(const QString &sql, const QVariantList &values)
{
    PooledConnection lease(m_pool);
    return execStatement(lease.connection(), sql, values);
}

int Database::sqlInsertAndGetLastId(const QString &sql, const QVariantList &values)
{
    PooledConnection lease(m_pool);
    return insertStatement(lease.connection(), sql, values);
}

// ---- opening ----

void Database::open(const QString &path)
{
    int lastTime = 0;
    // A file that cannot be used is left exactly as it is; every later statement fails with its own error.
    if (m_recovery.outcome() == DatabaseRecovery::Outcome::Unavailable) {
        restoreLocationReadOnly(path);
    } else {
        // Everything here runs on one connection, so a transaction of the schema never waits for a pooled one.
        PooledConnection lease(m_pool);
        const QSqlDatabase &connection = lease.connection();
        // Done before the schema work because SQLite does not change to or from WAL inside a
        // transaction. In WAL mode readers go on while the writer commits.
        QSqlQuery(connection).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        DatabaseSchema schema(connection);
        if (schema.isEmpty()) {
            const QString folder = StoragePath::defaultDownloadFolder();
            if (schema.createNewFile(folder))
                StoragePath::instance()->useLocation(1, folder);
            else
                qDebug() << "Database::open: the new database could not be created";
        } else {
            schema.ensureUniqueConfigKeys();
            restoreCurrentLocation(connection);
            // Read before the migration, since both conditions below need the version the file
            // came with.
            const int version = schema.version();
            if (version != DatabaseSchema::kCurrentVersion)
                schema.setConfigValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
            if (schema.configValue(QStringLiteral("settings_audiotrack_language")).isEmpty())
                schema.setConfigValue(QStringLiteral("settings_audiotrack_language"), QStringLiteral("Original Audio"));
            // A file of version 0 is not migrated step by step, yet it still gets the columns and
            // indexes ensured below, which run for every existing file.
            if (version != 0)
                schema.migrateFrom(version);
            schema.ensureReadColumns();
            schema.ensureIndexes();
        }
        // An empty table gives NULL, which reads as 0. It is read after the schema is in place, as
        // a new file has no library table before that.
        lastTime = firstValue(connection, QStringLiteral("SELECT MAX(insert_time) FROM library")).toInt();
    }
    // New ids must lie above those in the file and those still in the journal. With 1000 in the
    // file and 1005 in the journal the counter is given 1005. takeUpJournal also fills the queue
    // here, which puts its rows ahead of the update queued next.
    initIndexFromQueue(qMax(lastTime, takeUpJournal()));
    // Queued behind a journal's rows, like any row change: a start while another program holds the file must not
    // wait for it. Every read of the library stores it first.
    if (m_recovery.outcome() != DatabaseRecovery::Outcome::Unavailable)
        queueStatement(QStringLiteral("UPDATE library SET locationId=1 WHERE locationId=-1"), {});
    // Started last, when the id counter and the queue taken from the journal are complete.
    m_worker.setTask(this);
    m_worker.start(QThread::InheritPriority);
}

// False when the setting is absent, when its id has no row in "location", or when the query fails.
// The caller then chooses a folder; nothing is changed here in that case.
bool Database::useStoredLocation(const QSqlDatabase &connection)
{
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select id, path from location where id in "
                                   "(select value from config where param = 'CurLocationId');"))
        || !query.next())
        return false;
    const int id = query.value(0).toInt();
    const QString path = normalizeFolderPath(query.value(1).toString());
    // Ends the read on the connection before other code is called.
    query.finish();
    StoragePath::instance()->useLocation(id, path);
    return true;
}

void Database::restoreCurrentLocation(const QSqlDatabase &connection)
{
    if (!useStoredLocation(connection))
        insertDefaultLocation();
}

// The library cannot be written, yet its download folder is still the user's choice: read without writing, else
// the folder a new library starts with (never the program's own storage folder).
void Database::restoreLocationReadOnly(const QString &path)
{
    const QString name = QStringLiteral("Database_readonly");
    // The handle lives only inside the block below: Qt wants all handles of a connection gone
    // before removeDatabase, and warns that it is still in use otherwise. The read-only option
    // also keeps SQLite from creating a file that is not there.
    bool restored = false;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        connection.setDatabaseName(path);
        connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        restored = connection.open() && useStoredLocation(connection);
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!restored)
        StoragePath::instance()->useLocation(1, StoragePath::defaultDownloadFolder());
}

// Ids start from the clock but only ever count up by one, so many rows queued within a second run
// ahead of it. A quick restart can therefore find a stored id at or above the present time. With
// the clock at 1000 and a last id of 1003 the counter becomes 1004 and the first id given out is
// 1005; with a last id of 900 it is 1001.
void Database::initIndexFromQueue(int lastInsertTime)
{
    QMutexLocker locker(&m_idMutex);
    m_idCounter = static_cast<int>(QDateTime::currentSecsSinceEpoch());
    if (lastInsertTime >= m_idCounter) {
        m_idCounter = lastInsertTime + 1;
        qDebug() << "getLastInsertTime" << m_idCounter;
    }
}

// Puts the rows and changes kept by the last run into the queue and returns their highest file id,
// or 0 without a journal. The queue is replaced, not extended, so this belongs to opening, before
// the writer starts.
int Database::takeUpJournal()
{
    QVector<PendingLibraryRow> rows;
    QVector<PendingStatement> statements;
    if (!m_journal.load(&rows, &statements))
        return 0;
    qInfo() << "[Database] the last run kept" << rows.size() << "library rows and" << statements.size()
            << "row changes for this start";
    int last = 0;
    for (const PendingLibraryRow &row : qAsConst(rows)) {
        last = qMax(last, row.insert_time);
        // The journal stays on the disk until its rows are committed, so a process that ended
        // between the two leaves them in both places. storeRows looks these ids up before it
        // inserts.
        m_keptIds.insert(row.insert_time);
    }
    QMutexLocker locker(&m_pendingMutex);
    m_pendingRows = rows;
    m_pendingStatements.clear();
    // Through enqueue rather than by assignment, so that the queued settings and the last playlist
    // id are rebuilt along with the statements.
    for (const PendingStatement &statement : qAsConst(statements))
        enqueue(statement);
    m_journalQueued = true;
    return last;
}

// Raises before returning, so the counter holds the last id given out. It has its own mutex
// because queueLibraryInsert calls it with m_pendingMutex already held.
int Database::getIndexFromQueue()
{
    QMutexLocker locker(&m_idMutex);
    return ++m_idCounter;
}

// ---- config table ----

bool Database::hasConfigKey(const QString &key)
{
    {
        // A key that is only queued counts as present, though the table does not have it yet.
        QMutexLocker locker(&m_pendingMutex);
        if (m_queuedSettings.contains(key))
            return true;
    }
    PooledConnection lease(m_pool);
    return firstValue(lease.connection(), DatabaseSchema::configValueSql(), { key }).isValid();
}

QString Database::configValue(const QString &key)
{
    {
        // The newest queued value wins over the file. The writer forgets a queued value only after
        // its commit, so a key not found here has already reached the file, and the read below
        // sees it.
        QMutexLocker locker(&m_pendingMutex);
        const auto queued = m_queuedSettings.constFind(key);
        if (queued != m_queuedSettings.constEnd())
            return queued->value;
    }
    PooledConnection lease(m_pool);
    return firstValue(lease.connection(), DatabaseSchema::configValueSql(), { key }).toString();
}

// Queued with the rows: stored by the writer within moments, or, while another program holds the file or the disk is
// full, retried by it and kept in the journal by a quit. One statement per key: a key never gets a second row.
void Database::setConfigValue(const QString &key, const QString &value)
{
    queueStatement(DatabaseSchema::configUpsertSql(), { key, value });
}

// An absent key gives an empty text and so 0, as with the other numeric settings below.
int Database::dbVersion()
{
    return configValue(QStringLiteral("dbversion")).toInt();
}

int Database::downloadTipShowNum()
{
    return configValue(QStringLiteral("DownloadTipShowNum")).toInt();
}

void Database::setDownloadTipShowNum(int count)
{
    setConfigValue(QStringLiteral("DownloadTipShowNum"), QString::number(count));
}

int Database::showSitesDownloadTip()
{
    return configValue(QStringLiteral("show_sites_download_tip")).toInt();
}

void Database::setShowSitesDownloadTip(int show)
{
    setConfigValue(QStringLiteral("show_sites_download_tip"), QString::number(show));
}

int Database::hardware()
{
    return configValue(QStringLiteral("hardware")).toInt();
}

void Database::setHardware(int sent)
{
    setConfigValue(QStringLiteral("hardware"), QString::number(sent));
}

// ---- location table ----

int Database::locationIdOfPath(const QString &folder)
{
    // Compares the text as given, without normalizing it: a folder with and without its last "/"
    // are two different texts. -1 means no such row.
    PooledConnection lease(m_pool);
    const QVariant id
        = firstValue(lease.connection(), QStringLiteral("SELECT id FROM location WHERE path = ?"), { folder });
    return id.isValid() ? id.toInt() : -1;
}

int Database::insertLocation(const QString &folder)
{
    // Held over lookup and insert, so two threads that bring the same new folder here get one row
    // and one id.
    QMutexLocker locker(&m_locationMutex);
    const int existing = locationIdOfPath(folder);
    if (existing > 0)
        return existing;
    const int id = sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(path) values(?)"), { folder });
    // -1, not 0: the next open files rows of location -1 under location 1, while rows of 0 would vanish.
    return id > 0 ? id : -1;
}

// Also makes the folder the current one for the next start. When no row could be made the setting
// keeps its old value and -1 is returned.
int Database::locationIdOrInsert(const QString &folder)
{
    const int id = insertLocation(folder);
    if (id > 0)
        setConfigValue(QLatin1String(kCurLocationId), QString::number(id));
    return id;
}

QString Database::locationPath(int id)
{
    PooledConnection lease(m_pool);
    return firstValue(lease.connection(), QStringLiteral("SELECT path from location where id = ?;"), { id }).toString();
}

// Tries to give the default folder row 1. When row 1 is taken, or the insert fails,
// locationIdOrInsert looks the folder up or adds it under another id. If that fails too, -1 is
// returned and the folder in use is left unchanged.
int Database::insertDefaultLocation()
{
    const QString folder = StoragePath::defaultDownloadFolder();
    int id = -1;
    if (locationPath(1).isEmpty())
        id = sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(id, path) values(?, ?)"), { 1, folder });
    if (id > 0)
        setConfigValue(QLatin1String(kCurLocationId), QString::number(id));
    else
        id = locationIdOrInsert(folder); // row 1 holds another folder: the default folder gets a row of its own
    if (id > 0)
        StoragePath::instance()->useLocation(id, folder);
    return id;
}

// ---- queued library rows ----

int Database::queueLibraryInsert(const QString &snapshot, const QString &favicon, int quality, int has_cc,
                                 int hideThumbnails, const QString &title, qint64 filesize, const QString &format,
                                 const QString &meta, int medialocation, int locationId, const QString &relativepath,
                                 const QString &duration, const QString &downloadUrl, const QString &sourceUrl,
                                 int is_batch, int state, const QString &playlist_head)
{
    // The row is only queued here, yet its id is returned at once, so the caller can queue changes
    // for the file before the file's row is in the table.
    PendingLibraryRow row;
    row.snapshot = blankWhenEmpty(snapshot);
    row.favicon = favicon;
    row.quality = quality;
    row.has_cc = has_cc;
    row.hideThumbnails = hideThumbnails;
    row.title = title;
    row.filesize = filesize;
    row.format = format;
    row.meta = blankWhenEmpty(meta);
    row.medialocation = medialocation;
    row.locationId = locationId;
    row.relativepath = relativepath;
    row.duration = duration;
    row.downloadUrl = downloadUrl;
    row.sourceUrl = sourceUrl;
    row.is_batch = is_batch;
    row.state = state;
    row.playlist_head = playlist_head;

    QMutexLocker locker(&m_pendingMutex);
    // The id is taken under the queue's lock, so ids and rows reach the table in the same order.
    row.insert_time = getIndexFromQueue();
    m_pendingRows.append(row);
    m_rowsQueued.wakeOne();
    // Read under the lock, then the lock is released, because the flush takes m_pendingMutex again
    // and would block on it. Without a running writer nobody else would store the row, so the
    // caller does it.
    const bool writerRuns = m_running;
    locker.unlock();
    if (!writerRuns)
        flushPendingInserts();
    return row.insert_time;
}

// The 0 leaves the last playlist id as it is, since the queue keeps the larger of the two.
void Database::queueStatement(const QString &sql, const QVariantList &values)
{
    queueStatements({ { sql, values } }, 0);
}

// Takes the statements by value, since ids are filled into them. The returned id has a meaning
// only when the list holds a playlist insert with id 0: it is the id of the first of them.
int Database::queueStatements(QVector<PendingStatement> statements, int storedPlaylistId)
{
    QMutexLocker locker(&m_pendingMutex);
    // Numbered and appended under one lock, so two threads never give out one id; the writer takes them together,
    // so they are stored in one transaction.
    m_lastPlaylistId = qMax(m_lastPlaylistId, storedPlaylistId);
    const int firstPlaylistId = m_lastPlaylistId + 1;
    for (PendingStatement &statement : statements) {
        // An id of 0 asks for a number. With 7 as the highest stored id and 4 as the last one
        // given out, the first insert gets 8; enqueue then raises m_lastPlaylistId to 8, so the
        // second gets 9.
        if (statement.sql == QLatin1String(kInsertPlaylistRow) && statement.values.value(0).toInt() == 0)
            statement.values[0] = m_lastPlaylistId + 1;
        enqueue(statement);
    }
    m_rowsQueued.wakeOne();
    const bool writerRuns = m_running;
    locker.unlock();
    if (!writerRuns)
        flushPendingInserts();
    return firstPlaylistId;
}

// Called before reads, so that they see what was queued. Known store trouble makes it return
// without an attempt: a read then shows what the file holds, without the queued rows, instead of
// waiting for a write that is likely to fail again.
void Database::flushPendingInserts()
{
    {
        QMutexLocker locker(&m_pendingMutex);
        // An empty queue is not proof that everything is stored, as the writer may have taken the
        // rows and not committed them; getting m_writeMutex shows that it has not. Here the locks
        // are taken in the opposite order to writePendingRows, which cannot deadlock only because
        // tryLock does not wait.
        if (!hasPendingWrites() && m_writeMutex.tryLock()) {
            // Nothing queued and no write in progress: nothing to wait for.
            m_writeMutex.unlock();
            return;
        }
    }
    if (!isRunning()) {
        flushPendingInserts(QDeadlineTimer(kQuitFlushWaitMs));
        return;
    }
    PooledConnection lease(m_pool);
    writePendingRows(lease.connection(), QDeadlineTimer::Forever, Attempt::UnlessFailing);
}

// True when the queue was stored or was empty; false when the deadline passed or the file refused
// the transaction, and then the rows are still queued. One deadline covers both the wait for a
// running write and the wait for the file.
bool Database::flushPendingInserts(QDeadlineTimer deadline)
{
    PooledConnection lease(m_pool);
    return writePendingRows(lease.connection(), deadline);
}

// Copies the queue to the journal without emptying it, so a writer still at work may yet store the
// same rows. It reports true when there is nothing to keep.
bool Database::keepPendingForNextStart()
{
    QVector<PendingLibraryRow> rows;
    QVector<PendingStatement> statements;
    {
        QMutexLocker locker(&m_pendingMutex);
        // The batch in the writer's hands is included because its commit may still fail, and it
        // goes first because it is older. writePendingRows moves rows between the two lists under
        // this lock, so none is missed or taken twice.
        rows = m_writingRows + m_pendingRows;
        statements = m_writingStatements + m_pendingStatements;
    }
    if (rows.isEmpty() && statements.isEmpty())
        return true;
    const bool kept = m_journal.save(rows, statements);
    if (kept)
        qInfo() << "[Database]" << rows.size() << "library rows and" << statements.size()
                << "row changes are kept for the next start";
    else
        qWarning() << "[Database] the queued library rows could not be kept for the next start:" << m_journal.path();
    return kept;
}

// Flushes only when the row of this file is still waiting or being written. For a file stored long
// ago the caller is spared a write of unrelated rows.
void Database::storeQueuedRow(int fileId)
{
    {
        QMutexLocker locker(&m_pendingMutex);
        const auto isRow = [fileId](const PendingLibraryRow &row) { return row.insert_time == fileId; };
        if (std::none_of(m_writingRows.cbegin(), m_writingRows.cend(), isRow)
            && std::none_of(m_pendingRows.cbegin(), m_pendingRows.cend(), isRow))
            return;
    }
    flushPendingInserts();
}

// Drops the waiting rows only. Row changes stay queued, and a batch the writer has already taken
// is not called back.
void Database::clearPendingInserts()
{
    QMutexLocker locker(&m_pendingMutex);
    m_pendingRows.clear();
}

// Does not count the rows of a batch being written at this moment.
int Database::pendingInsertCount()
{
    QMutexLocker locker(&m_pendingMutex);
    return m_pendingRows.size();
}

// While writes succeed, waiting rows are merely on their way, so they count as stored. Only during
// store trouble are the queued downloads counted, without playlist entries.
int Database::unstoredDownloadCount()
{
    if (m_storeTrouble == StoreTrouble::None)
        return 0;
    QMutexLocker locker(&m_pendingMutex);
    return int(std::count_if(m_pendingRows.cbegin(), m_pendingRows.cend(), [](const PendingLibraryRow &row) {
        return row.medialocation != LibraryItem::KindPlaylistEntry;
    }));
}

// The flag changes under the lock that run() holds between testing it and going to sleep, so the
// wake cannot fall between the two. Setting it to true again restarts a worker that has ended.
void Database::setRunning(bool running)
{
    {
        QMutexLocker locker(&m_pendingMutex);
        m_running = running;
        m_rowsQueued.wakeAll();
    }
    if (running && !m_worker.isRunning())
        m_worker.start(QThread::InheritPriority);
}

// The caller must hold m_pendingMutex. A batch taken by the writer is no longer seen here.
bool Database::hasPendingWrites() const
{
    return !m_pendingRows.isEmpty() || !m_pendingStatements.isEmpty();
}

// The caller must hold m_pendingMutex. All statements enter the queue through here, which keeps
// the last playlist id and the readable copy of queued settings in step with it.
void Database::enqueue(const PendingStatement &statement)
{
    m_pendingStatements.append(statement);
    if (statement.sql == QLatin1String(kInsertPlaylistRow))
        m_lastPlaylistId = qMax(m_lastPlaylistId, statement.values.value(0).toInt());
    if (!isSettingWrite(statement))
        return;
    // `writes` counts the queued statements of this key. If a key is set to a and then to b across
    // two batches, storing the first lowers the count from 2 to 1 and the entry still answers b;
    // the second removes it.
    QueuedSetting &setting = m_queuedSettings[statement.values.value(0).toString()];
    setting.value = statement.values.value(1).toString();
    ++setting.writes;
}

// The caller must hold m_pendingMutex, and the batch must be committed. A batch that goes back to
// the queue is not counted down here, since its settings are still unstored.
void Database::forgetStoredSettings(const QVector<PendingStatement> &statements)
{
    for (const PendingStatement &statement : statements) {
        if (!isSettingWrite(statement))
            continue;
        const auto setting = m_queuedSettings.find(statement.values.value(0).toString());
        if (setting != m_queuedSettings.end() && --setting->writes <= 0)
            m_queuedSettings.erase(setting);
    }
}

// The caller must hold m_writeMutex, so that only one batch is in flight, and must pass an empty
// list: the swap would put its contents into the queue. The copies in the m_writing members keep
// the batch visible to keepPendingForNextStart and storeQueuedRow while it is in no queue.
QVector<PendingLibraryRow> Database::takePendingRows(QVector<PendingStatement> &statements)
{
    QMutexLocker locker(&m_pendingMutex);
    QVector<PendingLibraryRow> rows;
    rows.swap(m_pendingRows);
    statements.swap(m_pendingStatements);
    m_writingRows = rows;
    m_writingStatements = statements;
    return rows;
}

bool Database::isRunning()
{
    QMutexLocker locker(&m_pendingMutex);
    return m_running;
}

// Stores everything queued as one batch, on the writer thread or on a thread that flushes. True
// means stored or nothing to do. False means the lock was not had in time, the attempt was
// skipped, or the transaction failed.
bool Database::writePendingRows(const QSqlDatabase &connection, QDeadlineTimer deadline, Attempt attempt)
{
    // A negative wait (no deadline) waits for the writer, whose attempt waits for no other program.
    if (!m_writeMutex.tryLock(int(deadline.remainingTime())))
        return false;
    const auto unlock = qScopeGuard([this] { m_writeMutex.unlock(); });
    // Tested after the lock was obtained, so that a failure of the very write this thread waited
    // for is already known.
    if (attempt == Attempt::UnlessFailing && m_storeTrouble != StoreTrouble::None)
        return false;
    QVector<PendingStatement> statements;
    const QVector<PendingLibraryRow> rows = takePendingRows(statements);
    if (rows.isEmpty() && statements.isEmpty())
        return true;
    // A deadline of 100 ms of which 30 were spent on the lock leaves 70 ms for the file. Without a
    // deadline the short queued-write wait applies, so "forever" never means waiting that long for
    // another program.
    setBusyWait(connection, deadline.isForever() ? kQueuedWriteBusyMs : deadline.remainingTime());
    QVector<PendingStatement> refused;
    const QSqlError error = storeRows(connection, rows, statements, m_keptIds, &refused);
    // The connection may belong to the pool, and direct statements run on it later rely on the
    // full wait.
    setBusyWait(connection, ConnectionPool::kBusyWaitMs);
    {
        QMutexLocker locker(&m_pendingMutex);
        // Clearing the batch and putting it back happen under one lock, so other threads never
        // find the rows in neither place. They return without enqueue, because their settings are
        // still counted in m_queuedSettings.
        m_writingRows.clear();
        m_writingStatements.clear();
        // Nothing of the transaction is in the file: the rows go back to the front of the queue, for the writer.
        if (error.isValid()) {
            m_pendingRows = rows + m_pendingRows;
            m_pendingStatements = statements + m_pendingStatements;
            m_rowsQueued.wakeOne();
        } else {
            forgetStoredSettings(statements);
        }
    }
    // The journal's rows were at the front of the queue: they are stored now.
    if (!error.isValid() && m_journalQueued) {
        // The journal is removed only after the commit: the other way round, a process ending in
        // between would lose the rows. The ids are no longer needed, as later rows were never in a
        // journal.
        m_journalQueued = false;
        m_keptIds.clear();
        m_journal.remove();
    }
    // The handlers called from here on run on the thread that wrote, with m_writeMutex still held.
    // They must be short and must not wait for another flush.
    noteStoreOutcome(error);
    if (!error.isValid())
        tellRefusedPlaylistWrites(refused);
    return !error.isValid();
}

void Database::tellRefusedPlaylistWrites(const QVector<PendingStatement> &refused)
{
    if (!m_refusedPlaylistHandler)
        return;
    // A set, so a category with many refused rows is reported once. The category is value 2 of an
    // insert and value 0 of a clear, matching the order of the "?" marks in the two texts.
    QSet<int> categories;
    for (const PendingStatement &statement : refused) {
        if (statement.sql == QLatin1String(kInsertPlaylistRow))
            categories.insert(statement.values.value(2).toInt());
        else if (statement.sql == QLatin1String(kClearPlaylistCategory))
            categories.insert(statement.values.value(0).toInt());
    }
    for (const int category : qAsConst(categories))
        m_refusedPlaylistHandler(category);
}

// Waits for a write in progress, so a handler is not exchanged while it is being called.
void Database::setRefusedPlaylistHandler(std::function<void(int categoryId)> handler)
{
    QMutexLocker writeLocker(&m_writeMutex);
    m_refusedPlaylistHandler = std::move(handler);
}

// Called with m_writeMutex held after each attempt. It turns single results into a lasting state
// and acts only when that state changes.
void Database::noteStoreOutcome(const QSqlError &error)
{
    // A busy file may be one of this program's own connections writing a moment on a loaded machine: the file counts
    // as held, and callers stop trying it, once writes have met it for a while.
    if (isHeldError(error)) {
        // The clock starts at the first busy result and any other result stops it. The busy
        // results of the first second return below without a change of state, so the writer just
        // retries.
        if (!m_heldSince.isValid())
            m_heldSince.start();
        if (m_heldSince.elapsed() < kHeldAfterMs)
            return;
    } else {
        m_heldSince.invalidate();
    }
    const QString text = error.isValid() ? error.text() : QString();
    // The error text stands for the state. A disk that stays full gives the same text at each
    // retry, so it is logged and reported once, not every few seconds.
    if (text == m_storeError)
        return;
    m_storeError = text;
    if (text.isEmpty()) {
        m_storeTrouble = StoreTrouble::None;
        qInfo() << "[Database] the queued library rows are stored again";
        return;
    }
    {
        QMutexLocker locker(&m_pendingMutex);
        // A copy for storeFailureText, which other threads call: m_storeError itself is guarded by
        // m_writeMutex and would make them wait for a write. The copy keeps the last failure even
        // after writes succeed again.
        m_failureText = text;
    }
    m_storeFailure = failureOf(error);
    // The journal goes beside the file; a full disk has no room for it.
    m_quitKeepsUnstored = m_storeFailure != StoreFailure::Storage
        && QFileInfo(QFileInfo(m_journal.path()).absolutePath()).isWritable();
    m_storeTrouble = isHeldError(error) ? StoreTrouble::FileHeld : StoreTrouble::Failing;
    qWarning() << "[Database] the queued library rows cannot be stored; they are kept in memory and retried:" << text;
    // Only a full or failing disk is reported through the handler; for a held, protected or
    // damaged file the state set above is all that tells.
    if (isStorageError(error) && m_storeFailureHandler)
        m_storeFailureHandler();
}

QString Database::storeFailureText()
{
    QMutexLocker locker(&m_pendingMutex);
    return m_failureText;
}

void Database::setStoreFailureHandler(std::function<void()> handler)
{
    QMutexLocker writeLocker(&m_writeMutex);
    m_storeFailureHandler = std::move(handler);
}

void Database::pauseWriter(int pauseMs)
{
    const QDeadlineTimer deadline(pauseMs);
    QMutexLocker locker(&m_pendingMutex);
    // Queued rows wake the wait too; only the quit cuts the pause short.
    while (m_running && !deadline.hasExpired())
        m_rowsQueued.wait(&m_pendingMutex, deadline);
}

// Loop of the writer thread: sleep until something is queued, store it, then pause so that rows
// arriving together share a transaction.
void Database::run()
{
    QSqlDatabase connection = m_pool.acquire(); // the writer's own; it never goes back to the pool
    // Doubles as the sign of failure: it is above kWriteGapMs only when the last attempt failed,
    // which the test for the quit relies on.
    int pauseMs = kWriteGapMs;
    forever
    {
        {
            QMutexLocker locker(&m_pendingMutex);
            if (!hasPendingWrites() && m_running)
                m_rowsQueued.wait(&m_pendingMutex, kIdleWaitMs);
            // A failing writer leaves the last attempt to the quit, which reports what could not be stored.
            if (!m_running && (!hasPendingWrites() || pauseMs > kWriteGapMs))
                break;
        }
        if (!connection.isOpen()) {
            // The file could not be opened earlier. If it still cannot, the attempt below fails,
            // the batch returns to the queue and the pause grows, so this is retried at the same
            // rhythm as the writes.
            ConnectionPool::closeConnection(connection);
            connection = m_pool.acquire();
        }
        const int maxPauseMs = m_storeTrouble == StoreTrouble::FileHeld ? kMaxHeldRetryPauseMs : kMaxRetryPauseMs;
        pauseMs = writePendingRows(connection) ? kWriteGapMs : qMin(2 * pauseMs, maxPauseMs);
        pauseWriter(pauseMs);
    }
    // Closed on the thread that opened it, as Qt requires. The connection is on no idle list, so
    // nothing else would close it.
    ConnectionPool::closeConnection(connection);
}

void Database::afterThreadHook() { }

// ---- library writes ----

int Database::libraryInsert(const QString &title, qint64 filesize, const QString &format, const QString &meta,
                            int medialocation, int locationId, const QString &relativepath, const QString &duration,
                            int quality, const QString &downloadUrl, const QString &sourceUrl, int state)
{
    // This insert goes past the queue. Flushing first lets rows queued earlier, which have smaller
    // ids, reach the table before it.
    flushPendingInserts();
    // The row gets a file id like every queued row: with the column's default 0 all such rows would share one id.
    const int fileId = getIndexFromQueue();
    PooledConnection lease(m_pool);
    QSqlQuery query(lease.connection());
    query.prepare(QStringLiteral(
        "INSERT INTO library(quality, spec_quality, title, filesize, format, medialocation, locationId, relativepath, "
        "duration, downloadUrl, sourceUrl, state, meta, insert_time) values( :quality, :spec_quality, :title, "
        ":filesize, :format, :medialocation, :locationId, :relativepath, :duration, :downloadUrl, :sourceUrl, :state, "
        ":meta, :insert_time)"));
    bindNamed(query, ":quality", quality);
    bindNamed(query, ":spec_quality", quality);
    bindNamed(query, ":title", title);
    bindNamed(query, ":filesize", filesize);
    bindNamed(query, ":format", format);
    bindNamed(query, ":medialocation", medialocation);
    bindNamed(query, ":locationId", locationId);
    bindNamed(query, ":relativepath", relativepath);
    bindNamed(query, ":duration", duration);
    bindNamed(query, ":downloadUrl", encryptedLink(downloadUrl));
    bindNamed(query, ":sourceUrl", sourceUrl);
    bindNamed(query, ":state", state);
    bindNamed(query, ":meta", blankWhenEmpty(meta));
    bindNamed(query, ":insert_time", fileId);
    if (!query.exec()) {
        qDebug() << query.lastQuery();
        qDebug() << "Database::libraryInsert SQL exec Error:" << query.lastError().text();
        // 0 tells that nothing was stored; ids given out are far above it because they start from
        // the clock.
        return 0;
    }
    return fileId;
}

void Database::libraryUpdate(int fileId, const QString &duration, const QString &downloadUrl, const QString &title,
                             qint64 filesize, const QString &snapshot, const QString &favicon, int quality, int has_cc,
                             int show_snapshot, int medialocation, const QString &meta)
{
    // The marks are positional, so each optional column adds its text and its value in the same
    // step; fileId belongs to the WHERE clause and must stay last.
    QString sql = QStringLiteral("UPDATE library SET duration=?, downloadUrl=?, title=?, filesize=?");
    QVariantList values { duration, encryptedLink(downloadUrl), cleanTitle(title), filesize };
    // Under one application name the stored snapshot is left as it is, and the value passed in is
    // ignored.
    if (AppInfo::instance()->appName() != QLatin1String("Ospreyal")) {
        sql += QStringLiteral(", snapshot=?");
        values << snapshot;
    }
    // An empty icon keeps the stored one instead of erasing it.
    if (!favicon.isEmpty()) {
        sql += QStringLiteral(", favicon=?");
        values << favicon;
    }
    sql += QStringLiteral(", quality=?, has_cc=?, medialocation=?, show_snapshot=?, meta=? where insert_time = ?");
    values << quality << has_cc << medialocation << show_snapshot << meta << fileId;
    queueStatement(sql, values);
}

void Database::updateLibraryMedia(int fileId, const QString &duration, const QString &downloadUrl, int medialocation)
{
    queueStatement(
        QStringLiteral("UPDATE library SET duration=?, medialocation=?, downloadUrl=? where insert_time = ?"),
        { duration, medialocation, encryptedLink(downloadUrl), fileId });
}

// Sets createtm to now. Searches sort by that column in ascending order, so the file moves to
// their end.
void Database::updateLibraryFile(int fileId, qint64 filesize, int medialocation, const QString &relativepath,
                                 const QString &duration)
{
    queueStatement(QStringLiteral("UPDATE library SET filesize=?, medialocation=?, relativepath=?, "
                                  "createtm=datetime('now', 'localtime'), duration=? WHERE insert_time=?"),
                   { filesize, medialocation, relativepath, duration, fileId });
}

void Database::updateLibraryFilesize(int fileId, qint64 filesize)
{
    queueStatement(QStringLiteral("UPDATE library SET filesize=? WHERE insert_time=?"), { filesize, fileId });
}

// A quality of 0 or less keeps the stored one, while 720 replaces it. The number is bound twice,
// once for the test and once as the new value.
void Database::updateLibraryTitleAndQuality(int fileId, const QString &title, int quality)
{
    queueStatement(QStringLiteral("UPDATE library SET title=?, quality=CASE WHEN ?>0 THEN ? ELSE quality END "
                                  "WHERE insert_time=?"),
                   { cleanTitle(title), quality, quality, fileId });
}

void Database::updateLibraryFormat(int fileId, const QString &format, int medialocation, const QString &relativepath)
{
    queueStatement(QStringLiteral("UPDATE library SET format=?, medialocation=?, relativepath=? WHERE insert_time=?"),
                   { format, medialocation, relativepath, fileId });
}

void Database::updateLibraryLocation(int fileId, int locationId)
{
    queueStatement(QStringLiteral("UPDATE library SET locationId=? WHERE insert_time=?"), { locationId, fileId });
}

void Database::updateLibraryError(int fileId, int code, const QString &detail)
{
    queueStatement(QStringLiteral("UPDATE library SET error_code=?, error_detail=? WHERE insert_time=?"),
                   { code, detail, fileId });
}

// Rows in state 1 or 3 are listed by the item query, and state 2 hides a row as removeLibraryItem
// does.
void Database::setLibraryState(int fileId, int state)
{
    queueStatement(QStringLiteral("UPDATE library SET state = ? where insert_time = ?"), { state, fileId });
}

// Notes under which name a file is being filed. updateFiledRow clears the note, so one that
// filingMarks still finds at a row marked as downloading belongs to a filing that was not
// completed. False means "not in the file yet", not that the note is lost.
bool Database::markFiling(int fileId, const QString &filedAs)
{
    // Queued behind the row, and stored at once when the file takes it. A file another program holds or a failing
    // disk leaves it in the queue, and in the journal a quit keeps, like the rows: filing never waits for them.
    queueStatement(QStringLiteral("UPDATE library SET filed_as=? WHERE insert_time=?"), { filedAs, fileId });
    return flushPendingInserts(QDeadlineTimer(kQueuedWriteBusyMs));
}

// An empty result may also mean that the query failed, since errors are not reported here.
QHash<int, QString> Database::filingMarks()
{
    flushPendingInserts();
    QHash<int, QString> marks;
    PooledConnection lease(m_pool);
    QSqlQuery query(lease.connection());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT insert_time, filed_as FROM library WHERE filed_as != '' "
                                      "AND (medialocation & ?) != 0 AND (state = 1 OR state = 3)")))
        return marks;
    query.addBindValue(int(LibraryItem::KindDownloading));
    if (!query.exec())
        return marks;
    while (query.next())
        marks.insert(query.value(0).toInt(), query.value(1).toString());
    return marks;
}

// The new path and the cleared filing mark are in one statement, so the file never holds one
// without the other. has_cc changes only when subtitles are missing, and quality only when it is
// above 0; otherwise the stored values stay.
void Database::updateFiledRow(int fileId, const FiledRow &row)
{
    queueStatement(QStringLiteral("UPDATE library SET filesize=?, medialocation=?, relativepath=?, "
                                  "createtm=datetime('now', 'localtime'), duration=?, title=?, "
                                  "quality=CASE WHEN ?>0 THEN ? ELSE quality END, snapshot=?, meta=?, "
                                  "has_cc=CASE WHEN ? THEN ? ELSE has_cc END, filed_as='' WHERE insert_time=?"),
                   { row.fileSize, row.medialocation, row.relativePath, row.duration, cleanTitle(row.title),
                     row.quality, row.quality, row.snapshot, row.meta, row.subtitlesMissing,
                     LibraryItem::kSubtitlesMissing, fileId });
}

// The row is only marked: it stays in the table with its file id but disappears from the reads
// that ask for state 1 or 3.
void Database::removeLibraryItem(int fileId)
{
    queueStatement(QStringLiteral("UPDATE library SET state=2 WHERE insert_time=?"), { fileId });
}

void Database::removeLibraryItems(const QVector<int> &fileIds)
{
    queueStatement(QStringLiteral("UPDATE library SET state=2 WHERE insert_time in (SELECT value FROM json_each(?))"),
                   { idArray(fileIds) });
}

// Tests a bit, not the whole value: 17 & 16 is 16 and matches, while 1 & 16 is 0 and does not.
void Database::removeLibraryByKind()
{
    queueStatement(QStringLiteral("UPDATE library SET state=2 WHERE (medialocation & ?) = ?"),
                   { kKindDownloading, kKindDownloading });
}

// ---- library reads ----

QString Database::libraryItemQuery()
{
    return QLatin1String(kItemQueryHead) + QLatin1String("downloadUrl") + QLatin1String(kItemQueryTail);
}

// Gives the stored link only for rows still downloading and an empty text for the rest. The column
// keeps its name and place, so the same row reader serves both queries.
QString Database::libraryListQuery()
{
    return QLatin1String(kItemQueryHead)
        + QStringLiteral("CASE WHEN (medialocation & %1) != 0 THEN downloadUrl ELSE '' END AS downloadUrl")
              .arg(LibraryItem::KindDownloading)
        + QLatin1String(kItemQueryTail);
}

// Returns the first row only, and a null pointer both for no result and for a failed statement.
LibraryItemPtr Database::libraryItemBySql(const QString &sql, const QVariantList &values)
{
    // Before the read mutex and the lease, because the flush may wait for the writer and takes a
    // connection of its own.
    flushPendingInserts();
    QMutexLocker locker(&m_itemReadMutex);
    PooledConnection lease(m_pool);
    QSqlQuery query(lease.connection());
    query.setForwardOnly(true);
    if (!runStatement(query, sql, values) || !query.next())
        return {};
    LibraryRowReader reader(query.record());
    return newItemOfRow(reader, query);
}

QVector<LibraryItemPtr> Database::libraryItemsBySql(const QString &sql, const QVariantList &values)
{
    flushPendingInserts();
    QMutexLocker locker(&m_itemReadMutex);
    PooledConnection lease(m_pool);
    QSqlQuery query(lease.connection());
    query.setForwardOnly(true);
    QVector<LibraryItemPtr> items;
    if (!runStatement(query, sql, values))
        return items;
    // Made once from the columns of the result and then used for each row.
    LibraryRowReader reader(query.record());
    while (query.next()) {
        if (LibraryItemPtr item = newItemOfRow(reader, query))
            items << item;
    }
    return items;
}

LibraryItemPtr Database::libraryItemById(int fileId)
{
    return libraryItemBySql(libraryItemQuery() + QStringLiteral(" AND insert_time = ?"), { fileId });
}

// Compared with the column as it is, which holds the output of encryptedLink, so the caller must
// pass the encrypted form and not a clear link.
LibraryItemPtr Database::libraryItemByDownloadUrl(const QString &storedUrl)
{
    return libraryItemBySql(libraryItemQuery() + QStringLiteral(" AND downloadUrl = ?"), { storedUrl });
}

LibraryItemPtr Database::libraryItemBySourceUrl(const QString &sourceUrl)
{
    return libraryItemBySql(libraryItemQuery() + QStringLiteral(" AND sourceUrl=?"), { sourceUrl });
}

LibraryItemPtr Database::subtitleItemOf(int hasCc)
{
    return libraryItemBySql(libraryItemQuery()
                                + QStringLiteral(" AND lib.has_cc=? AND lib.medialocation=4 AND lib.format='vtt'"),
                            { hasCc });
}

QVector<LibraryItemPtr> Database::searchLibraryItems(const QString &keyword, int kind)
{
    QVariantList values;
    const QString condition = searchCondition(keyword, kindsOfSearch(kind), values);
    return libraryItemsBySql(libraryItemQuery() + condition, values);
}

// Uses the same condition and order as searchLibraryItems but reads only the ids.
QVector<int> Database::searchLibraryIds(const QString &keyword, int kind)
{
    QVariantList values;
    const QString condition = searchCondition(keyword, kindsOfSearch(kind), values);
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return intColumn(lease.connection(), QLatin1String(kIdQuery) + condition, values);
}

// Kinds 1 and 2 are matched as whole values, so a row that also carries the downloading bit is not
// found.
QVector<int> Database::searchMediaIds(const QString &keyword)
{
    QVariantList values;
    const QString condition = searchCondition(keyword, { 1, 2 }, values);
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return intColumn(lease.connection(), QLatin1String(kIdQuery) + condition, values);
}

// The state is not tested, so rows marked as removed give their paths too. The result need not
// follow the order of the ids passed in, and an id without a row is simply missing.
QStringList Database::filePathsOfIds(const QVector<int> &fileIds)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    QSqlQuery query(lease.connection());
    query.setForwardOnly(true);
    QStringList paths;
    if (runStatement(
            query,
            QStringLiteral("select ld.path || lib.relativepath as path from library lib inner join location ld "
                           "on lib.locationId = ld.id where lib.insert_time in "
                           "(SELECT value FROM json_each(?));"),
            { idArray(fileIds) })) {
        while (query.next())
            paths << query.value(0).toString();
    }
    return paths;
}

// The statement must name its result column "count". With several rows the last one counts; no row
// and a failed statement both give 0.
int Database::librarysCount(const QString &sql, const QVariantList &values)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    QSqlQuery query(lease.connection());
    query.setForwardOnly(true);
    if (!runStatement(query, sql, values)) {
        qDebug() << "Database::librarysCount exec Sql Error" << sql;
        return 0;
    }
    int count = 0;
    while (query.next())
        count = query.value(QStringLiteral("count")).toInt();
    return count;
}

// Reads SQLite's AUTOINCREMENT counter, the highest row id ever used in the table, which does not
// fall when rows are deleted. It is unrelated to insert_time, the id used elsewhere in this class.
// -1 means an error or no counter yet.
int Database::getLibraryLastIndex()
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    const QString sql = QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'library'");
    QSqlQuery query(lease.connection());
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        qDebug() << "Database::getLibraryLastIndex SQL exec Error:" << sql;
        qDebug() << query.lastError().text();
        return -1;
    }
    return query.next() ? query.value(0).toInt() : -1;
}

int Database::lastInsertTime()
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return firstValue(lease.connection(), QStringLiteral("SELECT MAX(insert_time) FROM library")).toInt();
}

// ---- player queue ----

namespace {

// The path joins the location folder and the relative path with exactly one "/", as the library reader does.
const char kPlaylistRowQuery[]
    = "select pl.id, lib.insert_time, lib.title, lib.duration, "
      "CASE WHEN ld.path = '' OR substr(ld.path, -1) = '/' THEN ld.path ELSE ld.path || '/' END || lib.relativepath "
      "as path from library lib inner join location ld on lib.locationId = ld.id "
      "inner join playlist pl on pl.fileId = lib.insert_time where ";
// Ascending id is the play order. playlistIdAt and playlistPositionOf share this text, so the
// position one returns is the index the other expects.
const char kPlaylistIdsOfCategory[] = "SELECT id FROM playlist WHERE categoryId = ? ORDER BY id ASC";

// The numbers follow the column order of kPlaylistRowQuery, so a column added there must go at the
// end. The category is not selected and is not set here.
PlaylistRowPtr playlistRowOf(const QSqlQuery &query)
{
    PlaylistRowPtr row(new PlaylistRow);
    row->id = query.value(0).toInt();
    row->fileId = query.value(1).toInt();
    row->title = query.value(2).toString();
    row->duration = query.value(3).toString();
    row->path = query.value(4).toString();
    return row;
}

// The condition follows directly after "where", so it must not begin with AND, and it must hold
// exactly one "?" for the value.
QVector<PlaylistRowPtr> playlistRowsOf(const QSqlDatabase &connection, const QString &condition, const QVariant &value)
{
    QVector<PlaylistRowPtr> rows;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (runStatement(query, QLatin1String(kPlaylistRowQuery) + condition, { value })) {
        while (query.next())
            rows << playlistRowOf(query);
    }
    return rows;
}

QStringList textColumn(const QSqlDatabase &connection, const QString &sql, const QVariantList &values)
{
    QStringList result;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (runStatement(query, sql, values)) {
        while (query.next())
            result << query.value(0).toString();
    }
    return result;
}

int intOrMinusOne(const QVariant &value)
{
    return value.isValid() ? value.toInt() : -1;
}

} // namespace

// The id 0 asks the queue for a number; the returned id is valid before the row is stored.
int Database::insertPlaylistRow(int fileId, int categoryId, const QString &path, const QString &title,
                                const QString &duration)
{
    PlaylistRowPtr row(new PlaylistRow);
    *row = { 0, fileId, categoryId, path, title, duration };
    return queuePlaylistRows({}, { row });
}

// Clearing and inserting are queued together and stored in one transaction, so a read never finds
// the category half filled. The ids are consecutive from the returned one: 8 with three items
// means 8, 9 and 10. With no items the category is just cleared and the returned id belongs to no
// row.
int Database::replacePlaylistRows(int categoryId, const QVector<LibraryItemPtr> &items)
{
    QVector<PlaylistRowPtr> rows;
    rows.reserve(items.size());
    for (const LibraryItemPtr &item : items) {
        PlaylistRowPtr row(new PlaylistRow);
        *row = { 0, item->fileId, categoryId, item->filePath, item->title, item->duration() };
        rows << row;
    }
    return queuePlaylistRows({ { QLatin1String(kClearPlaylistCategory), { categoryId } } }, rows);
}

// The rows get new numbers from the queue; the id inside a PlaylistRow is not read. True means
// queued, and an empty list is true without queuing anything.
bool Database::insertPlaylistRowsWithIds(const QVector<PlaylistRowPtr> &rows)
{
    return rows.isEmpty() || queuePlaylistRows({}, rows) > 0;
}

int Database::queuePlaylistRows(QVector<PendingStatement> statements, const QVector<PlaylistRowPtr> &rows)
{
    // Read before the queue's lock; the rows queued and not stored yet are counted by the queue.
    int storedMax = 0;
    {
        PooledConnection lease(m_pool);
        storedMax = firstValue(lease.connection(), QStringLiteral("SELECT MAX(id) FROM playlist")).toInt();
    }
    for (const PlaylistRowPtr &row : rows)
        statements.append({ QLatin1String(kInsertPlaylistRow),
                            { 0, row->fileId, row->categoryId, row->path, row->title, row->duration } });
    // The highest stored id may be out of date by now, but m_lastPlaylistId never falls and knows
    // the ids given out in the meantime, so no number is used twice.
    return queueStatements(statements, storedMax);
}

int Database::playlistIdOf(int fileId, int categoryId)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return intOrMinusOne(firstValue(lease.connection(),
                                    QStringLiteral("SELECT id FROM playlist WHERE fileId = ? AND categoryId = ?"),
                                    { fileId, categoryId }));
}

bool Database::removePlaylistFile(int fileId)
{
    return removePlaylistFiles({ fileId });
}

// True only says that the deletion is queued. The same holds for the other removals here that
// always return true.
bool Database::removePlaylistFiles(const QVector<int> &fileIds)
{
    queueStatement(QStringLiteral("DELETE FROM playlist WHERE fileId IN (SELECT value FROM json_each(?))"),
                   { idArray(fileIds) });
    return true;
}

bool Database::clearPlaylistCategory(int categoryId)
{
    queueStatement(QLatin1String(kClearPlaylistCategory), { categoryId });
    return true;
}

bool Database::clearDefaultPlaylist()
{
    return clearPlaylistCategory(1);
}

// Entries whose library row is marked as removed are left out, although they remain in table
// "playlist".
QVector<PlaylistRowPtr> Database::playlistRows(int categoryId)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return playlistRowsOf(lease.connection(), QStringLiteral("lib.state != 2 and pl.categoryId = ? ORDER BY pl.id ASC"),
                          categoryId);
}

// value(0) gives a null pointer when there is no such entry. Unlike playlistRows, this does not
// leave out files marked as removed.
PlaylistRowPtr Database::playlistRow(int playlistId)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return playlistRowsOf(lease.connection(), QStringLiteral("pl.id = ?"), playlistId).value(0);
}

QVector<int> Database::playlistIdsOfFile(int fileId)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return intColumn(lease.connection(), QStringLiteral("SELECT id FROM playlist WHERE fileId = ? ORDER BY id ASC"),
                     { fileId });
}

// An index below 0 or past the end gives -1. Positions count all entries of the category,
// including those of removed files that playlistRows leaves out.
int Database::playlistIdAt(int index, int categoryId)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return intColumn(lease.connection(), QLatin1String(kPlaylistIdsOfCategory), { categoryId }).value(index, -1);
}

int Database::playlistPositionOf(int categoryId, int playlistId)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return intColumn(lease.connection(), QLatin1String(kPlaylistIdsOfCategory), { categoryId }).indexOf(playlistId);
}

// -1 when no entry has this id.
int Database::fileIdOfPlaylistRow(int playlistId)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return intOrMinusOne(
        firstValue(lease.connection(), QStringLiteral("SELECT fileId FROM playlist WHERE id = ?"), { playlistId }));
}

bool Database::removePlaylistRow(int playlistId)
{
    queueStatement(QStringLiteral("DELETE FROM playlist WHERE id=?"), { playlistId });
    return true;
}

// Written directly, not queued, because SQLite gives the id only once the row is stored.
int Database::insertPlaylistCategory(const QString &title)
{
    return sqlInsertAndGetLastId(QStringLiteral("INSERT INTO playlistcategory(title ) VALUES(?)"), { title });
}

// Finds categories by title, so all that share the old title are renamed.
bool Database::renamePlaylistCategory(const QString &oldTitle, const QString &newTitle)
{
    return exec(QStringLiteral("UPDATE playlistcategory SET title = ? where title = ?"), { newTitle, oldTitle });
}

// The file is looked up when the statement runs, after everything queued before it, so this works
// for an entry that was queued a moment ago.
bool Database::markPlaylistFileSeen(int playlistId)
{
    queueStatement(QStringLiteral("UPDATE library SET state = ? WHERE insert_time IN "
                                  "(SELECT fileId FROM playlist WHERE id=?)"),
                   { static_cast<int>(LibraryItem::FileOpened), playlistId });
    return true;
}

// ---- remembered log-in e-mails ----

namespace {

// Ties within one second of createtm go to the row written last.
const char kLoginEmailOrder[] = " ORDER BY createtm DESC, id DESC";

} // namespace

void Database::rememberLoginEmail(const QString &email)
{
    // The row is written anew so that it sorts first even within the second of another e-mail. The password
    // column stays empty, and any password an older version left there is wiped.
    queueStatements({ { QStringLiteral("UPDATE login_emails SET pwd = '' WHERE pwd != ''"), {} },
                      { QStringLiteral("DELETE FROM login_emails WHERE email = ?"), { email } },
                      { QStringLiteral("INSERT INTO login_emails (email, pwd, createtm) "
                                       "VALUES (?, '', datetime('now', 'localtime'))"),
                        { email } } },
                    0);
}

QStringList Database::loginEmails()
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return textColumn(lease.connection(),
                      QStringLiteral("SELECT email FROM login_emails") + QLatin1String(kLoginEmailOrder), {});
}

void Database::removeLoginEmail(const QString &email)
{
    queueStatement(QStringLiteral("DELETE FROM login_emails WHERE email=?"), { email });
}

// Gives at most six matches, the latest first; an empty text gives the six latest addresses.
QStringList Database::searchLoginEmails(const QString &text)
{
    flushPendingInserts();
    PooledConnection lease(m_pool);
    return textColumn(lease.connection(),
                      QStringLiteral("SELECT email FROM login_emails WHERE email LIKE ? ESCAPE '\\'")
                          + QLatin1String(kLoginEmailOrder) + QStringLiteral(" LIMIT 6"),
                      { containsPattern(text) });
}

// ---- downloaded subtitles ----

bool Database::insertDownloadedSubtitle(int fileId, const QString &path)
{
    // The subtitle table is written directly, so the result tells whether the row is really
    // stored, and the reads below need no flush.
    return sqlInsertAndGetLastId(QStringLiteral("INSERT INTO downloaded_subtitles (fileId, path) VALUES (?, ?)"),
                                 { fileId, path })
        > 0;
}

QStringList Database::downloadedSubtitles(int fileId)
{
    PooledConnection lease(m_pool);
    return textColumn(lease.connection(), QStringLiteral("SELECT path FROM downloaded_subtitles WHERE fileId = ?"),
                      { fileId });
}

// Changes every row of the file: if several subtitles are recorded for it, all get this path.
bool Database::updateDownloadedSubtitle(int fileId, const QString &path)
{
    return exec(QStringLiteral("UPDATE downloaded_subtitles SET path = ? WHERE fileId = ?"), { path, fileId });
}

bool Database::removeDownloadedSubtitles(int fileId)
{
    return exec(QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId = ?"), { fileId });
}

QStringList Database::takeDownloadedSubtitles(const QVector<int> &fileIds)
{
    PooledConnection lease(m_pool);
    const QVariantList ids { idArray(fileIds) };
    QStringList paths;
    // Reading and deleting share one write transaction, so a subtitle recorded by another thread
    // in between cannot be deleted without its path being returned.
    inWriteTransaction(lease.connection(), [&] {
        paths = textColumn(lease.connection(),
                           QStringLiteral("SELECT path FROM downloaded_subtitles WHERE fileId IN "
                                          "(SELECT value FROM json_each(?))"),
                           ids);
        return execStatement(lease.connection(),
                             QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId IN "
                                            "(SELECT value FROM json_each(?))"),
                             ids);
    });
    return paths;
}

// ---- search keywords ----

QStringList Database::searchHistory(const QString &text)
{
    PooledConnection lease(m_pool);
    return textColumn(lease.connection(),
                      QStringLiteral("SELECT keyword FROM search_history WHERE keyword LIKE ? ESCAPE '\\' "
                                     "ORDER BY createtm ASC"),
                      { containsPattern(text) });
}

void Database::recordSearchKeyword(const QString &keyword)
{
    PooledConnection lease(m_pool);
    QSqlQuery query(lease.connection());
    // Update first, insert only if no row was changed: the first search for cat changes 0 rows and
    // adds it with times 1, the second raises it to 2. A failed update also ends here, so an error
    // does not lead to a second row for a keyword that exists.
    if (!runStatement(query,
                      QStringLiteral("UPDATE search_history SET times = times + 1, "
                                     "createtm = datetime('now', 'localtime') WHERE keyword = ?"),
                      { keyword })
        || query.numRowsAffected() > 0)
        return;
    runStatement(query,
                 QStringLiteral("INSERT INTO search_history (keyword, times, createtm) "
                                "VALUES (?, 1, datetime('now', 'localtime'))"),
                 { keyword });
}
