/*
 * Runs the player bar by joining a track list, m_list, to a media player that is made on first
 * need. Requests from the buttons and from Playlist go to the list, whose signals come back with
 * the media to load. The player's signals then move the slider, the time and the play button, and
 * report the state to Playlist. While m_loadedOnly is set, the track is loaded but not started,
 * and m_restoredPosition stands in for the player's position. Position, length and volume are
 * handed to the list for saving.
 */
#include "playerwidget.h"
#include "ui_playerwidget.h"

#include "app/appinfo.h"
#include "app/fileutils.h"
#include "app/linkextraction.h"
#include "app/texthelpers.h"
#include "app/textmetrics.h"
#include "data/storagepath.h"
#include "engine/datamanage.h"
#include "engine/search.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/kindpicture.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QPainter>
#include <QStyleOption>

namespace {

// A seek to the very end lands this far before it, so the track does not finish at once.
constexpr int kEndGuardMs = 500;
constexpr int kRefreshPeriodMs = 200;
constexpr int kStartVolume = 50;
// Pixels of the progress area's width that the title may not use.
constexpr int kTitleReserve = 95;
constexpr int kThumbnailSide = 48;
// Pixels by which a failure notice is raised above the bar.
constexpr int kNoticeLift = 300;
constexpr int kRestoredRefreshMs = 5000;
// Part of the picture file names, so a change here needs pictures renamed to match.
const char kProductWord[] = "tunebrook";

const char kSliderStyle[] = R"(
#playwd_progessbar::add-page:horizontal { background: #E6E6E8; height: 1px; }
#playwd_progessbar::sub-page:horizontal { background: rgba(28, 141, 252, 1); height: 1px; border-radius: 1px; }
#playwd_progessbar::groove:horizontal { background: transparent; height: 2px; border-radius: 1px; }
#playwd_progessbar::handle:horizontal { background: rgba(28, 141, 252, 1); width: 10px; height: 30px;
    margin: -4px 0px -4px 0px; border-radius: 5px; }
)";

// Puts the three picture names and the extra rules into one style sheet; extra lands in the normal
// state's rule, so it must end with its own semicolon.
QString imageButtonStyle(const QString &normal, const QString &hover, const QString &disabled,
                         const QString &extra = QString())
{
    // No padding: the program-wide button rule pads text buttons, which would shrink the picture to nothing.
    return QStringLiteral("QPushButton { background: transparent; border: none; padding: 0; %4 "
                          "image: url(:/image/%1); }"
                          "QPushButton:hover { image: url(:/image/%2); }"
                          "QPushButton:disabled { image: url(:/image/%3); }")
        .arg(normal, hover, disabled, extra);
}

// "<base>.png", hover "<base>_h_tunebrook.png", disabled "<base>-disable.png".
QString iconButtonStyle(const QString &base, const QString &extra = QString())
{
    return imageButtonStyle(base + QStringLiteral(".png"),
                            QStringLiteral("%1_h_%2.png").arg(base, QLatin1String(kProductWord)),
                            base + QStringLiteral("-disable.png"), extra);
}

} // namespace

PlayerWidget::PlayerWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PlayerWidget>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_ui->play_pregress_container->installEventFilter(this);
    m_list = new LPlayerList(this);

    // Connected before the mode is set and the rows are filled in, so that whatever the list sends
    // during those calls already reaches this widget.
    connectModel();
    connectControls();
    connectServices();

    m_ui->playwd_progessbar->setEnabled(false);
    m_list->setPlaybackMode(LPlayerList::Loop);
    m_volume = kStartVolume;
    m_refreshTimer.setInterval(kRefreshPeriodMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &PlayerWidget::onTimeout);
    m_refreshTimer.start();

    m_ui->playwd_musictime->clear();
    m_list->setItems(Playlist::instance()->categoryItems(1));
    m_list->playAt(-1);

    m_ui->playwd_prebtn->setStyleSheet(iconButtonStyle(QStringLiteral("player_pre")));
    m_ui->playwd_nextbtn->setStyleSheet(iconButtonStyle(QStringLiteral("player_next")));
    m_ui->playwd_voicebtn->setStyleSheet(iconButtonStyle(QStringLiteral("player_voice")));
    m_ui->playwd_playlistbtn->setStyleSheet(iconButtonStyle(QStringLiteral("player_playlist")));
    updateControls();
    onLanguageChanged();
    // Appended to the sheet the form already gave this container, so its own rules stay in force.
    m_ui->widget_3->setStyleSheet(m_ui->widget_3->styleSheet() + QLatin1String(kSliderStyle));
}

