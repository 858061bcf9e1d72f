/*
 * Gives tests their own SQLite connection to a database file, to read or change it beside the
 * program, and writes files laid out as older schema versions had them. The statements that
 * callers pass in go through run(), which binds the values and reports failures. writeOldSchema()
 * uses such a connection itself and closes it on return, so the file is then free for the code
 * under test.
 */
#include "databasefixture.h"

#include <QAtomicInt>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Gives each connection its own name. Qt replaces an existing connection when the same name is
// added again, which would break a probe that is still open.
QAtomicInt g_probeCounter;

// Values are bound by position, so their order must follow the question marks in the statement.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning() << "probe statement failed:" << sql << query.lastError().text();
    return false;
}

} // namespace

ProbeConnection::ProbeConnection(const QString &path)
    : m_name(QStringLiteral("probe_%1").arg(++g_probeCounter))
{
    m_connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_connection.setDatabaseName(path);
    // Waits up to 10000 ms for a lock held by another connection instead of failing at once.
    m_connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    m_connection.open();
}

ProbeConnection::~ProbeConnection()
{
    m_connection.close();
    // The member must let go of the connection before removeDatabase(), which otherwise warns that
    // it is still in use. The queries are local to the methods and so already gone.
    m_connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool ProbeConnection::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_connection);
    return run(query, sql, values);
}

// Returns the first column of the first row. A failed statement and an empty result both give an
// invalid QVariant; only the failure also prints a warning.
QVariant ProbeConnection::value(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_connection);
    if (!run(query, sql, values) || !query.next())
        return {};
    return query.value(0);
}

QVariantList ProbeConnection::column(const QString &sql, const QVariantList &values)
{
    QVariantList result;
    QSqlQuery query(m_connection);
    if (run(query, sql, values)) {
        while (query.next())
            result << query.value(0);
    }
    return result;
}

QStringList ProbeConnection::columnsOf(const QString &table)
{
    QStringList names;
    const QSqlRecord record = m_connection.record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// Version 0 stands for a file with the full layout but no dbversion row. Version 6, for example,
// has the seven columns added from 3 on and login_emails, but no meta, downloaded_subtitles,
// playlist_head or insert_time. The file must not hold these tables yet, since they are created
// without IF NOT EXISTS.
void writeOldSchema(const QString &path, int version)
{
    ProbeConnection probe(path);
    QString library = QStringLiteral(
        "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,"
        "downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,meta TEXT DEFAULT '' NOT NULL,"
        "createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,"
        "state  INTEGER default 1 not null,locationId INTEGER default 1 not null,relativepath  TEXT)");
    if (version < 7 && version != 0)
        library.remove(QStringLiteral("meta TEXT DEFAULT '' NOT NULL,"));
    QStringList statements = {
        library,
        QStringLiteral("CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT)"),
        QStringLiteral("CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,"
                       "categoryId  INTEGER default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT)"),
        QStringLiteral("CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, "
                       "value  TEXT NOT NULL)"),
    };
    const bool unversioned = version == 0;
    if (version >= 3 || unversioned) {
        // Each entry carries a default because SQLite refuses to add a NOT NULL column without
        // one.
        for (const char *column : { "snapshot TEXT DEFAULT ''", "favicon TEXT DEFAULT ''", "quality INTEGER DEFAULT 0",
                                    "has_cc INTEGER DEFAULT 0", "show_snapshot INTEGER DEFAULT 0",
                                    "is_batch INTEGER DEFAULT 0", "spec_quality INTEGER DEFAULT 0" })
            statements << QStringLiteral("ALTER TABLE library ADD COLUMN %1 NOT NULL;").arg(QLatin1String(column));
    }
    if (version >= 5 || unversioned)
        statements << QStringLiteral("CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                     "email  TEXT NOT NULL, pwd  TEXT NOT NULL,"
                                     "createtm TIMESTAMP default (datetime('now', 'localtime')))");
    if (version >= 8 || unversioned)
        statements << QStringLiteral("CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)");
    if (version >= 10 || unversioned)
        statements << QStringLiteral("ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL;");
    if (version >= 11 || unversioned)
        statements << QStringLiteral("ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL;");
    // Runs in list order: library is created first, as the ALTER statements need it.
    for (const QString &statement : qAsConst(statements))
        probe.exec(statement);
    // The id 1 matches both CurLocationId below and the default of library.locationId.
    probe.exec(QStringLiteral("INSERT INTO location(id, path) VALUES(1, '/old/music place/')"));
    probe.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('CurLocationId', '1')"));
    if (!unversioned)
        probe.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('dbversion', ?)"),
                   { QString::number(version) });
}
