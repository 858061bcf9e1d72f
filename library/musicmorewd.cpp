/*
 * Fills the music row's menu: the shared entries are wired through connectEntries(), and the
 * playlist entry sends its own signal and closes the menu.
 */
#include "musicmorewd.h"

#include "ui_musicmorewd.h"

#include <QPixmap>

MusicMoreWd::MusicMoreWd(QWidget *parent)
    : CompactMoreWd(parent)
    , m_ui(std::make_unique<Ui::MusicMoreWd>())
{
    m_ui->setupUi(this);
    connectEntries(m_ui->playBtn, m_ui->folderBtn, m_ui->linkBtn, m_ui->deleteBtn);
    connect(m_ui->playlistBtn, &QPushButton::clicked, this, &MusicMoreWd::onPlaylistBtnClick);
}

// Defaulted here because unique_ptr needs the complete Ui::MusicMoreWd to delete it.
MusicMoreWd::~MusicMoreWd() = default;

void MusicMoreWd::setPlaying(bool playing)
{
    m_ui->playBtn->setText(playing ? tr("Pause") : tr("Play Music"));
    m_ui->playIcon->setPixmap(QPixmap(playing ? QStringLiteral(":/image/mid_operate_more_pause.png")
                                              : QStringLiteral(":/image/mid_operate_more_music.png")));
}

void MusicMoreWd::onPlaylistBtnClick()
{
    emit sMorePlaylist();
    close();
}
