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
    // Replaces the journal in one step: a crash while it is written leaves the previous one whole.
    bool save(const QVector<PendingLibraryRow> &rows, const QVector<PendingStatement> &statements) const;
    // False when there is no journal or it cannot be read; a journal that cannot be read is left for the user.
    bool load(QVector<PendingLibraryRow> *rows, QVector<PendingStatement> *statements) const;
    void remove() const;

private:
    QString m_path;
};
