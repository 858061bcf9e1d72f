#pragma once

#include <QString>

// Looks at the database file before the program uses it. A file that is no database of this program (random
// bytes, another program's tables, a folder or a pipe in its place) is moved aside with its journal files, never
// deleted, so that a fresh file can be made. A file that is only locked or unreadable is kept as it is, with its
// error.
class DatabaseRecovery final
{
public:
    enum class Outcome { Usable, MovedAside, Unavailable };

    // Checks the file at the path (and moves it aside when it is damaged).
    explicit DatabaseRecovery(const QString &path);

    // A free name beside the path that says its file was damaged (with the time it was found).
    static QString damagedCopyName(const QString &path);

    Outcome outcome() const { return m_outcome; }
    // Where the damaged file went (MovedAside).
    QString damagedCopyPath() const { return m_damagedCopyPath; }
    // Why the file cannot be used (Unavailable).
    QString error() const { return m_error; }

private:
    enum class Finding { Usable, Damaged, Unavailable };

    Finding inspect(const QString &path);
    Finding inspectTables(const QString &path);
    void moveAside(const QString &path);

    Outcome m_outcome = Outcome::Usable;
    QString m_damagedCopyPath;
    QString m_error;
};
