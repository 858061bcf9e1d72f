#include "pendingwritejournal.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr quint32 kMagic = 0x54425131;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

} // namespace

// Of this file only; at namespace level, where QVector's stream operators find them.
static QDataStream &operator<<(QDataStream &stream, const PendingLibraryRow &row)
{
    return stream << row.snapshot << row.favicon << qint32(row.quality) << qint32(row.has_cc)
                  << qint32(row.hideThumbnails) << row.title << row.filesize << row.format << row.meta
                  << qint32(row.medialocation) << qint32(row.locationId) << row.relativepath << row.duration
                  << row.downloadUrl << row.sourceUrl << qint32(row.is_batch) << qint32(row.state) << row.playlist_head
                  << qint32(row.insert_time);
}

static QDataStream &operator>>(QDataStream &stream, PendingLibraryRow &row)
{
    qint32 quality = 0, hasCc = 0, hide = 0, mediaLocation = 0, locationId = 0, batch = 0, state = 0, insertTime = 0;
    stream >> row.snapshot >> row.favicon >> quality >> hasCc >> hide >> row.title >> row.filesize >> row.format
        >> row.meta >> mediaLocation >> locationId >> row.relativepath >> row.duration >> row.downloadUrl
        >> row.sourceUrl >> batch >> state >> row.playlist_head >> insertTime;
    row.quality = quality;
    row.has_cc = hasCc;
    row.hideThumbnails = hide;
    row.medialocation = mediaLocation;
    row.locationId = locationId;
    row.is_batch = batch;
    row.state = state;
    row.insert_time = insertTime;
    return stream;
}

static QDataStream &operator<<(QDataStream &stream, const PendingStatement &statement)
{
    return stream << statement.sql << statement.values;
}

static QDataStream &operator>>(QDataStream &stream, PendingStatement &statement)
{
    return stream >> statement.sql >> statement.values;
}

PendingWriteJournal::PendingWriteJournal(const QString &databasePath)
    : m_path(databasePath + QStringLiteral("-queued"))
{
}

bool PendingWriteJournal::save(const QVector<PendingLibraryRow> &rows,
                               const QVector<PendingStatement> &statements) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDataStream stream(&file);
    stream.setVersion(kStreamVersion);
    stream << kMagic << rows << statements;
    return stream.status() == QDataStream::Ok && file.commit();
}

bool PendingWriteJournal::load(QVector<PendingLibraryRow> *rows, QVector<PendingStatement> *statements) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(kStreamVersion);
    quint32 magic = 0;
    QVector<PendingLibraryRow> readRows;
    QVector<PendingStatement> readStatements;
    stream >> magic;
    if (magic == kMagic)
        stream >> readRows >> readStatements;
    if (magic != kMagic || stream.status() != QDataStream::Ok || !stream.atEnd()) {
        qWarning() << "[Database] the queued rows of the last run cannot be read:" << m_path;
        return false;
    }
    *rows = readRows;
    *statements = readStatements;
    return true;
}

void PendingWriteJournal::remove() const
{
    QFile::remove(m_path);
}
