/*
 * Reads a profile's SQLite cookie table into Qt cookies. Each call opens a connection of its own,
 * turns the rows into cookies while dropping expired ones, and then unregisters the connection.
 */
#include "cookiefile.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The profile counts microseconds from 1601-01-01 UTC.
constexpr qint64 kUnixEpochInProfileSeconds = 11644473600LL;

QDateTime profileTime(qint64 microseconds)
{
    // Worked in milliseconds: 11644473601000000 becomes 11644473601000, less 11644473600000 leaves
    // 1000, one second into 1970.
    return QDateTime::fromMSecsSinceEpoch(microseconds / 1000 - kUnixEpochInProfileSeconds * 1000, Qt::UTC);
}

QString connectionName()
{
    // Connection names are shared by the whole process, and adding a name again replaces the
    // earlier connection. The atomic counter keeps calls on different threads apart.
    static QAtomicInteger<quint32> serial;
    return QStringLiteral("cookiefile-%1").arg(serial.fetchAndAddRelaxed(1));
}

QList<QNetworkCookie> readRows(QSqlDatabase &db)
{
    QList<QNetworkCookie> found;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QSqlQuery query(QStringLiteral("SELECT host_key, name, value, path, expires_utc, is_secure, is_httponly "
                                   "FROM cookies ORDER BY length(path) DESC"),
                    db);
    while (query.next()) {
        QNetworkCookie cookie(query.value(1).toString().toUtf8(), query.value(2).toString().toUtf8());
        cookie.setDomain(query.value(0).toString());
        cookie.setPath(query.value(3).toString());
        const qint64 expires = query.value(4).toLongLong();
        // A stored expiry of 0 sets no date, so the cookie is kept as a session cookie.
        if (expires > 0) {
            cookie.setExpirationDate(profileTime(expires));
            if (cookie.expirationDate() <= now)
                continue;
        }
        cookie.setSecure(query.value(5).toBool());
        cookie.setHttpOnly(query.value(6).toBool());
        found.append(cookie);
    }
    return found;
}

} // namespace

QList<QNetworkCookie> readCookieFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    const QString name = connectionName();
    QList<QNetworkCookie> found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            found = readRows(db);
    }
    // The block above has ended by now, so no QSqlDatabase or query still holds the connection, as
    // removeDatabase requires.
    QSqlDatabase::removeDatabase(name);
    return found;
}
