/*
 * Keeps the play queue and decides which entry comes next. Manual steps call nextMedia() or
 * preMedia() directly, while mediaEnded() sends an operation through the worker thread, which
 * comes back in onPlaylistOperate(). Both ways meet in step(), which picks an index with
 * stepTarget() and passes it to selectAt(), where m_current changes and the signals go out.
 * saveState() writes the current entry to disk on a one-thread pool, and restoreState() reads it
 * back and announces it with a signal of its own.
 */
#include "lplayerlist.h"

#include "library/playerstate.h"
#include "library/playlistthread.h"

#include "data/playlist.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace {

QMediaContent mediaOf(const PlaylistRow &entry)
{
    return QMediaContent(QUrl::fromLocalFile(entry.path));
}

} // namespace

LPlayerList::LPlayerList(QObject *parent)
    : QObject(parent)
    , m_thread(new PlaylistThread(this))
{
    qRegisterMetaType<LPlayerList::PlaybackMode>("LPlayerList::PlaybackMode");
    m_stateWriter.setMaxThreadCount(1); // one writer keeps the writes in call order
    connect(m_thread, &PlaylistThread::playlistOperate, this, &LPlayerList::onPlaylistOperate);
    m_thread->startRun();
}

LPlayerList::~LPlayerList()
{
    stopThread();
    m_stateWriter.waitForDone();
}

void LPlayerList::setItems(const QVector<PlaylistRowPtr> &items)
{
    m_entries = items;
}

void LPlayerList::append(const PlaylistRowPtr &item)
{
    m_entries.append(item);
}

void LPlayerList::addMedia(int fileId, const QString &title, const QString &filePath)
{
    if (indexOf(fileId) >= 0)
        return;
    PlaylistRowPtr entry(new PlaylistRow);
    entry->fileId = fileId;
    entry->title = title;
    entry->path = filePath;
    m_entries.append(entry);
}

void LPlayerList::clear()
{
    m_entries.clear();
    m_current = -1;
}

void LPlayerList::resetCurrent()
{
    m_current = -1;
}

// The current index always keeps naming the same entry, whatever the mode.
bool LPlayerList::removeAt(int index)
{
    if (!validIndex(index))
        return false;
    m_entries.remove(index);
    if (index == m_current) {
        // With entries A, B, C and C current, removing C leaves index 1, B; removing A while it is
        // current leaves 0, now B. A queue emptied by the removal has no current entry, -1.
        m_current = m_entries.isEmpty() ? -1 : qMax(m_current - 1, 0);
        return true;
    }
    if (index < m_current)
        --m_current;
    return false;
}

bool LPlayerList::removeByFileId(int fileId)
{
    return removeAt(indexOf(fileId));
}

void LPlayerList::playAt(int index)
{
    if (index < 0)
        restoreState();
    else
        selectAt(index, true);
}

bool LPlayerList::playByFileId(int fileId)
{
    const int index = indexOf(fileId);
    if (index < 0)
        return false;
    selectAt(index, true);
    return true;
}

void LPlayerList::selectAt(int index, bool play)
{
    if (!validIndex(index))
        return;
    // Set before the signals, so a slot that asks for the current entry already gets the new one.
    m_current = index;
    const PlaylistRow &entry = *m_entries.at(index);
    if (play)
        emit currentMediaChanged(entry.fileId, mediaOf(entry), entry.title);
    else
        emit currentMediaLoaded(entry.fileId, mediaOf(entry), entry.title);
    emit sUpdatePlayerThumbnail(entry.fileId);
    emit DataManage::instance()->sPlayMusic(entry.fileId);
}

bool LPlayerList::isCurrent(int fileId) const
{
    const int index = indexOf(fileId);
    return index >= 0 && index == m_current;
}

PlaylistRowPtr LPlayerList::currentEntry() const
{
    return validIndex(m_current) ? m_entries.at(m_current) : PlaylistRowPtr();
}

int LPlayerList::currentFileId() const
{
    return validIndex(m_current) ? m_entries.at(m_current)->fileId : -1;
}

int LPlayerList::playableCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const PlaylistRowPtr &entry) { return entry->playable; }));
}

void LPlayerList::setPlaybackMode(LPlayerList::PlaybackMode mode)
{
    m_mode = mode;
    emit playbackModeChanged(mode);
}