PlayerWidget::~PlayerWidget()
{
    // Runs while the list and the player, both children of this widget, still exist; the position
    // to save is read from the player.
    stop();
}

void PlayerWidget::connectModel()
{
    connect(m_list, &LPlayerList::playbackModeChanged, this, &PlayerWidget::onPlaybackModeChanged);
    connect(m_list, &LPlayerList::currentMediaChanged, this, &PlayerWidget::onCurrentMediaChanged);
    connect(m_list, &LPlayerList::currentMediaLoaded, this, &PlayerWidget::onCurrentMediaLoaded);
    connect(m_list, &LPlayerList::currentMediaShow, this, &PlayerWidget::onCurrentMediaShow);
    connect(m_list, &LPlayerList::sUpdatePlayerThumbnail, this, &PlayerWidget::onUpdatePlayerThumbnail);
}

// Starting the media framework costs tens of milliseconds: the player is made when a track first needs it.
QMediaPlayer *PlayerWidget::player()
{
    if (m_player)
        return m_player;
    m_player = new QMediaPlayer(this);
    // Brings over a volume that was set while no player existed.
    m_player->setVolume(m_volume);
    connectPlayer();
    return m_player;
}

// A player that was never made counts as stopped, so callers need no null check. Any other state
// also proves that m_player is set, which onPlayBtnClicked relies on.
QMediaPlayer::State PlayerWidget::playerState() const
{
    return m_player ? m_player->state() : QMediaPlayer::StoppedState;
}

int PlayerWidget::volume() const
{
    return m_player ? m_player->volume() : m_volume;
}

void PlayerWidget::setVolume(int volume)
{
    // Kept even without a player, because player() starts a new one at this volume.
    m_volume = volume;
    if (m_player)
        m_player->setVolume(volume);
}

// Called once, by player() right after creation; a second call would make every handler run twice
// for one signal.
void PlayerWidget::connectPlayer()
{
    connect(m_player, &QMediaPlayer::durationChanged, this, &PlayerWidget::onDurationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &PlayerWidget::onPositionChanged);
    connect(m_player, &QMediaPlayer::stateChanged, this, &PlayerWidget::onStateChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &PlayerWidget::onMediaStatusChanged);
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &PlayerWidget::onMediaError);
}

void PlayerWidget::connectControls()
{
    connect(m_ui->playwd_recyclebtn, &QPushButton::clicked, this, &PlayerWidget::onRecycleBtnClicked);
    connect(m_ui->playwd_playbtn, &QPushButton::clicked, this, &PlayerWidget::onPlayBtnClicked);
    connect(m_ui->playwd_prebtn, &QPushButton::clicked, this, &PlayerWidget::onPlayPre);
    connect(m_ui->playwd_nextbtn, &QPushButton::clicked, this, &PlayerWidget::onPlayNext);
    connect(m_ui->playwd_playlistbtn, &FocusButton::sFocus, this, &PlayerWidget::playlistShow);
    connect(m_ui->playwd_playlistbtn, &FocusButton::sUnfocus, this, &PlayerWidget::playlistHide);
    connect(m_ui->playwd_voicebtn, &QPushButton::clicked, this, &PlayerWidget::sVoiceCtrlClicked);
    // Every release ends in clickvValueChanged, so that alone seeks: one seek per release.
    connect(m_ui->playwd_progessbar, &QSlider::sliderPressed, this, &PlayerWidget::onSliderPressed);
    connect(m_ui->playwd_progessbar, &LSlider::clickvValueChanged, this, &PlayerWidget::onClickvValueChanged);
}

