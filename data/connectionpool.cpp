#include "connectionpool.h"

#include <QAtomicInteger>
#include <QDebug>
#include <QHash>
#include <QSqlQuery>

#include <atomic>

namespace {

QAtomicInteger<quint64> g_poolSerial;
// Names must be unique in the process: Qt keeps one registry of connections for all threads.
QAtomicInt g_connectionCounter;

// Qt's registry of connections is a global that ends with the process. A thread that ends after it (a pool
// thread joined while globals are destroyed) must not reach for it: its connections close with the process.
std::atomic<bool> g_registryAlive { true };

struct RegistryWatch
{
    ~RegistryWatch() { g_registryAlive.store(false); }
};

// Called right after Qt's registry is made, so that the watch ends before it.
void watchRegistry()
{
    static RegistryWatch watch;
}

void removeConnection(const QString &name)
{
    if (!g_registryAlive.load())
        return;
    {
        QSqlDatabase connection = QSqlDatabase::database(name, false);
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The idle connections of one thread, by pool; closed on the thread itself when it ends.
struct ThreadConnections
{
    QHash<quint64, QStringList> idle;

    ~ThreadConnections()
    {
        for (const QStringList &names : qAsConst(idle)) {
            for (const QString &name : names)
                removeConnection(name);
        }
    }
};

thread_local ThreadConnections t_connections;

} // namespace

ConnectionPool::ConnectionPool(const QString &databasePath)
    : m_databasePath(databasePath)
    , m_serial(++g_poolSerial)
{
}

ConnectionPool::~ConnectionPool()
{
    const QStringList names = t_connections.idle.take(m_serial);
    for (const QString &name : names)
        removeConnection(name);
}

QSqlDatabase ConnectionPool::acquire()
{
    QStringList &idle = t_connections.idle[m_serial];
    if (!idle.isEmpty())
        return QSqlDatabase::database(idle.takeFirst(), false);
    return openConnection(QStringLiteral("Connection_%1").arg(++g_connectionCounter), m_databasePath);
}

void ConnectionPool::release(const QSqlDatabase &connection)
{
    if (connection.isValid())
        t_connections.idle[m_serial].append(connection.connectionName());
}

QStringList ConnectionPool::idleConnectionNames() const
{
    return t_connections.idle.value(m_serial);
}

QSqlDatabase ConnectionPool::openConnection(const QString &name, const QString &databasePath)
{
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        watchRegistry();
        connection.setDatabaseName(databasePath);
        // Writers on other connections hold the lock for milliseconds; wait for them instead of failing.
        connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
        if (connection.open()) {
            QSqlQuery pragma(connection);
            // Safe against a killed process in WAL mode; only a power cut may lose the last commits.
            pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
            return connection;
        }
        qDebug() << "Error: connection with database failed";
    }
    QSqlDatabase::removeDatabase(name);
    return {};
}

void ConnectionPool::closeConnection(QSqlDatabase &connection)
{
    const QString name = connection.connectionName();
    connection = QSqlDatabase();
    if (!name.isEmpty())
        removeConnection(name);
}
