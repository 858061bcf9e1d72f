#include "pendingwritejournal.h"

#include "data/databaserecovery.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint32 kMagic = 0x54425131;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

// The kinds of values a row change binds; a list or anything larger in their place is no journal of ours.
bool isPlainValueType(quint32 type)
{
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A new file beside the path (mode 0600, made exclusively, so never through a link), renamed over the name: a
// link or a file at the name is replaced, never written through.
bool replacePrivately(const QString &path, const QByteArray &bytes)
{
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

// Reads a journal one element at a time. A count read from the file reserves nothing: a damaged count ends the
// read at the end of the file, never in an allocation of the size it claims.
class JournalReader final
{
public:
    explicit JournalReader(QIODevice *device)
        : m_device(device)
        , m_stream(device)
    {
        m_stream.setVersion(kStreamVersion);
    }

    // True when the whole file was read; the rows and changes read whole before any damage are kept either way.
    bool read(QVector<PendingLibraryRow> *rows, QVector<PendingStatement> *statements)
    {
        quint32 magic = 0;
        m_stream >> magic;
        return magic == kMagic && readRows(rows) && readStatements(statements) && m_stream.atEnd();
    }

private:
    bool isOk() const { return m_stream.status() == QDataStream::Ok; }

    bool readRows(QVector<PendingLibraryRow> *rows)
    {
        quint32 count = 0;
        m_stream >> count;
        for (quint32 i = 0; isOk() && i < count; ++i) {
            PendingLibraryRow row;
            readRow(row);
            if (isOk())
                rows->append(row);
        }
        return isOk();
    }

    void readRow(PendingLibraryRow &row)
    {
        qint32 quality = 0, hasCc = 0, hide = 0, mediaLocation = 0, locationId = 0, batch = 0, state = 0,
               insertTime = 0;
        m_stream >> row.snapshot >> row.favicon >> quality >> hasCc >> hide >> row.title >> row.filesize >> row.format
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
    }

    bool readStatements(QVector<PendingStatement> *statements)
    {
        quint32 count = 0;
        m_stream >> count;
        for (quint32 i = 0; isOk() && i < count; ++i) {
            PendingStatement statement;
            m_stream >> statement.sql;
            if (readValues(&statement.values))
                statements->append(statement);
        }
        return isOk();
    }

    bool readValues(QVariantList *values)
    {
        quint32 count = 0;
        m_stream >> count;
        for (quint32 i = 0; isOk() && i < count; ++i) {
            // A value begins with its type: anything but a plain value is refused before it is read.
            const QByteArray type = m_device->peek(sizeof(quint32));
            if (type.size() != int(sizeof(quint32)) || !isPlainValueType(qFromBigEndian<quint32>(type.constData()))) {
                m_stream.setStatus(QDataStream::ReadCorruptData);
                break;
            }
            QVariant value;
            m_stream >> value;
            values->append(value);
        }
        return isOk();
    }

    QIODevice *m_device;
    QDataStream m_stream;
};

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

static QDataStream &operator<<(QDataStream &stream, const PendingStatement &statement)
{
    return stream << statement.sql << statement.values;
}

PendingWriteJournal::PendingWriteJournal(const QString &databasePath)
    : m_path(databasePath + QStringLiteral("-queued"))
{
}

bool PendingWriteJournal::save(const QVector<PendingLibraryRow> &rows,
                               const QVector<PendingStatement> &statements) const
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(kStreamVersion);
        stream << kMagic << rows << statements;
        if (stream.status() != QDataStream::Ok)
            return false;
    }
    // The next start would not read it.
    if (bytes.size() > kMaxBytes)
        return false;
    return replacePrivately(m_path, bytes);
}

bool PendingWriteJournal::load(QVector<PendingLibraryRow> *rows, QVector<PendingStatement> *statements) const
{
    // Not through a link, and without waiting for a writer should a pipe be in its place.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int openError = fd < 0 ? errno : 0;
    if (openError == ENOENT)
        return false;
    // Short of memory or handles: the journal is left whole for the next start.
    if (fd < 0 && openError != EACCES && openError != EPERM && openError != ELOOP) {
        qWarning() << "[Database] the queued rows of the last run cannot be opened now:" << m_path
                   << ::strerror(openError);
        return false;
    }
    struct stat info
    {
    };
    QFile file;
    const bool readable = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxBytes
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (fd >= 0 && !file.isOpen())
        ::close(fd);
    QVector<PendingLibraryRow> readRows;
    QVector<PendingStatement> readStatements;
    if (readable && JournalReader(&file).read(&readRows, &readStatements)) {
        *rows = readRows;
        *statements = readStatements;
        return true;
    }
    file.close();
    return setAside(readRows, readStatements, rows, statements);
}

// What was read whole is kept only once the journal is out of the way, so that no later start stores it again.
bool PendingWriteJournal::setAside(const QVector<PendingLibraryRow> &readRows,
                                   const QVector<PendingStatement> &readStatements, QVector<PendingLibraryRow> *rows,
                                   QVector<PendingStatement> *statements) const
{
    const QString copy = DatabaseRecovery::damagedCopyName(m_path);
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(copy).constData()) != 0) {
        qWarning() << "[Database] the queued rows of the last run cannot be read, nor moved aside:" << m_path;
        return false;
    }
    qWarning().noquote() << "[Database] the queued rows of the last run were damaged; the file was moved to" << copy
                         << "and" << readRows.size() << "library rows and" << readStatements.size()
                         << "row changes read whole from it are kept";
    *rows = readRows;
    *statements = readStatements;
    return !readRows.isEmpty() || !readStatements.isEmpty();
}

void PendingWriteJournal::remove() const
{
    QFile::remove(m_path);
}
