/*
 * Builds a video row's menu from its form and leaves wiring the four entries to the base class.
 */
#include "videomorewd.h"

#include "ui_videomorewd.h"

VideoMoreWd::VideoMoreWd(QWidget *parent)
    : CompactMoreWd(parent)
    , m_ui(std::make_unique<Ui::VideoMoreWd>())
{
    m_ui->setupUi(this);
    connectEntries(m_ui->playBtn, m_ui->folderBtn, m_ui->linkBtn, m_ui->deleteBtn);
}

VideoMoreWd::~VideoMoreWd() = default;
