/*
 * Builds the SQLite tables of a new file and brings an existing file up to version 17, all on one
 * connection. A new file gets everything from createNewFile(), its version row included. An
 * existing file needs ensureUniqueConfigKeys() first, because the config upsert works only with a
 * unique key on param, then migrateFrom() and ensureReadColumns(), and ensureIndexes() after them,
 * since one index covers a column that step 11 adds. Both paths share the statement texts below,
 * so a new column or table has to reach both of them.
 */
#include "databaseschema.h"

#include "data/sqlstatement.h"

#include <QPair>
#include <QVector>

namespace {

// The base table only: createNewFile() adds the later columns with the ALTER texts below. The
// default of locationId is 1, the id that createNewFile() gives the default folder. SQLite wants
// an expression default such as datetime() in parentheses.
const char kCreateLibrary[] = "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,"
                              "filesize  INTEGER,downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,"
                              "meta TEXT DEFAULT '' NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')),"
                              "medialocation  INTEGER,state  INTEGER default 1 not null,"
                              "locationId INTEGER default 1 not null,relativepath  TEXT)";
const char kCreatePlaylistCategory[] = "CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,"
                                       "title TEXT)";
// The default categoryId of 1 is the id that the "default" category gets as the first row of
// playlistcategory in a new file.
const char kCreatePlaylist[] = "CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,"
                               "categoryId  INTEGER default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT)";
const char kCreateLocation[] = "CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                               "path  TEXT NOT NULL)";
const char kCreateConfig[] = "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                             "param  TEXT NOT NULL, value  TEXT NOT NULL)";
const char kCreateLoginEmails[] = "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                  "email  TEXT NOT NULL, pwd  TEXT NOT NULL,"
                                  "createtm TIMESTAMP default (datetime('now', 'localtime')))";
// Without a primary key or unique constraint, one fileId can have several subtitle rows.
const char kCreateDownloadedSubtitles[] = "CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)";

// SQLite adds a NOT NULL column only with a default that is not null; the rows already in the
// table then read that default. A second run fails because the column exists.
const char kAddSnapshot[] = "ALTER TABLE library ADD COLUMN snapshot TEXT DEFAULT '' NOT NULL;";
const char kAddFavicon[] = "ALTER TABLE library ADD COLUMN favicon TEXT DEFAULT '' NOT NULL;";
const char kAddQuality[] = "ALTER TABLE library ADD COLUMN quality INTEGER DEFAULT 0 NOT NULL;";
const char kAddHasCc[] = "ALTER TABLE library ADD COLUMN has_cc INTEGER DEFAULT 0 NOT NULL;";
const char kAddShowSnapshot[] = "ALTER TABLE library ADD COLUMN show_snapshot INTEGER DEFAULT 0 NOT NULL;";
const char kAddIsBatch[] = "ALTER TABLE library ADD COLUMN is_batch INTEGER DEFAULT 0 NOT NULL;";
const char kAddSpecQuality[] = "ALTER TABLE library ADD COLUMN spec_quality INTEGER DEFAULT 0 NOT NULL;";
// Only step 7 uses this. kCreateLibrary already has the column, so running it for a new file would
// fail and undo the whole creation.
const char kAddMeta[] = "ALTER TABLE library ADD COLUMN meta TEXT DEFAULT '' NOT NULL;";
const char kAddPlaylistHead[] = "ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL;";
const char kAddInsertTime[] = "ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL;";
// A failed download's result code (0: none) and its detail (a sign-in address or the filing error), so a failed row
// still says why after a restart.
const char kAddErrorCode[] = "ALTER TABLE library ADD COLUMN error_code INTEGER DEFAULT 0 NOT NULL;";
const char kAddErrorDetail[] = "ALTER TABLE library ADD COLUMN error_detail TEXT DEFAULT '' NOT NULL;";
// The name, below its download location, that a complete download is being filed under; '' when none. Written before
// the file moves, so a start after a quit or a kill finishes the filing instead of losing the file.
const char kAddFiledAs[] = "ALTER TABLE library ADD COLUMN filed_as TEXT DEFAULT '' NOT NULL;";

// Columns that every library read selects, or that filing marks, so even a file that runs no migration step (one
// without a version row) must have them.
const char *const kReadColumns[][2] = {
    { "error_code", kAddErrorCode },
    { "error_detail", kAddErrorDetail },
    { "filed_as", kAddFiledAs },
};

// Must stay the same as the name inside kCreateConfigKeyIndex: indexExists() looks for this text
// to decide whether the cleanup has been done.
const char kConfigKeyIndex[] = "config_param_key";
const char kCreateConfigKeyIndex[] = "CREATE UNIQUE INDEX config_param_key ON config(param)";
// Keeps the lowest id of each param: of two rows with ids 4 and 9 for one key, row 4 stays.
const char kRemoveDuplicateConfigRows[]
    = "DELETE FROM config WHERE id NOT IN (SELECT MIN(id) FROM config GROUP BY param)";