void LPlayerList::saveState(int position, int duration, int volume, bool now)
{
    if (!validIndex(m_current))
        return;
    // The first call writes, as the timer is not yet valid; a forced write restarts the interval
    // too.
    if (!now && m_sinceStateWrite.isValid() && !m_sinceStateWrite.hasExpired(kStateWriteIntervalMs))
        return;
    m_sinceStateWrite.start();
    PlayerState state;
    state.fileId = m_entries.at(m_current)->fileId;
    state.position = position;
    state.duration = duration;
    state.mode = m_mode;
    state.volume = volume;
    const QString path = StoragePath::currentMusicFile();
    // The lambda owns copies of the state and the path, so the pool thread reads no member that
    // the queue may change meanwhile.
    m_stateWriter.start([state, path] { state.write(path); });
}

void LPlayerList::stopThread()
{
    if (!m_thread)
        return;
    m_thread->stopRun();
    m_thread->deleteLater();
    m_thread = nullptr;
}

void LPlayerList::nextMedia(bool manual)
{
    step(manual, true);
}

void LPlayerList::preMedia(bool manual)
{
    if (m_entries.size() < 2)
        return;
    // The direction outlasts this step: when the track ends or fails, mediaEnded() goes backward
    // again until resetDirection() is called.
    m_backward = true;
    step(manual, false);
}

void LPlayerList::mediaEnded()
{
    if (!m_thread || playableCount() == 0)
        return;
    m_thread->enqueue(m_backward ? PlaylistThread::Previous : PlaylistThread::Next);
}

void LPlayerList::onPlaylistOperate(int op)
{
    if (op == PlaylistThread::Next)
        nextMedia(false);
    else if (op == PlaylistThread::Previous)
        preMedia(false);
}

void LPlayerList::onNotifyMusicPlayState()
{
    if (validIndex(m_current))
        Playlist::instance()->changeMediaState(currentFileId(), Playlist::PausedState);
}

void LPlayerList::step(bool manual, bool forward)
{
    if (m_entries.isEmpty())
        return;
    int target = stepTarget(manual, forward);
    // An automatic step moves on from a failed entry in its own direction; a manual one may land
    // on it. With nothing playable the target is -1, which selectAt() ignores.
    if (!manual && target >= 0)
        target = playableFrom(target, forward ? 1 : -1);
    selectAt(target, true);
}

int LPlayerList::stepTarget(bool manual, bool forward) const
{
    const int size = m_entries.size();
    switch (m_mode) {
    case Shuffle:
        // Shuffle ignores the direction and may draw the current entry again.
        return randomIndex(!manual);
    case Repeat:
        // A track that ends repeats itself, or entry 0 starts when none is current; a manual step
        // moves as in Loop.
        if (!manual)
            return validIndex(m_current) ? m_current : 0;
        [[fallthrough]];
    case Loop:
        // Of three entries, forward from 2 gives (2 + 1) % 3 = 0, and from no current entry, -1,
        // also 0. Backward stops at 0 instead of wrapping.
        return forward ? (m_current + 1) % size : qMax(m_current - 1, 0) % size;
    }
    return -1;
}

int LPlayerList::randomIndex(bool playableOnly) const
{
    QVector<int> candidates;
    for (int index = 0; index < m_entries.size(); ++index) {
        if (!playableOnly || m_entries.at(index)->playable)
            candidates << index;
    }
    if (candidates.isEmpty())
        return -1;
    return candidates.at(int(QRandomGenerator::global()->bounded(quint32(candidates.size()))));
}

int LPlayerList::playableFrom(int from, int delta) const
{
    const int size = m_entries.size();
    // Adding size keeps the remainder from going negative: from 0 with delta -1 and size 4 the
    // next index is 3. Counting n up to size ends the walk after one round, also when no entry is
    // playable.
    for (int n = 0, index = from; n < size; ++n, index = (index + delta + size) % size) {
        if (m_entries.at(index)->playable)
            return index;
    }
    return -1;
}

int LPlayerList::indexOf(int fileId) const
{
    for (int index = 0; index < m_entries.size(); ++index) {
        if (m_entries.at(index)->fileId == fileId)
            return index;
    }
    return -1;
}

void LPlayerList::restoreState()
{
    const std::optional<PlayerState> state = PlayerState::read(StoragePath::currentMusicFile());
    if (!state)
        return;
    // The saved mode applies even when the saved file has left the queue.
    setPlaybackMode(PlaybackMode(state->mode));
    const int index = indexOf(state->fileId);
    if (state->fileId < 0 || index < 0)
        return;
    m_current = index;
    const PlaylistRow &entry = *m_entries.at(index);
    emit currentMediaShow(mediaOf(entry), entry.title, state->position, state->duration, state->mode,
                          state->volume);
    emit sUpdatePlayerThumbnail(entry.fileId);
    QTimer::singleShot(kShowPausedDelayMs, this, &LPlayerList::onNotifyMusicPlayState);
}
