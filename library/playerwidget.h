#pragma once

#include "library/lplayerlist.h"

#include "app/languagenotify.h"
#include "data/playlist.h"

#include <QImage>
#include <QMediaPlayer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class PlayerWidget;
}

// The audio player bar: plays the library's audio files in the order of its play queue, follows the Playlist
// service's signals, reports its file's state back, and restores the last track, position, mode and volume.
class PlayerWidget final : public QWidget, public LanguageNotify
{
    Q_OBJECT

public:
    static constexpr int kSliderSteps = 13000;

    explicit PlayerWidget(QWidget *parent = nullptr);
    ~PlayerWidget() override;

    // Saves the state and ends the automatic steps; called once while the program quits.
    void stop();
    void setThumbnail(const QPixmap &picture);
    // A track is current: restored at start or played since; the bar is worth showing.
    bool hasTrack() const;
    void onLanguageChanged() override;

    static QString formatTime(qint64 ms);

signals:
    void playlistShow();
    void playlistHide();
    void sVoiceCtrlClicked();
    void notifyHistoryVolume(int volume);

public slots:
    void onChangeCurrentVolume(int val);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onPlaybackModeChanged(LPlayerList::PlaybackMode mode);
    void onCurrentMediaChanged(int fileId, const QMediaContent &media, const QString &title);
    void onCurrentMediaLoaded(int fileId, const QMediaContent &media, const QString &title);
    void onCurrentMediaShow(const QMediaContent &media, const QString &title, int duration, int allDuration,
                            int playMode, int volume);
    void onUpdatePlayerThumbnail(int fileId);
    void onDurationChanged(qint64 duration);
    void onPositionChanged(qint64 position);
    void onStateChanged(QMediaPlayer::State state);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onMediaError(QMediaPlayer::Error error);
    void onRecycleBtnClicked();
    void onPlayBtnClicked();
    void onPlayPre();
    void onPlayNext();
    void onSliderPressed();
    void onClickvValueChanged(int val);
    void onPlaylistCurrentMediaChanged(int fileId, const QString &title, const QString &filePath);
    void onCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void onRemoveMusic(int fileId);
    void onRemovalsDone();
    void onClearMusics(int categoryId);
    void onRefreshMusics(int categoryId);
    void onAddMusic(int fileId, int playlistId);
    void onUpdateImage(int callbackId, const QImage &img);
    void onTimeout();
    void onRereshRecordDuration();

private:
    void connectModel();
    QMediaPlayer *player();
    QMediaPlayer::State playerState() const;
    int volume() const;
    void setVolume(int volume);
    void connectPlayer();
    void connectControls();
    void connectServices();
    void loadMedia(const QMediaContent &media, const QString &title);
    void unloadMedia();
    // Continues the current file from where it stands (paused, or restored at start); false when it is not current
    // or holds no media.
    bool resumeIfCurrent(int fileId);
    void seekToSliderValue(int value);
    int sliderValueOf(qint64 position) const;
    void saveState(bool now);
    // The place the bar shows: the restored one while a restored file waits for Play.
    qint64 shownPosition(qint64 reported) const;
    void updateTimeLabel(qint64 position);
    void updateTitleLabel();
    void updateControls();
    void setPlayButtonImages();
    void setModeButtonImages(int mode);
    QString failureReason(const QString &path) const;
    void showM4aNotice();
    void showFailureNotice(const QString &text);

    qint64 m_duration = 0;
    qint64 m_restoredPosition = 0;
    std::unique_ptr<Ui::PlayerWidget> m_ui;
    // Null until a track needs it; m_volume is its volume meanwhile.
    QMediaPlayer *m_player = nullptr;
    int m_volume = 0;
    LPlayerList *m_list = nullptr;
    bool m_sliderHeld = false;
    QTimer m_refreshTimer;
    QString m_title;
    // What the title label was last given, from which text and in how much room.
    QString m_titleLaidOut;
    QString m_titleShown;
    int m_titleRoom = -1;
    int m_thumbnailRequestId = -1;
    // The media was loaded without being asked to play (restored at start, or the neighbour of a removed entry):
    // an error on it only marks the entry.
    bool m_loadedOnly = false;
    // Removals announced in one go (a bulk delete) select the neighbour of a removed current entry, never play it.
    int m_pendingRemovals = 0;
    bool m_currentRemoved = false;
    bool m_resumeAfterRemoval = false;
};
