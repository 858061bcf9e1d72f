/*
 * Keeps the queue's rows in display order and answers the delegate's questions about them through
 * roles. The current file and the failure reasons are stored by file id, not by row, so inserting
 * or removing rows needs no adjustment of them. Each change is announced to the attached views,
 * which then read the new values through data().
 */
#include "playlistmodel.h"

PlaylistModel::PlaylistModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PlaylistModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: rows exist under the invalid root index, and a row has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant PlaylistModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const PlaylistRow &row = *m_rows.at(index.row());
    const bool current = row.fileId == m_currentFileId;
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    case Qt::ToolTipRole:
        return m_unplayable.contains(row.fileId) ? row.title + QLatin1Char('\n') + m_unplayable.value(row.fileId)
                                                 : row.title;
    case UnplayableRole:
        return m_unplayable.contains(row.fileId);
    case FileIdRole:
        return row.fileId;
    case DurationRole:
        return row.duration;
    case CurrentRole:
        return current;
    case PlayingRole:
        // After setCurrent(7, false) the row of file 7 is current but not playing, which is how a
        // paused track looks.
        return current && m_playing;
    default:
        return QVariant();
    }
}

void PlaylistModel::setRows(const QVector<PlaylistRowPtr> &rows)
{
    // The current file id survives the reset, so the file is marked again if the new rows contain
    // it.
    beginResetModel();
    m_rows = rows;
    m_unplayable.clear(); // new rows, new chances, as in the player's queue
    endResetModel();
}

void PlaylistModel::append(const PlaylistRowPtr &row)
{
    // First and last new row, both inclusive, announced before the change: with three rows the new
    // one is 3 to 3.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(row);
    endInsertRows();
}

bool PlaylistModel::removeFile(int fileId)
{
    const int row = rowOf(fileId);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    endRemoveRows();
    return true;
}

void PlaylistModel::clear()
{
    setRows({});
}

void PlaylistModel::setCurrent(int fileId, bool playing)
{
    // Looked up before the id is overwritten; otherwise the old row would not be repainted and
    // would keep its highlight.
    const int before = rowOf(m_currentFileId);
    m_currentFileId = fileId;
    m_playing = playing;
    emitRowChanged(before);
    emitRowChanged(rowOf(fileId));
}

QModelIndex PlaylistModel::currentIndex() const
{
    const int row = rowOf(m_currentFileId);
    return row >= 0 ? index(row, 0) : QModelIndex();
}

void PlaylistModel::setUnplayable(int fileId, const QString &reason)
{
    // Stored even when the file has no row yet; a row appended later then shows the failure.
    m_unplayable.insert(fileId, reason);
    const int row = rowOf(fileId);
    if (row >= 0)
        emit dataChanged(index(row), index(row), { UnplayableRole, Qt::ToolTipRole });
}

int PlaylistModel::rowOf(int fileId) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->fileId == fileId)
            return row;
    }
    return -1;
}

void PlaylistModel::emitRowChanged(int row)
{
    if (row >= 0)
        emit dataChanged(index(row), index(row), { CurrentRole, PlayingRole });
}
