#pragma once

#include <QSqlDatabase>
#include <QString>

// The tables of the database file and the steps that bring an older file up to the current version.
// Everything runs on the one connection given, which the opening thread holds.
class DatabaseSchema final
{
public:
    static constexpr int kCurrentVersion = 17;

    explicit DatabaseSchema(const QSqlDatabase &connection);

    // True when the file holds no table: a new file, or one whose creation never committed.
    bool isEmpty() const;
    // Creates every table, index and first row of a new file in one transaction; nothing is kept when a
    // statement fails, so the next start creates the file again. Location row 1 holds the default folder.
    bool createNewFile(const QString &defaultFolder);
    // One row per config key: drops duplicate rows (the first row of a key is the one readers saw) and adds
    // the unique key that the config writes rely on. Runs before any config write of an existing file.
    void ensureUniqueConfigKeys();
    // Runs, in order, every migration step above the version, each in its own transaction.
    void migrateFrom(int version);
    // Adds the library columns that reads select and an older file may lack.
    void ensureReadColumns();
    // The indexes of the columns that updates and reads filter on.
    void ensureIndexes();

    // Config rows on this connection (the opening sequence may not use pooled connections while it writes).
    QString configValue(const QString &key) const;
    bool setConfigValue(const QString &key, const QString &value) const;
    int version() const;

    // The statement texts that the table access shares with the opening sequence.
    static QString configValueSql();
    static QString configUpsertSql();

private:
    bool exec(const QString &sql) const;
    bool indexExists(const QString &name) const;

    QSqlDatabase m_connection;
};
