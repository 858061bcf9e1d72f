/*
 * Runs a music row of the library: its play button, its menu and its tie to the playlist. Clicks
 * go to Playlist, and the row's look follows when sMediaStateChanged comes back to
 * onMediaStateChanged(), which sets m_isCurrent and m_isPlaying. showPlayState() and
 * columnTextChanged() then draw the button and the colours from these two flags.
 */
#include "musicoperatewd.h"

#include "ui_musicoperatewd.h"

#include "app/staticconstants.h"
#include "app/texthelpers.h"
#include "engine/datamanage.h"
#include "library/musicmorewd.h"

namespace {

constexpr int kDefaultPlaylist = 1;
constexpr int kButtonGap = 15;

} // namespace

MusicOperateWd::MusicOperateWd(int fileId, QListWidgetItem *listItem, QWidget *listWidget)
    : CompactOperateWd(fileId, listItem, listWidget)
    , m_ui(std::make_unique<Ui::MusicOperateWd>())
{
    m_ui->setupUi(this);
    setUp({ m_ui->music_idx, m_ui->music_new, m_ui->music_play_btn, m_ui->music_more_btn,
            m_ui->music_downloading_title, m_ui->music_duration, m_ui->music_size, m_ui->music_datelab });
    connect(Playlist::instance(), &Playlist::sMediaStateChanged, this, &MusicOperateWd::onMediaStateChanged);
    m_ui->music_icon->hide();
    // Also gives the play button its first picture, as showPlayState() sets picture and tooltips
    // together.
    onLanguageChanged();
}

MusicOperateWd::~MusicOperateWd() = default;

void MusicOperateWd::play()
{
    if (m_isPlaying)
        Playlist::instance()->setCurrentMediaPlaying(fileId(), false);
    else
        Playlist::instance()->playFile(fileId(), kDefaultPlaylist);
}

CompactMoreWd *MusicOperateWd::makeMore()
{
    auto *more = new MusicMoreWd(this);
    more->setPlaying(m_isPlaying);
    connect(more, &MusicMoreWd::sMorePlaylist, this, &MusicOperateWd::onAddToPlaylist);
    return more;
}

void MusicOperateWd::placeButtons(int columnsEnd, int width)
{
    Q_UNUSED(width)
    QPushButton *play = m_ui->music_play_btn;
    // With columnsEnd at 400 and a play button 20 wide, play goes to 415 and the menu button to
    // 415 + 20 + 15 = 450; both keep their y.
    const int x = columnsEnd + kButtonGap;
    play->move(x, play->y());
    m_ui->music_more_btn->move(x + play->width() + kButtonGap, m_ui->music_more_btn->y());
}

void MusicOperateWd::onAddToPlaylist()
{
    if (Playlist::instance()->addFile(fileId(), kDefaultPlaylist))
        emit sAddPlaylist(fileId());
}

void MusicOperateWd::onRemove()
{
    Playlist::instance()->removeFile(fileId());
    CompactOperateWd::onRemove();
}

void MusicOperateWd::onMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    // A change for another file reaches this row too and clears both flags, so the row that played
    // before loses its marks without a message of its own.
    m_isCurrent = fileId == this->fileId();
    if (m_isCurrent)
        DataManage::instance()->changeFileState(fileId, LibraryItem::FileOpened);
    // Paused, the row stays current but not playing: its number returns in place of the icon while
    // the title keeps its colour.
    m_isPlaying = m_isCurrent && state == Playlist::PlayingState;
    m_ui->music_icon->setVisible(m_isPlaying);
    m_ui->music_idx->setVisible(!m_isPlaying);
    showPlayState();
    columnTextChanged();
}

void MusicOperateWd::showPlayState()
{
    m_ui->music_play_btn->setStyleSheet(
        buttonStyle(m_isPlaying ? QStringLiteral("mid_operate_pause.png") : QStringLiteral("mid_operate_music.png")));
    m_ui->music_play_btn->setToolTip(makeRichLabelText(m_isPlaying ? tr("Pause") : tr("Play")));
    m_ui->music_more_btn->setToolTip(makeRichLabelText(tr("More operations")));
}

void MusicOperateWd::columnTextChanged()
{
    // The play queue's colours; the current file stays in the playing colour while it is paused too.
    const QString title = QLatin1String(m_isCurrent ? playQueuePlayingTextColor : playQueuePrimaryTextColor);
    const QString info = QLatin1String(m_isCurrent ? playQueuePlayingTextColor : playQueueSecondaryTextColor);
    const QString rule = QStringLiteral("QLabel { color:%1; }");
    m_ui->music_downloading_title->setStyleSheet(rule.arg(title));
    for (QLabel *label : { m_ui->music_duration, m_ui->music_size, m_ui->music_datelab })
        label->setStyleSheet(rule.arg(info));
}

void MusicOperateWd::onLanguageChanged()
{
    showPlayState();
}