void PlayerWidget::connectServices()
{
    Playlist *playlist = Playlist::instance();
    connect(playlist, &Playlist::sCurrentMediaChanged, this, &PlayerWidget::onPlaylistCurrentMediaChanged);
    connect(playlist, &Playlist::sCurrentMediaStateChanged, this, &PlayerWidget::onCurrentMediaStateChanged);
    connect(playlist, &Playlist::sRemoveMusic, this, &PlayerWidget::onRemoveMusic);
    connect(playlist, &Playlist::sClearMusics, this, &PlayerWidget::onClearMusics);
    connect(playlist, &Playlist::sRefreshMusics, this, &PlayerWidget::onRefreshMusics);
    connect(playlist, &Playlist::sAddMusic, this, &PlayerWidget::onAddMusic);
}

void PlayerWidget::stop()
{
    // With no current entry there is nothing to save. The state is handed over before the list's
    // thread is stopped.
    if (m_list->currentEntry())
        saveState(true);
    m_list->stopThread();
    m_refreshTimer.stop();
}

bool PlayerWidget::hasTrack() const
{
    return m_list->currentIndex() >= 0;
}

void PlayerWidget::onChangeCurrentVolume(int val)
{
    setVolume(qBound(0, val, 100));
}

// Gives "mm:ss" below one hour and "hh:mm:ss" from there on, dropping fractions of a second:
// 65,000 ms becomes "01:05" and 3,725,000 ms becomes "01:02:05". Negative times and times of 24
// hours or more give an empty string.
QString PlayerWidget::formatTime(qint64 ms)
{
    constexpr qint64 kDayMs = 24LL * 3600 * 1000;
    if (ms < 0 || ms >= kDayMs)
        return QString();
    const qint64 seconds = ms / 1000;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:").arg(seconds / 3600, 2, 10, QLatin1Char('0')) + minutesAndSeconds;
}

// Draws the background and border from the style sheet, which a plain QWidget subclass does not do
// by itself.
void PlayerWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// The title's room is the progress area's width, which the layout settles after the bar's own resize.
bool PlayerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->play_pregress_container && event->type() == QEvent::Resize)
        updateTitleLabel();
    // The event is only observed, so the container still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void PlayerWidget::closeEvent(QCloseEvent *event)
{
    m_list->stopThread();
    event->accept();
}

void PlayerWidget::onLanguageChanged()
{
    // Resets the texts known to the form, so the tool tips and the title that depend on the
    // player's state must be set after it.
    m_ui->retranslateUi(this);
    m_ui->playwd_prebtn->setToolTip(makeRichLabelText(tr("Previous")));
    m_ui->playwd_nextbtn->setToolTip(makeRichLabelText(tr("Next")));
    m_ui->playwd_voicebtn->setToolTip(makeRichLabelText(tr("Volume")));
    m_ui->playwd_playlistbtn->setToolTip(makeRichLabelText(tr("Playlist")));
    setPlayButtonImages();
    setModeButtonImages(m_list->playbackMode());
    m_ui->playwd_musictitle->setText(m_title.isEmpty() ? tr("No music") : m_title);
}

void PlayerWidget::onPlaybackModeChanged(LPlayerList::PlaybackMode mode)
{
    setModeButtonImages(mode);
}

// Starts the track the list has chosen. The file is marked as opened even if there is no media to
// play.
void PlayerWidget::onCurrentMediaChanged(int fileId, const QMediaContent &media, const QString &title)
{
    DataManage::instance()->changeFileState(fileId, LibraryItem::FileOpened);
    if (media.isNull())
        return;
    loadMedia(media, title);
    // loadMedia has just made the player if there was none, so m_player is valid here.
    m_player->play();
    // The length may still be unknown at this point; onDurationChanged then supplies it.
    m_duration = m_player->duration();
    updateControls();
    saveState(true);
}

void PlayerWidget::onCurrentMediaLoaded(int fileId, const QMediaContent &media, const QString &title)
{
    Q_UNUSED(fileId)
    loadMedia(media, title);
    // Must follow loadMedia, which clears the flag. It keeps the bar on m_restoredPosition, here
    // 0, until playback starts.
    m_loadedOnly = true;
    updateControls();
}

