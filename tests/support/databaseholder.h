#pragma once

#include <QSqlDatabase>
#include <QString>

// Another program's hold on a database file, as a backup tool or a second copy of the program takes it: a connection
// of its own in an exclusive transaction, until release() or its end.
class DatabaseHolder final
{
public:
    explicit DatabaseHolder(const QString &path);
    ~DatabaseHolder();

    DatabaseHolder(const DatabaseHolder &) = delete;
    DatabaseHolder &operator=(const DatabaseHolder &) = delete;

    bool isHolding() const { return m_holding; }
    void release();

private:
    QString m_name;
    QSqlDatabase m_connection;
    bool m_holding = false;
};
