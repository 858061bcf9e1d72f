#include "databaserecovery.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// How every SQLite database file begins.
const QByteArray kHeader("SQLite format 3\0", 16);

// SQLite's result codes of a file that is no (longer a) database.
const QString kNotADatabase = QStringLiteral("26");
const QString kCorrupt = QStringLiteral("11");

// Every version of the file has had these; a file with tables but without them belongs to another program.
const QStringList kOwnTables { QStringLiteral("config"), QStringLiteral("library"), QStringLiteral("location") };

// Files SQLite keeps next to the database; they belong to it and go where it goes.
const char *const kCompanionSuffixes[] = { "-wal", "-shm", "-journal" };

// A lock held by another process is waited for briefly; it makes the file unavailable, not damaged.
const char kProbeOptions[] = "QSQLITE_BUSY_TIMEOUT=2000";

QAtomicInt g_probeCounter;

} // namespace

QString DatabaseRecovery::damagedCopyName(const QString &path)
{
    const QString base
        = path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

DatabaseRecovery::DatabaseRecovery(const QString &path)
{
    switch (inspect(path)) {
    case Finding::Usable:
        return;
    case Finding::Unavailable:
        m_outcome = Outcome::Unavailable;
        qWarning() << "Database: the file" << path << "cannot be used and is kept:" << m_error;
        return;
    case Finding::Damaged:
        moveAside(path);
        return;
    }
}

DatabaseRecovery::Finding DatabaseRecovery::inspect(const QString &path)
{
    const QFileInfo info(path);
    // A folder, a pipe or a device in its place is no database.
    if (info.isDir() || (info.exists() && !info.isFile()))
        return Finding::Damaged;
    if (!info.exists() || info.size() == 0)
        return Finding::Usable;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        m_error = file.errorString();
        return Finding::Unavailable;
    }
    // Decided without SQLite: opening a file that is no database deletes the -wal and -shm next to it.
    if (file.read(kHeader.size()) != kHeader)
        return Finding::Damaged;
    file.close();
    return inspectTables(path);
}

DatabaseRecovery::Finding DatabaseRecovery::inspectTables(const QString &path)
{
    const QString name = QStringLiteral("DatabaseRecovery_%1").arg(++g_probeCounter);
    Finding finding = Finding::Usable;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        connection.setDatabaseName(path);
        connection.setConnectOptions(QLatin1String(kProbeOptions));
        QSqlQuery query(connection);
        if (!connection.open()) {
            m_error = connection.lastError().text();
            finding = Finding::Unavailable;
        } else if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            const QSqlError error = query.lastError();
            const bool damaged = error.nativeErrorCode() == kNotADatabase || error.nativeErrorCode() == kCorrupt;
            m_error = error.text();
            finding = damaged ? Finding::Damaged : Finding::Unavailable;
        } else {
            QStringList tables;
            while (query.next())
                tables << query.value(0).toString();
            const bool foreign = !tables.isEmpty()
                && std::any_of(kOwnTables.begin(), kOwnTables.end(),
                               [&](const QString &table) { return !tables.contains(table); });
            finding = foreign ? Finding::Damaged : Finding::Usable;
        }
        query.finish();
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
    return finding;
}

void DatabaseRecovery::moveAside(const QString &path)
{
    const QString target = damagedCopyName(path);
    if (!QDir().rename(path, target)) {
        m_outcome = Outcome::Unavailable;
        m_error = QStringLiteral("the damaged file could not be moved to %1").arg(target);
        qWarning() << "Database:" << path << "is damaged and" << m_error;
        return;
    }
    // Under the new name the companions keep SQLite's naming, so the moved copy opens with its journal.
    for (const char *suffix : kCompanionSuffixes) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !QDir().rename(companion, target + QLatin1String(suffix)))
            qWarning() << "Database: could not move" << companion << "next to the damaged copy";
    }
    m_outcome = Outcome::MovedAside;
    m_damagedCopyPath = target;
    m_error.clear();
    qWarning() << "Database:" << path << "was damaged; it was moved to" << target << "and a new file is made";
}