// Puts back the track of the last session without playing it. Here duration is the position
// reached and allDuration the length of the whole track, both in milliseconds.
void PlayerWidget::onCurrentMediaShow(const QMediaContent &media, const QString &title, int duration,
                                      int allDuration, int playMode, int volume)
{
    if (media.isNull())
        return;
    // Before the media: a player made for it starts at this volume.
    setVolume(volume);
    loadMedia(media, title);
    m_loadedOnly = true;
    // Set before the slider and the time label are filled, since both calculate with it: 60,000 of
    // 240,000 ms puts the slider at a quarter of its steps.
    m_duration = allDuration;
    m_restoredPosition = duration;
    m_ui->playwd_progessbar->setValue(sliderValueOf(duration));
    m_player->setPosition(duration); // kept by the stopped player until it starts
    updateTimeLabel(duration);
    // Changes only the button's picture and tool tip; the list's own mode is not set here.
    setModeButtonImages(playMode);
    QTimer::singleShot(kRestoredRefreshMs, this, &PlayerWidget::onRereshRecordDuration);
}

void PlayerWidget::onRereshRecordDuration()
{
    updateTimeLabel(m_restoredPosition);
    emit notifyHistoryVolume(volume());
}

// Looks for the picture in three places: the path stored with the item, the copy cached for its
// address, and last a request whose answer arrives in onUpdateImage. For an unknown file the
// present picture stays.
void PlayerWidget::onUpdatePlayerThumbnail(int fileId)
{
    const LibraryItemPtr item = DataManage::instance()->getItem(fileId, false);
    if (!item)
        return;
    // A filed file's own cover or frame lies on disk already.
    if (!isValidUrl(item->snapshot)) {
        setThumbnail(isValidImageFile(item->snapshot) ? QPixmap(item->snapshot) : kindPicture(item->medialocation));
        return;
    }
    const QString cached = StoragePath::snapshotPath(item->snapshot);
    if (isValidImageFile(cached)) {
        setThumbnail(QPixmap(cached));
        return;
    }
    // Not the song before's picture while this one's is fetched, nor when it never comes.
    setThumbnail(kindPicture(item->medialocation));
    Search *search = Search::instance();
    // Connected on the first request: only the bar's own requests concern it.
    connect(search, &Search::sUpdateImage, this, &PlayerWidget::onUpdateImage, Qt::UniqueConnection);
    // Kept so that onUpdateImage can drop answers with a different id, such as a late one for the
    // track before.
    m_thumbnailRequestId = search->requestImage(item->snapshot);
}

void PlayerWidget::onUpdateImage(int callbackId, const QImage &img)
{
    if (callbackId == m_thumbnailRequestId && !img.isNull())
        setThumbnail(QPixmap::fromImage(img));
}

