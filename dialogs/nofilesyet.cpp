/*
 * Stacks a picture over a line of text between two equal stretches, which keep the pair in the
 * vertical middle at any height.
 */
#include "nofilesyet.h"

#include <QLabel>
#include <QVBoxLayout>

NoFilesYet::NoFilesYet(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("noFilesPicture"));
    picture->setPixmap(QPixmap(QStringLiteral(":/image/no_files_yet.png")));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    m_text = new QLabel(tr("No files yet"), this);
    m_text->setObjectName(QStringLiteral("noFilesText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("font-size:14px;color:rgba(156, 156, 156, 1);"));
    layout->addWidget(m_text);
    layout->addStretch();
}

// Replaces the default wording for good; nothing here switches it back, so a page that needs the
// other text uses its own panel.
void NoFilesYet::setDownloadedLinkText()
{
    m_text->setText(tr("No downloads in progress"));
}