// Updates by file id, the location lookup by folder and the per-file lookups of the player and subtitle tables;
// the rows without a location, mended at every start, found without a walk of the whole library.
const char *const kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS library_insert_time ON library(insert_time)",
    "CREATE INDEX IF NOT EXISTS library_unplaced ON library(locationId) WHERE locationId = -1",
    "CREATE INDEX IF NOT EXISTS location_path ON location(path)",
    "CREATE INDEX IF NOT EXISTS playlist_file_id ON playlist(fileId)",
    "CREATE INDEX IF NOT EXISTS downloaded_subtitles_file_id ON downloaded_subtitles(fileId)",
};

// The last migration step and createNewFile() must write the same number here, the one in
// kCurrentVersion. A new file with a lower number would run steps whose columns it already has.
const char kDbVersion[] = "dbversion";
// Step 9 sets this to 1 in an older file, while a new file starts with 0.
const char kCacheFlag[] = "cache/clear_web_cache_flag";

// One action of a migration step: a statement, or a config row when the key is set.
struct StepAction
{
    // The pointers are kept without a copy of the text, in a list that lives as long as the
    // program, so they may only point at literals or the constants above.
    const char *sql;
    const char *key;
    const char *value;
};

// With config() below, keeps the rule that migrateFrom() relies on: either sql is set, or key and
// value are.
StepAction sql(const char *text)
{
    return { text, nullptr, nullptr };
}

StepAction config(const char *key, const char *value)
{
    return { nullptr, key, value };
}

struct MigrationStep
{
    // The version the file has once the step is done; the step runs for files below it. It has to
    // match the version row the step writes: a lower number there would make the step run again.
    int bound;
    QVector<StepAction> actions;
};

// Must stay sorted by bound, because migrateFrom() walks it from front to back and each step
// overwrites the version row. Gaps are fine: a file at 13 goes on with the step for 15. Step 11
// fills insert_time of older rows from fileId, which grows with each insert, so they keep their
// order.
const QVector<MigrationStep> &migrationSteps()
{
    static const QVector<MigrationStep> steps = {
        { 3,
          { sql(kAddSnapshot), sql(kAddFavicon), sql(kAddQuality), sql(kAddHasCc), sql(kAddShowSnapshot),
            sql(kAddIsBatch), sql(kAddSpecQuality), config(kDbVersion, "3") } },
        { 4, { config("member_remember_login", "1"), config(kDbVersion, "4") } },
        { 5, { sql(kCreateLoginEmails), config(kDbVersion, "5") } },
        { 6, { config(kDbVersion, "6") } },
        { 7, { sql(kAddMeta), config(kDbVersion, "7") } },
        { 8, { sql(kCreateDownloadedSubtitles), config(kDbVersion, "8") } },
        { 9, { config("pasteurl_noautoclipboard", "yes"), config(kDbVersion, "9"), config(kCacheFlag, "1") } },
        { 10, { sql(kAddPlaylistHead), config(kDbVersion, "10") } },
        { 11,
          { sql(kAddInsertTime), sql("UPDATE library SET insert_time=fileId WHERE insert_time=0;"),
            config(kDbVersion, "11") } },
        { 12, { config(kDbVersion, "12") } },
        { 15, { config(kDbVersion, "15") } },
        { 16, { config(kDbVersion, "16"), config("hardware", "0") } },
        { 17, { sql(kAddErrorCode), sql(kAddErrorDetail), config(kDbVersion, "17") } },
    };
    return steps;
}

} // namespace

DatabaseSchema::DatabaseSchema(const QSqlDatabase &connection)
    : m_connection(connection)
{
}