// Cuts the largest centred square and scales it to the label's size. A 320 x 180 picture gives a
// side of 180 cut from x = 70, y = 0, so it is cropped rather than distorted. A null picture
// empties the label.
void PlayerWidget::setThumbnail(const QPixmap &picture)
{
    if (picture.isNull()) {
        m_ui->thumbnailLab->clear();
        return;
    }
    const int side = qMin(picture.width(), picture.height());
    const QPixmap square
        = picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
    m_ui->thumbnailLab->setPixmap(
        square.scaled(kThumbnailSide, kThumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void PlayerWidget::onDurationChanged(qint64 duration)
{
    m_duration = duration;
    // Shows the restored place for a track that has not started, otherwise 0 until the next
    // position report.
    updateTimeLabel(shownPosition(0));
}

void PlayerWidget::onPositionChanged(qint64 reported)
{
    // Loading a file that has not started reports 0; the bar keeps the restored place.
    const qint64 position = shownPosition(reported);
    // While the user holds the handle, playback must not pull it away, and no position is saved;
    // the time label goes on following the player.
    if (!m_sliderHeld) {
        m_ui->playwd_progessbar->setValue(sliderValueOf(position));
        saveState(false);
    }
    updateTimeLabel(position);
}

// Brings the bar in line with the player and passes the new state on to Playlist under the current
// file's id.
void PlayerWidget::onStateChanged(QMediaPlayer::State state)
{
    Playlist::PlaylistState reported = Playlist::StoppedState;
    if (state == QMediaPlayer::StoppedState) {
        // With no length, sliderValueOf gives 0 and seekToSliderValue does nothing until a new
        // length is known.
        m_duration = 0;
        m_ui->playwd_progessbar->setValue(0);
        updateTimeLabel(0);
    } else if (state == QMediaPlayer::PlayingState) {
        reported = Playlist::PlayingState;
    } else {
        reported = Playlist::PausedState;
        // Saved at once, because a paused player sends no further position reports that would do
        // it.
        saveState(true);
    }
    setPlayButtonImages();
    Playlist::instance()->changeMediaState(m_list->currentFileId(), reported);
}

void PlayerWidget::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // At the end of a track the list decides what follows, by its own mode. BufferedMedia shows
    // that the track could be loaded, so the list's direction is reset.
    if (status == QMediaPlayer::EndOfMedia)
        m_list->mediaEnded();
    else if (status == QMediaPlayer::BufferedMedia)
        m_list->resetDirection();
}

// Marks the current entry as unplayable, reports the reason to Playlist and lets the list move on.
// The entry may be null when nothing is current, hence the checks.
void PlayerWidget::onMediaError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError)
        return;
    const PlaylistRowPtr entry = m_list->currentEntry();
    qWarning() << "player: cannot play" << (entry ? entry->path : QString()) << m_player->errorString();
    // A backend may report one failure more than once; the entry is marked and announced once.
    if (entry && entry->playable) {
        entry->playable = false;
        const QString reason = failureReason(entry->path);
        Playlist::instance()->reportUnplayable(entry->fileId, reason);
        // Matched in any letter case. These files get their own notice, even when they were only
        // loaded and not started.
        if (entry->path.toLower().endsWith(QLatin1String(".m4a")))
            showM4aNotice();
        else if (!m_loadedOnly) // nothing was asked of a file restored at start
            showFailureNotice(tr("Cannot play \"%1\": %2").arg(QDir::toNativeSeparators(entry->path), reason));
    }
    // A track that was merely loaded does not make the list move on, since that could start music
    // nobody asked for.
    if (!m_loadedOnly)
        m_list->mediaEnded();
}

// Finds the reason by looking at the file on disk, not at the player's error. Existence must be
// tested first, because a missing file also reports a size of 0.
QString PlayerWidget::failureReason(const QString &path) const
{
    const QFileInfo file(path);
    if (!file.exists())
        return tr("the file does not exist");
    if (file.size() == 0)
        return tr("the file is empty");
    return tr("the file could not be decoded");
}

void PlayerWidget::showM4aNotice()
{
    showFailureNotice(tr("M4A audio is not supported on %1").arg(AppInfo::instance()->appName()));
}

void PlayerWidget::showFailureNotice(const QString &text)
{
    // The bar's own rectangle in screen coordinates, moved up: with the bar's top at y = 900 the
    // notice's area starts at y = 600.
    const QRect rect(mapToGlobal(QPoint(0, 0)) - QPoint(0, kNoticeLift), size());
    // Not modal: a modal toast would run a nested event loop inside this error slot.
    AutoCloseFailedBox::showMessage(text, rect, this, false);
}

// Steps through Loop, Shuffle, Repeat and back to Loop; the default branch covers Repeat. The mode
// is not passed to saveState, as the list already holds it.
void PlayerWidget::onRecycleBtnClicked()
{
    switch (m_list->playbackMode()) {
    case LPlayerList::Loop:
        m_list->setPlaybackMode(LPlayerList::Shuffle);
        break;
    case LPlayerList::Shuffle:
        m_list->setPlaybackMode(LPlayerList::Repeat);
        break;
    default:
        m_list->setPlaybackMode(LPlayerList::Loop);
        break;
    }
    updateControls();
    saveState(true);
}

