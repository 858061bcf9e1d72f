#pragma once

#include "data/libraryitem.h"
#include "data/playlistrow.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

class Database;

// The player's play queue, kept in table "playlist" and announced through the signals below. It holds no
// queue in memory. Its writes are queued with the database's other writes; a change that cannot be queued
// (an unknown file) emits none of the signals that would announce it.
class Playlist final : public QObject
{
    Q_OBJECT

public:
    // The media player's states.
    enum PlaylistState { StoppedState = 0, PlayingState = 1, PausedState = 2 };
    Q_ENUM(PlaylistState)

    static Playlist *instance();
    // A queue over the given database; the process-wide one uses Database::instance().
    explicit Playlist(Database *database, QObject *parent = nullptr);
    ~Playlist() override;

    QVector<PlaylistRowPtr> categoryItems(int categoryId);
    PlaylistRowPtr categoryItem(int playlistId);
    QVector<LibraryItemPtr> allMusicItems();

    // Replaces the category with all finished music files, newest first, and plays the newest.
    // False when there was none or the queue could not be written (then the queue is unchanged).
    bool playAll(int categoryId);
    // Play All with its queries on a pool thread (thousands of songs): announced as playAll does once they are done.
    void playAllInBackground(int categoryId);
    // Queues the file when needed and announces it as the file to play; false when it could not be.
    bool playFile(int fileId, int categoryId);
    // True when a row was added.
    bool addFile(int fileId, int categoryId);
    bool addItem(const LibraryItemPtr &item, int categoryId, bool notify);
    bool removeFile(int fileId);
    // Takes the files out of every category in one statement, then announces each removal; the player takes
    // removals announced together as one, so it never steps through files that are going too.
    bool removeFiles(const QVector<int> &fileIds);
    // The halves of removeFiles for a caller that writes off the GUI thread: the statement (any thread) and the
    // announcement (GUI thread).
    bool removeFileRows(const QVector<int> &fileIds);
    void announceRemovedFiles(const QVector<int> &fileIds);
    bool clearCategory(int categoryId);

    void setCurrentMediaPlaying(int fileId, bool playing);
    void changeMediaState(int fileId, Playlist::PlaylistState state);
    // The player could not play the file; the reason is for the user.
    void reportUnplayable(int fileId, const QString &reason);

signals:
    void sCurrentMediaChanged(int fileId, QString title, QString filePath);
    void sCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void sMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void sMediaUnplayable(int fileId, QString reason);
    void sAddMusic(int fileId, int playlistId);
    void sRemoveMusic(int fileId);
    void sAlreadyInPlaylist(int fileId);
    void sClearMusics(int categoryId);
    void sRefreshMusics(int categoryId);
    void sShowPlayer(bool show);

private:
    enum class QueueResult { Added, AlreadyQueued, Failed };

    QueueResult queueItem(const LibraryItemPtr &item, int categoryId, bool notify);
    // Safe on any thread; the rows queued, the song to play first, empty when there is no music.
    QVector<PlaylistRowPtr> replaceWithAllMusic(int categoryId);
    void announcePlayAll(int categoryId, const QVector<PlaylistRowPtr> &rows);

    Database *m_database; // not owned
    // The rows a Play All queued, handed to the receivers of its refresh.
    QHash<int, QVector<PlaylistRowPtr>> m_prefetched;
    // The row an addition announces, handed to the receivers of its announcement.
    PlaylistRowPtr m_announcedRow;
};
