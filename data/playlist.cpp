/*
 * Changes the play queue through Database and announces changes by signals. An addition looks the
 * file up in the library, inserts a row unless the category already holds the file, and emits
 * sAddMusic while the new row sits in m_announcedRow; a Play All keeps its rows in m_prefetched in
 * the same way. Receivers that read the queue back while the signal is being delivered get those
 * held rows, and later reads go to the database. The held rows have no lock, so announcements and
 * reads belong on the object's own thread.
 */
#include "playlist.h"

#include "data/database.h"

#include <QDebug>
#include <QThreadPool>

namespace {

// Present music files, newest first.
const char kMusicCondition[] = " AND medialocation = 1 ORDER BY fileId DESC";

// The row as a read of the queue gives it once the item is stored under `id`.
PlaylistRowPtr rowOf(const LibraryItemPtr &item, int categoryId, int id)
{
    // The list stops before playable, which keeps its default of true, so a newly queued row
    // starts as playable.
    PlaylistRowPtr row = PlaylistRowPtr::create();
    *row = { id, item->fileId, categoryId, item->filePath, item->title, item->duration() };
    return row;
}

} // namespace

Playlist *Playlist::instance()
{
    // The thread of the first call becomes the object's thread, where the queued calls below are
    // delivered, so that thread must run an event loop.
    static Playlist *const playlist = new Playlist(Database::instance());
    return playlist;
}

Playlist::Playlist(Database *database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
    // A change is announced as it is queued; one the file then refuses is undone by reading that queue again.
    m_database->setRefusedPlaylistHandler([this](int categoryId) {
        QMetaObject::invokeMethod(
            this,
            [this, categoryId] {
                // Held rows go first, so that receivers of the refresh read the database again
                // instead of getting the refused rows back.
                m_prefetched.remove(categoryId);
                emit sRefreshMusics(categoryId);
            },
            Qt::QueuedConnection);
    });
}

Playlist::~Playlist()
{
    // The handler captured this; taking it out keeps the database from calling into a destroyed
    // queue.
    m_database->setRefusedPlaylistHandler({});
}

QVector<PlaylistRowPtr> Playlist::categoryItems(int categoryId)
{
    const auto prefetched = m_prefetched.constFind(categoryId);
    if (prefetched == m_prefetched.constEnd())
        return m_database->playlistRows(categoryId);
    // Every receiver gets rows of its own: the player marks the ones that fail.
    QVector<PlaylistRowPtr> rows;
    rows.reserve(prefetched->size());
    for (const PlaylistRowPtr &row : *prefetched)
        rows << PlaylistRowPtr::create(*row);
    return rows;
}

PlaylistRowPtr Playlist::categoryItem(int playlistId)
{
    // This matches only while sAddMusic is being delivered: queueItem sets the row just before the
    // signal and resets it just after.
    if (m_announcedRow && m_announcedRow->id == playlistId)
        return PlaylistRowPtr::create(*m_announcedRow);
    return m_database->playlistRow(playlistId);
}

QVector<LibraryItemPtr> Playlist::allMusicItems()
{
    return m_database->libraryItemsBySql(Database::libraryItemQuery() + QLatin1String(kMusicCondition));
}

bool Playlist::playAll(int categoryId)
{
    const QVector<PlaylistRowPtr> rows = replaceWithAllMusic(categoryId);
    if (rows.isEmpty())
        return false;
    announcePlayAll(categoryId, rows);
    return true;
}

void Playlist::playAllInBackground(int categoryId)
{
    // The singleton lives as long as the program.
    QThreadPool::globalInstance()->start([this, categoryId] {
        // Only the database work happens on the pool thread. The rows travel by value in the inner
        // lambda, and the signals and m_prefetched are left to the object's thread.
        const QVector<PlaylistRowPtr> rows = replaceWithAllMusic(categoryId);
        QMetaObject::invokeMethod(
            this,
            [this, categoryId, rows] {
                if (!rows.isEmpty())
                    announcePlayAll(categoryId, rows);
            },
            Qt::QueuedConnection);
    });
}

// Ids count up from the one replacePlaylistRows returns, in the order of the items: with 41 for
// three files, the rows get 41, 42 and 43. So the stored rows must have consecutive ids in that
// same order.
QVector<PlaylistRowPtr> Playlist::replaceWithAllMusic(int categoryId)
{
    const QVector<LibraryItemPtr> items = allMusicItems();
    if (items.isEmpty())
        return {};
    int id = m_database->replacePlaylistRows(categoryId, items);
    QVector<PlaylistRowPtr> rows;
    rows.reserve(items.size());
    for (const LibraryItemPtr &item : items)
        rows << rowOf(item, categoryId, id++);
    return rows;
}