// With no current track the first one is started; a playing track is paused, and otherwise the
// loaded one resumes.
void PlayerWidget::onPlayBtnClicked()
{
    if (m_list->currentIndex() < 0) {
        m_list->playAt(0);
        return;
    }
    if (playerState() == QMediaPlayer::PlayingState) {
        m_player->pause();
        return;
    }
    resumeIfCurrent(m_list->currentFileId());
}

// Continues the given file where it stopped, without loading it again. False means it is not
// current or has no media, and the two Playlist handlers then start it through the list.
bool PlayerWidget::resumeIfCurrent(int fileId)
{
    if (!m_list->isCurrent(fileId) || !m_player || m_player->media().isNull())
        return false;
    // Cleared before play(), or the bar would stay on the restored place and ignore the positions
    // reported from now on.
    m_loadedOnly = false;
    m_player->play();
    return true;
}

void PlayerWidget::onPlayPre()
{
    // With a single track there is no other one to go to, so the click does nothing; onPlayNext
    // keeps the same rule.
    if (m_list->count() > 1)
        m_list->preMedia(true);
}

void PlayerWidget::onPlayNext()
{
    if (m_list->count() > 1)
        m_list->nextMedia(true);
}

void PlayerWidget::onSliderPressed()
{
    // Stays set until seekToSliderValue clears it on release.
    m_sliderHeld = true;
}

void PlayerWidget::onClickvValueChanged(int val)
{
    const int value = qBound(0, val, kSliderSteps);
    m_ui->playwd_progessbar->setValue(value);
    seekToSliderValue(value);
}

// Turns a slider value into a time and moves the player there; sliderValueOf is the reverse.
void PlayerWidget::seekToSliderValue(int value)
{
    // Cleared before the length is tested, so that the early return cannot leave the slider
    // frozen.
    m_sliderHeld = false;
    if (m_duration <= 0)
        return;
    // In a track of 200,000 ms the middle step gives 100,000. The last step gives 200,000, which
    // is pulled back to 199,500; in a track of 300 ms the result would be negative, so it becomes
    // 0.
    qint64 position = qint64(double(qBound(0, value, kSliderSteps)) / kSliderSteps * double(m_duration));
    if (position >= m_duration)
        position = qMax<qint64>(m_duration - kEndGuardMs, 0);
    // A track that has not started shows m_restoredPosition, so the new place must be stored there
    // or the next report would bring back the old one.
    if (m_loadedOnly)
        m_restoredPosition = position;
    player()->setPosition(position);
    updateTimeLabel(position); // a paused player reports no position after a seek
}

// Scales a time to slider steps, rounding down. An unknown length gives 0, which also avoids
// dividing by zero.
int PlayerWidget::sliderValueOf(qint64 position) const
{
    if (m_duration <= 0)
        return 0;
    return int(double(position) / double(m_duration) * kSliderSteps);
}

void PlayerWidget::onPlaylistCurrentMediaChanged(int fileId, const QString &title, const QString &filePath)
{
    // Choosing the current track again while it is paused or only loaded resumes it instead of
    // starting it over.
    if (playerState() != QMediaPlayer::PlayingState && resumeIfCurrent(fileId))
        return;
    // Added first, because the next call refers to the track by its id alone.
    m_list->addMedia(fileId, title, filePath);
    m_list->playByFileId(fileId);
}

void PlayerWidget::onCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    DataManage::instance()->changeFileState(fileId, LibraryItem::FileOpened);
    // The paused or restored current file resumes where it stopped.
    if (state == Playlist::PlayingState && playerState() != QMediaPlayer::PlayingState && resumeIfCurrent(fileId))
        return;
    // A request for any state other than playing only pauses, so the place is kept, and it is
    // ignored for a file that is not current.
    if (state == Playlist::PlayingState)
        m_list->playByFileId(fileId);
    else if (m_list->isCurrent(fileId) && m_player)
        m_player->pause();
}

