#pragma once

#include "data/playlistrow.h"

#include <QAbstractListModel>
#include <QHash>
#include <QVector>

// The play queue panel's rows: the entries of one play-queue category and which file is current and playing.
class PlaylistModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { FileIdRole = Qt::UserRole + 1, DurationRole, CurrentRole, PlayingRole, UnplayableRole };

    explicit PlaylistModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setRows(const QVector<PlaylistRowPtr> &rows);
    void append(const PlaylistRowPtr &row);
    // Removes the first row of the file; false when there is none.
    bool removeFile(int fileId);
    void clear();
    // fileId -1 (or any unknown id) leaves every row idle.
    void setCurrent(int fileId, bool playing);
    // The current file's row; invalid while no row is current.
    QModelIndex currentIndex() const;
    // Marks the file's row as one that failed to play; its tool tip gives the reason.
    void setUnplayable(int fileId, const QString &reason);

private:
    int rowOf(int fileId) const;
    void emitRowChanged(int row);

    QVector<PlaylistRowPtr> m_rows;
    int m_currentFileId = -1;
    bool m_playing = false;
    QHash<int, QString> m_unplayable; // file id -> reason
};
