#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// A connection of the test's own on a database file, for building fixtures and looking at results
// independently of the code under test. Closed and removed when the object goes.
class ProbeConnection final
{
public:
    explicit ProbeConnection(const QString &path);
    ~ProbeConnection();

    ProbeConnection(const ProbeConnection &) = delete;
    ProbeConnection &operator=(const ProbeConnection &) = delete;

    bool isOpen() const { return m_connection.isOpen(); }
    // Runs a statement with bound values; fails the test's expectations loudly when it does not run.
    bool exec(const QString &sql, const QVariantList &values = {});
    QVariant value(const QString &sql, const QVariantList &values = {});
    QVariantList column(const QString &sql, const QVariantList &values = {});
    QStringList columnsOf(const QString &table);
    QString integrityCheck() { return value(QStringLiteral("PRAGMA integrity_check")).toString(); }

private:
    QString m_name;
    QSqlDatabase m_connection;
};

// A database file as an older version of the program left it: the tables and columns of that version,
// its "dbversion" row (none for version 0), a location row 1 and CurLocationId 1.
void writeOldSchema(const QString &path, int version);