// Takes one song out. Several removals made in a row are gathered, and onRemovalsDone chooses the
// next track once for all of them.
void PlayerWidget::onRemoveMusic(int fileId)
{
    // Only the first removal starts the timer. With an interval of 0 it fires when control is back
    // in the event loop, after the whole run of removals.
    if (m_pendingRemovals++ == 0)
        QTimer::singleShot(0, this, &PlayerWidget::onRemovalsDone);
    // Read before the removal, since unloadMedia stops the player and the answer would be lost.
    const bool playing = playerState() == QMediaPlayer::PlayingState;
    if (m_list->removeByFileId(fileId)) {
        m_currentRemoved = true;
        // Once true it stays true for the batch: after the current song is unloaded, later
        // removals find the player stopped.
        m_resumeAfterRemoval = m_resumeAfterRemoval || playing;
        unloadMedia();
    }
    // Nothing is left to play, so the title is dropped and Playlist is told with the id -1 that no
    // file is current.
    if (m_list->count() == 0) {
        m_title.clear();
        unloadMedia();
        Playlist::instance()->changeMediaState(-1, Playlist::StoppedState);
        updateTitleLabel();
    }
    updateControls();
}

// Selects a new current track after removals, and only if the current one was among them. If one
// playing song was removed, the track selected in its place plays on; after three removed together
// it is selected but not started.
void PlayerWidget::onRemovalsDone()
{
    const bool single = m_pendingRemovals == 1;
    // The flags and the counter are reset before selectAt, so the next removal begins a new batch.
    const bool resume = std::exchange(m_resumeAfterRemoval, false);
    m_pendingRemovals = 0;
    if (std::exchange(m_currentRemoved, false))
        m_list->selectAt(m_list->currentIndex(), single && resume);
}

void PlayerWidget::onClearMusics(int categoryId)
{
    Q_UNUSED(categoryId)
    m_title.clear();
    m_list->clear();
    unloadMedia();
    Playlist::instance()->changeMediaState(-1, Playlist::StoppedState);
    updateControls();
    updateTitleLabel();
}

void PlayerWidget::onRefreshMusics(int categoryId)
{
    m_list->clear();
    m_list->setItems(Playlist::instance()->categoryItems(categoryId));
    m_list->resetCurrent();
    updateControls();
}

void PlayerWidget::onAddMusic(int fileId, int playlistId)
{
    Q_UNUSED(fileId)
    const PlaylistRowPtr entry = Playlist::instance()->categoryItem(playlistId);
    if (entry)
        m_list->append(entry);
}

void PlayerWidget::onTimeout()
{
    // The slider can be used only while a track plays or is paused. Checking on a timer catches
    // each change of state within about 200 ms.
    m_ui->playwd_progessbar->setEnabled(playerState() != QMediaPlayer::StoppedState);
}

// Makes the given media the player's current one without starting it, creating the player if
// needed.
void PlayerWidget::loadMedia(const QMediaContent &media, const QString &title)
{
    // Both are reset before setMedia, whose signals may arrive during the call and read them.
    // Callers that only load the track set them again afterwards.
    m_loadedOnly = false;
    m_restoredPosition = 0;
    player()->setMedia(media);
    m_title = title;
    updateTitleLabel();
}

void PlayerWidget::unloadMedia()
{
    // A batch removal asks once per song, and letting go of the media costs a pipeline change each time.
    if (!m_player || (m_player->media().isNull() && m_player->state() == QMediaPlayer::StoppedState))
        return;
    // Stopping a running or paused player leads to onStateChanged, which also clears the length,
    // the slider and the time.
    m_player->stop();
    m_player->setMedia(QMediaContent());
}

// Hands position, length and volume to the list. A track that was loaded but never started is
// saved with its restored place, so closing the program without playing does not lose it. Position
// reports pass false for now; pausing, a new track, a new mode and stop() pass true.
void PlayerWidget::saveState(bool now)
{
    m_list->saveState(int(shownPosition(m_player ? m_player->position() : 0)), int(m_duration), volume(), now);
}

