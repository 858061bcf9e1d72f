/*
 * Fills the shared compact row with a video form and supplies what differs for videos: the play
 * signal, the menu and the button positions. The base class gets the form's widgets through
 * setUp() and works on those.
 */
#include "videooperatewd.h"

#include "ui_videooperatewd.h"

#include "app/texthelpers.h"
#include "library/videomorewd.h"

namespace {

constexpr int kButtonsFromRight = 100;
constexpr int kButtonGap = 15;

} // namespace

VideoOperateWd::VideoOperateWd(int fileId, QListWidgetItem *listItem, QWidget *listWidget)
    : CompactOperateWd(fileId, listItem, listWidget)
    , m_ui(std::make_unique<Ui::VideoOperateWd>())
{
    m_ui->setupUi(this);
    // Must follow setupUi(), which creates the widgets listed here.
    setUp({ m_ui->video_idx, m_ui->video_new, m_ui->video_play_btn, m_ui->video_more_btn, m_ui->video_title,
            m_ui->video_duration, m_ui->video_size, m_ui->video_datelab });
    m_ui->video_play_btn->setStyleSheet(buttonStyle(QStringLiteral("mid_operate_video.png")));
    onLanguageChanged();
}

VideoOperateWd::~VideoOperateWd() = default;

void VideoOperateWd::play()
{
    emit playVideo(fileId());
}

CompactMoreWd *VideoOperateWd::makeMore()
{
    return new VideoMoreWd(this);
}

// Places the buttons from the right edge, whatever the columns take: at width 800 the play button
// stands at 700 and, if it is 24 wide, the other at 739.
void VideoOperateWd::placeButtons(int columnsEnd, int width)
{
    Q_UNUSED(columnsEnd)
    QPushButton *play = m_ui->video_play_btn;
    const int x = width - kButtonsFromRight;
    play->move(x, play->y());
    m_ui->video_more_btn->move(x + play->width() + kButtonGap, m_ui->video_more_btn->y());
}

void VideoOperateWd::onLanguageChanged()
{
    m_ui->video_play_btn->setToolTip(makeRichLabelText(tr("Play")));
    m_ui->video_more_btn->setToolTip(makeRichLabelText(tr("More operations")));
}
