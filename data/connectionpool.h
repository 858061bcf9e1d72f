#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Named SQLite connections to one database file, "Connection_1", "Connection_2", ... Qt lets a connection be
// used only by the thread that opened it, so every thread has its own idle list: a connection taken on a
// thread goes back to that thread's list, and the connections of a thread are closed when the thread ends.
class ConnectionPool final
{
public:
    explicit ConnectionPool(const QString &databasePath);
    // Closes the idle connections that the calling thread holds for this pool.
    ~ConnectionPool();

    ConnectionPool(const ConnectionPool &) = delete;
    ConnectionPool &operator=(const ConnectionPool &) = delete;

    // How long a statement waits for another connection's write to end: writers hold the lock for milliseconds.
    static constexpr int kBusyWaitMs = 10000;

    QString databasePath() const { return m_databasePath; }

    // The first idle connection of the calling thread, or a new one. A connection that cannot be opened
    // is removed again and an invalid handle is returned, so it is never handed out.
    QSqlDatabase acquire();
    // Puts the connection at the end of the calling thread's idle list.
    void release(const QSqlDatabase &connection);
    // The names of the calling thread's idle connections, in the order they will be handed out.
    QStringList idleConnectionNames() const;

    // Adds and opens a connection configured like every pooled one (the library reader has its own).
    static QSqlDatabase openConnection(const QString &name, const QString &databasePath);
    // Closes the connection and removes its name; the handle passed in is cleared.
    static void closeConnection(QSqlDatabase &connection);

private:
    const QString m_databasePath;
    const quint64 m_serial;
};