// Chooses the position to show and to save. For a track restored at 90,000 ms the player may
// report 0, yet 90,000 is returned until playback starts; after that the player's own value
// counts.
qint64 PlayerWidget::shownPosition(qint64 reported) const
{
    return m_loadedOnly ? m_restoredPosition : reported;
}

// Writes position and length side by side: 90,000 of 240,000 ms reads "01:30/04:00". A time that
// formatTime rejects leaves its half empty.
void PlayerWidget::updateTimeLabel(qint64 position)
{
    const QString text = formatTime(position) + QLatin1Char('/') + formatTime(m_duration);
    qDebug().noquote() << "player time" << text;
    m_ui->playwd_musictime->setText(text + QLatin1Char(' '));
}

// Fits the title into the progress area: a width of 400 leaves 305 pixels. A longer title is cut
// at the right and shown in full as the tool tip; a title that fits gets no tool tip.
void PlayerWidget::updateTitleLabel()
{
    QLabel *label = m_ui->playwd_musictitle;
    const int available = m_ui->play_pregress_container->width() - kTitleReserve;
    const QString text = m_title.isEmpty() ? tr("No music") : m_title;
    // A batch removal asks once per song: the same text in the same room is not measured again.
    if (text == m_titleLaidOut && available == m_titleRoom && label->text() == m_titleShown)
        return;
    // These three values describe the last layout. The label's text is among them because
    // onLanguageChanged writes to the label directly, and the title must then be measured again.
    m_titleLaidOut = text;
    m_titleRoom = available;
    if (label->fontMetrics().horizontalAdvance(text) > available) {
        label->setText(elideTextRight(text, label->font(), available));
        label->setToolTip(makeRichLabelText(text));
    } else {
        label->setText(text);
        label->setToolTip(QString());
    }
    m_titleShown = label->text();
}

void PlayerWidget::updateControls()
{
    const bool any = m_list->count() > 0;
    // Enabled as soon as the list holds one track, even though the click handlers need two to do
    // anything.
    m_ui->playwd_prebtn->setEnabled(any);
    m_ui->playwd_nextbtn->setEnabled(any);
    if (m_list->playbackMode() == LPlayerList::Shuffle)
        return;
    if (any) {
        m_ui->playwd_progessbar->setEnabled(playerState() != QMediaPlayer::StoppedState);
        return;
    }
    unloadMedia();
    m_ui->playwd_progessbar->setEnabled(false);
}

// The button shows what a click will do, so a playing track gets the pause picture. The disabled
// picture is the play one in both cases.
void PlayerWidget::setPlayButtonImages()
{
    const bool playing = playerState() == QMediaPlayer::PlayingState;
    const QString word = QLatin1String(kProductWord);
    const QString normal = (playing ? QStringLiteral("player_pause_%1.png") : QStringLiteral("player_play_%1.png"))
                               .arg(word);
    const QString hover = (playing ? QStringLiteral("player_hoverpause_%1.png")
                                   : QStringLiteral("player_hoverplay_%1.png"))
                              .arg(word);
    m_ui->playwd_playbtn->setStyleSheet(
        imageButtonStyle(normal, hover, QStringLiteral("player_play-disable.png")));
    m_ui->playwd_playbtn->setToolTip(makeRichLabelText(playing ? tr("Pause") : tr("Play")));
}

// Takes a plain int because a restored mode arrives as one; a value that matches no mode leaves
// the button as it is.
void PlayerWidget::setModeButtonImages(int mode)
{
    QString base;
    QString tip;
    switch (mode) {
    case LPlayerList::Loop:
        base = QStringLiteral("player_recycle");
        tip = tr("Loop");
        break;
    case LPlayerList::Shuffle:
        base = QStringLiteral("player_random");
        tip = tr("Shuffle");
        break;
    case LPlayerList::Repeat:
        base = QStringLiteral("player_recycle-1");
        tip = tr("Repeat");
        break;
    default:
        return;
    }
    m_ui->playwd_recyclebtn->setStyleSheet(iconButtonStyle(base, QStringLiteral("border-radius: 10px;")));
    m_ui->playwd_recyclebtn->setToolTip(makeRichLabelText(tip));
}