bool DatabaseSchema::isEmpty() const
{
    // Counts tables under whatever name, so a single table, even an unrelated one, makes the file
    // count as not empty.
    return !firstValue(m_connection, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")).toInt();
}

bool DatabaseSchema::createNewFile(const QString &defaultFolder)
{
    return inWriteTransaction(m_connection, [&] {
        // The order matters: the library table comes before its ALTER texts, and the unique index
        // on config before the first setConfigValue(), whose ON CONFLICT clause SQLite rejects
        // without it.
        const char *const statements[] = {
            kCreateLibrary,        kCreatePlaylistCategory,
            kCreatePlaylist,       kCreateLocation,
            kCreateConfig,         kCreateLoginEmails,
            kAddSnapshot,          kAddFavicon,
            kAddQuality,           kAddHasCc,
            kAddShowSnapshot,      kAddIsBatch,
            kAddSpecQuality,       kAddPlaylistHead,
            kAddInsertTime,        kAddErrorCode,
            kAddErrorDetail,       kAddFiledAs,
            kCreateDownloadedSubtitles,
            kCreateConfigKeyIndex,
        };
        for (const char *statement : statements) {
            if (!exec(QLatin1String(statement)))
                return false;
        }
        // Comes after the ALTER texts, as library_insert_time needs the insert_time column.
        for (const char *index : kIndexes) {
            if (!exec(QLatin1String(index)))
                return false;
        }
        const QPair<const char *, const char *> firstRows[] = {
            { kDbVersion, "17" },
            { "DownloadTipShowNum", "0" },
            { "show_sites_download_tip", "1" },
            { "member_remember_login", "1" },
            { "pasteurl_noautoclipboard", "yes" },
        };
        for (const auto &row : firstRows) {
            if (!setConfigValue(QLatin1String(row.first), QLatin1String(row.second)))
                return false;
        }
        // The location id is given explicitly so that it agrees with the default of
        // library.locationId and with CurLocationId, both 1.
        if (!execStatement(m_connection, QStringLiteral("INSERT INTO playlistcategory(title ) VALUES(?)"),
                           { QStringLiteral("default") })
            || !execStatement(m_connection, QStringLiteral("INSERT INTO location(id, path) values(?, ?)"),
                              { 1, defaultFolder })
            || !setConfigValue(QStringLiteral("CurLocationId"), QStringLiteral("1")))
            return false;
        return setConfigValue(QLatin1String(kCacheFlag), QStringLiteral("0"))
            && setConfigValue(QStringLiteral("settings_audiotrack_language"), QStringLiteral("Original Audio"))
            && setConfigValue(QStringLiteral("hardware"), QStringLiteral("0"));
    });
}

void DatabaseSchema::ensureUniqueConfigKeys()
{
    if (indexExists(QLatin1String(kConfigKeyIndex)))
        return;
    // Both statements share one transaction, so rows are not dropped without the index that keeps
    // new duplicates out. The delete has to come first: SQLite refuses a unique index while
    // duplicates remain.
    inWriteTransaction(m_connection, [this] {
        return exec(QLatin1String(kRemoveDuplicateConfigRows)) && exec(QLatin1String(kCreateConfigKeyIndex));
    });
}

void DatabaseSchema::migrateFrom(int version)
{
    for (const MigrationStep &step : migrationSteps()) {
        // A file at version 12 skips every step up to bound 12 and runs those for 15, 16 and 17.
        // Since each step commits with its own version row, an interrupted update goes on from the
        // last finished step.
        if (version >= step.bound)
            continue;
        // A failed statement (a column that already exists) does not hold the step back; its version is written.
        inWriteTransaction(m_connection, [&] {
            for (const StepAction &action : step.actions) {
                if (action.sql)
                    exec(QLatin1String(action.sql));
                else
                    setConfigValue(QLatin1String(action.key), QLatin1String(action.value));
            }
            return true;
        });
    }
}

// The only place where an existing file gets filed_as, as no migration step adds it. The other two
// columns are normally there after step 17, and the lookup then skips them.
void DatabaseSchema::ensureReadColumns()
{
    for (const auto &column : kReadColumns) {
        // Selects the constant 1, so a valid value means that the column was found, whatever its
        // type or default.
        const bool present = firstValue(m_connection,
                                        QStringLiteral("SELECT 1 FROM pragma_table_info('library') WHERE name = ?"),
                                        { QLatin1String(column[0]) })
                                 .isValid();
        if (!present)
            exec(QLatin1String(column[1]));
    }
}

// Has to follow migrateFrom(), which adds insert_time to an older file. Each result is ignored, so
// one index that cannot be made does not hold back the rest, and IF NOT EXISTS makes repeated
// calls harmless.
void DatabaseSchema::ensureIndexes()
{
    for (const char *index : kIndexes)
        exec(QLatin1String(index));
}

// A missing key gives an empty string, just like a key stored with an empty value.
QString DatabaseSchema::configValue(const QString &key) const
{
    return firstValue(m_connection, configValueSql(), { key }).toString();
}

bool DatabaseSchema::setConfigValue(const QString &key, const QString &value) const
{
    return execStatement(m_connection, configUpsertSql(), { key, value });
}

// Gives 0 when the version row is missing or holds no number; migrateFrom() would take that as a
// file that needs every step.
int DatabaseSchema::version() const
{
    return configValue(QLatin1String(kDbVersion)).toInt();
}

QString DatabaseSchema::configValueSql()
{
    return QStringLiteral("SELECT value FROM config WHERE param = ?;");
}

QString DatabaseSchema::configUpsertSql()
{
    // In the update, excluded is the row that could not be inserted, so its value replaces the
    // stored one while the row keeps its id. The conflict target needs the unique index on param.
    return QStringLiteral("INSERT INTO config(param, value) VALUES(?, ?) "
                          "ON CONFLICT(param) DO UPDATE SET value = excluded.value");
}

bool DatabaseSchema::exec(const QString &sql) const
{
    return execStatement(m_connection, sql);
}

bool DatabaseSchema::indexExists(const QString &name) const
{
    return firstValue(m_connection, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
                      { name })
        .isValid();
}
