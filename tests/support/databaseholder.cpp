/*
 * Opens an SQLite connection under a name unique in the process and keeps an exclusive transaction
 * on it, which release() or the destructor rolls back.
 */
#include "databaseholder.h"

#include <QSqlQuery>

#include <atomic>

DatabaseHolder::DatabaseHolder(const QString &path)
{
    static std::atomic_int serial { 0 };
    m_name = QStringLiteral("database holder %1").arg(++serial);
    m_connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_connection.setDatabaseName(path);
    m_holding = m_connection.open() && QSqlQuery(QStringLiteral("BEGIN EXCLUSIVE"), m_connection).isActive();
}

DatabaseHolder::~DatabaseHolder()
{
    release();
    m_connection.close();
    // removeDatabase() needs the last handle gone, so the member lets go of the connection first.
    m_connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void DatabaseHolder::release()
{
    if (m_holding)
        QSqlQuery(QStringLiteral("ROLLBACK"), m_connection);
    m_holding = false;
}