// Needs at least one row for rows.first(), which both callers check. The refresh comes before
// sCurrentMediaChanged, so a player that reloads its list on the spot already has the song it is
// told to play. A receiver on a queued connection runs after the rows are dropped and reads the
// database.
void Playlist::announcePlayAll(int categoryId, const QVector<PlaylistRowPtr> &rows)
{
    // Its receivers read the rows it queued, which another program holding the file may keep from the file a while.
    m_prefetched.insert(categoryId, rows);
    emit sShowPlayer(true);
    emit sRefreshMusics(categoryId);
    const PlaylistRowPtr &first = rows.first();
    emit sCurrentMediaChanged(first->fileId, first->title, first->path);
    m_prefetched.remove(categoryId);
}

// A file that is already queued counts as success and is played from its existing row; it passes
// notify as false, so sAlreadyInPlaylist is not emitted.
bool Playlist::playFile(int fileId, int categoryId)
{
    const LibraryItemPtr item = m_database->libraryItemById(fileId);
    if (!item || queueItem(item, categoryId, false) == QueueResult::Failed)
        return false;
    qDebug() << "######################playMusic" << item->filePath;
    emit sCurrentMediaChanged(item->fileId, item->title, item->filePath);
    return true;
}

bool Playlist::addFile(int fileId, int categoryId)
{
    const LibraryItemPtr item = m_database->libraryItemById(fileId);
    return item && addItem(item, categoryId, true);
}

// False covers a duplicate as well as a failed insert.
bool Playlist::addItem(const LibraryItemPtr &item, int categoryId, bool notify)
{
    return queueItem(item, categoryId, notify) == QueueResult::Added;
}

bool Playlist::removeFile(int fileId)
{
    if (!m_database->removePlaylistFile(fileId))
        return false;
    emit sRemoveMusic(fileId);
    return true;
}

bool Playlist::removeFiles(const QVector<int> &fileIds)
{
    if (!removeFileRows(fileIds))
        return false;
    announceRemovedFiles(fileIds);
    return true;
}

// An empty list succeeds without running a statement, and removeFiles then announces nothing.
bool Playlist::removeFileRows(const QVector<int> &fileIds)
{
    return fileIds.isEmpty() || m_database->removePlaylistFiles(fileIds);
}

void Playlist::announceRemovedFiles(const QVector<int> &fileIds)
{
    for (const int fileId : fileIds)
        emit sRemoveMusic(fileId);
}

bool Playlist::clearCategory(int categoryId)
{
    if (!m_database->clearPlaylistCategory(categoryId))
        return false;
    emit sClearMusics(categoryId);
    emit sShowPlayer(false);
    return true;
}

void Playlist::setCurrentMediaPlaying(int fileId, bool playing)
{
    emit sCurrentMediaStateChanged(fileId, playing ? PlayingState : PausedState);
}

void Playlist::changeMediaState(int fileId, Playlist::PlaylistState state)
{
    emit sMediaStateChanged(fileId, state);
}

void Playlist::reportUnplayable(int fileId, const QString &reason)
{
    emit sMediaUnplayable(fileId, reason);
}

// The player is shown first, even if the file turns out to be queued already or the insert fails.
// Duplicates are looked up per category, so one file can stand in two categories under two row
// ids.
Playlist::QueueResult Playlist::queueItem(const LibraryItemPtr &item, int categoryId, bool notify)
{
    emit sShowPlayer(true);
    if (m_database->playlistIdOf(item->fileId, categoryId) != -1) {
        if (notify)
            emit sAlreadyInPlaylist(item->fileId);
        return QueueResult::AlreadyQueued;
    }
    const int playlistId
        = m_database->insertPlaylistRow(item->fileId, categoryId, item->filePath, item->title, item->duration());
    if (playlistId <= 0)
        return QueueResult::Failed;
    // Its receivers read the row it queued, which another program holding the file may keep from the file a while.
    m_announcedRow = rowOf(item, categoryId, playlistId);
    emit sAddMusic(item->fileId, playlistId);
    m_announcedRow.reset();
    return QueueResult::Added;
}
