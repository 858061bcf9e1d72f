#pragma once

#include "data/playlistrow.h"

#include <QElapsedTimer>
#include <QMediaContent>
#include <QObject>
#include <QThreadPool>
#include <QVector>

class PlaylistThread;

// The player's play queue: the entries in play order, the current one, the play mode and the steps it gives
// (manual from the bar, automatic after a track ended or failed, 500 ms later through the worker). It tells the
// bar what to play and keeps the last state in "curnMusic.data". Automatic steps pass over entries that failed;
// when none is left the queue stops.
class LPlayerList final : public QObject
{
    Q_OBJECT

public:
    enum PlaybackMode { Loop = 1, Shuffle = 2, Repeat = 3 };
    Q_ENUM(PlaybackMode)

    explicit LPlayerList(QObject *parent = nullptr);
    ~LPlayerList() override;

    void setItems(const QVector<PlaylistRowPtr> &items);
    void append(const PlaylistRowPtr &item);
    // Queues the file unless an entry has its file id.
    void addMedia(int fileId, const QString &title, const QString &filePath);
    void clear();
    void resetCurrent();
    // True when the current entry was removed: the current index then names its neighbour (the entry before it,
    // or the new first), which is neither played nor announced; the caller decides.
    bool removeAt(int index);
    bool removeByFileId(int fileId);
    // A valid index becomes current and is announced to be played; a negative one restores the saved state.
    void playAt(int index);
    bool playByFileId(int fileId);
    // Makes a valid index current and announces it loaded (not playing) or played.
    void selectAt(int index, bool play);
    bool isCurrent(int fileId) const;
    int currentIndex() const { return m_current; }
    PlaylistRowPtr currentEntry() const;
    int currentFileId() const;
    int count() const { return m_entries.size(); }
    int playableCount() const;
    PlaybackMode playbackMode() const { return m_mode; }
    void setPlaybackMode(LPlayerList::PlaybackMode mode);
    void resetDirection() { m_backward = false; }
    // Writes the state file at most every 5 s while an entry is current; `now` writes it at once (pause, track
    // change, quit). The write runs off the GUI thread, in call order.
    void saveState(int position, int duration, int volume, bool now = false);
    // After this no automatic step is taken any more.
    void stopThread();

signals:
    void playbackModeChanged(LPlayerList::PlaybackMode mode);
    void currentMediaChanged(int fileId, QMediaContent media, QString title);
    void currentMediaLoaded(int fileId, QMediaContent media, QString title);
    void currentMediaShow(QMediaContent media, QString title, int duration, int allDuration, int playmode,
                          int volume);
    void sUpdatePlayerThumbnail(int fileId);

public slots:
    void nextMedia(bool manual = false);
    void preMedia(bool manual = false);
    void mediaEnded();
    void onPlaylistOperate(int op);
    void onNotifyMusicPlayState();

private:
    static constexpr int kStateWriteIntervalMs = 5000;
    static constexpr int kShowPausedDelayMs = 3000;

    void step(bool manual, bool forward);
    int stepTarget(bool manual, bool forward) const;
    int randomIndex(bool playableOnly) const;
    // The first playable index from `from` on, walking by `delta` around the queue; -1 when none.
    int playableFrom(int from, int delta) const;
    int indexOf(int fileId) const;
    void restoreState();
    bool validIndex(int index) const { return index >= 0 && index < m_entries.size(); }

    QVector<PlaylistRowPtr> m_entries;
    int m_current = -1;
    PlaybackMode m_mode = Loop;
    PlaylistThread *m_thread = nullptr;
    bool m_backward = false;
    QThreadPool m_stateWriter;
    QElapsedTimer m_sinceStateWrite;
};

Q_DECLARE_METATYPE(LPlayerList::PlaybackMode)
