/*
 * Reads and writes the player's state as five integers in a fixed order that both methods must
 * share.
 */
#include "playerstate.h"

#include "app/fileutils.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

std::optional<PlayerState> PlayerState::read(const QString &path)
{
    QFile file;
    if (!openRegularFile(&file, path))
        return std::nullopt;
    const QByteArray bytes = file.read(kFileSize);
    if (bytes.size() < kFileSize)
        return std::nullopt;
    QDataStream stream(bytes);
    PlayerState state;
    qint32 fields[5] {};
    for (qint32 &field : fields)
        stream >> field;
    state.fileId = fields[0];
    state.position = fields[1];
    state.duration = fields[2];
    // Out-of-range values are pulled to the nearest limit: a stored mode of 7 becomes 3, a volume
    // of -5 becomes 0.
    state.mode = qBound(1, int(fields[3]), 3);
    state.volume = qBound(0, int(fields[4]), 100);
    return state;
}

bool PlayerState::write(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream << qint32(fileId) << qint32(position) << qint32(duration) << qint32(mode) << qint32(volume);
    // Without commit() the old file stays as it was.
    return stream.status() == QDataStream::Ok && file.commit();
}
