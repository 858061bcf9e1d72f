#pragma once

#include "data/connectionpool.h"

// A pooled connection held for one operation and given back when the operation's scope ends,
// also on an early return. Declare it before any query on it, so the queries end first.
class PooledConnection final
{
public:
    explicit PooledConnection(ConnectionPool &pool)
        : m_pool(pool)
        , m_connection(pool.acquire())
    {
    }
    ~PooledConnection() { m_pool.release(m_connection); }

    PooledConnection(const PooledConnection &) = delete;
    PooledConnection &operator=(const PooledConnection &) = delete;

    const QSqlDatabase &connection() const { return m_connection; }

private:
    ConnectionPool &m_pool;
    QSqlDatabase m_connection;
};
