#pragma once

#include "data/pendinglibraryrow.h"
#include "data/pendingstatement.h"

#include <QString>
#include <QVector>

// Queued library rows and row changes the database could not take before the process ends (another program holds
// the file), kept in a file beside it for the next start to store.
class PendingWriteJournal final
{
public:
    explicit PendingWriteJournal(const QString &databasePath);

    QString path() const { return m_path; }
    // Replaces the journal in one step, as a file only its owner reads: a crash while it is written leaves the
    // previous one whole, and a link at its name is replaced, never written through.
    bool save(const QVector<PendingLibraryRow> &rows, const QVector<PendingStatement> &statements) const;
    // False when there is nothing to take up. A journal that is not whole (cut short, damaged, another file, a
    // link or a folder in its place, unreadable) is moved aside under a ".damaged-" name, and what was read whole
    // before the damage is given: the next start never meets it again.
    bool load(QVector<PendingLibraryRow> *rows, QVector<PendingStatement> *statements) const;
    void remove() const;

    // No journal of ours is larger: anything larger is not read.
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

private:
    bool setAside(const QVector<PendingLibraryRow> &readRows, const QVector<PendingStatement> &readStatements,
                  QVector<PendingLibraryRow> *rows, QVector<PendingStatement> *statements) const;

    QString m_path;
};
