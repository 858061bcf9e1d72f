/*
 * Each button handler emits its signal and then closes the pop-up, and a loss of focus closes it
 * with no signal at all.
 */
#include "downloadingmorewd.h"

#include "ui_downloadingmorewd.h"

DownloadingMoreWd::DownloadingMoreWd(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DownloadingMoreWd>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    // The pop-up takes the focus at once, because focusOutEvent can dismiss it only after it has
    // held the focus.
    setFocus();
    // The icons let the mouse through, so a click on one reaches the widget beneath it.
    for (QWidget *icon : { m_ui->EndIcon, m_ui->viewLinkIcon, m_ui->copyLinkIcon, m_ui->deleteIcon })
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_ui->EndBtn, &QPushButton::clicked, this, &DownloadingMoreWd::onEndBtnClick);
    connect(m_ui->viewLinkBtn, &QPushButton::clicked, this, &DownloadingMoreWd::onViewLinkBtnClick);
    connect(m_ui->copyLinkBtn, &QPushButton::clicked, this, &DownloadingMoreWd::onCopyLinkBtnClick);
    connect(m_ui->deleteBtn, &QPushButton::clicked, this, &DownloadingMoreWd::onDeleteBtnClick);
    setEndDownloadVisible(false);
}

DownloadingMoreWd::~DownloadingMoreWd() = default;

void DownloadingMoreWd::setEndDownloadVisible(bool visible)
{
    m_ui->EndContainer->setVisible(visible);
    // The height follows the End entry: 146 with it, 110 without, which is how the constructor
    // leaves it.
    resize(246, visible ? 146 : 110);
}

void DownloadingMoreWd::onEndBtnClick()
{
    emit sEndClicked();
    close();
}

void DownloadingMoreWd::onViewLinkBtnClick()
{
    emit sMoreViewLink();
    close();
}

void DownloadingMoreWd::onCopyLinkBtnClick()
{
    emit sMoreCopyLink();
    close();
}

void DownloadingMoreWd::onDeleteBtnClick()
{
    emit sMoreDelete();
    close();
}

void DownloadingMoreWd::focusOutEvent(QFocusEvent *event)
{
    QDialog::focusOutEvent(event);
    close();
}
