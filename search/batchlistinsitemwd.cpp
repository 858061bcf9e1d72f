/*
 * Fills the bulk page's row form for photo and short-video results: showDetails copies the entry's
 * fields, and showTexts writes the publication line and the title to the labels.
 */
#include "batchlistinsitemwd.h"

#include "batchresult.h"
#include "ui_batchlistinsitemwd.h"

#include <QPixmap>

BatchListInsItemWd::BatchListInsItemWd(QWidget *parent)
    : BatchRowBase(parent)
    , m_ui(std::make_unique<Ui::BatchListInsItemWd>())
{
    m_ui->setupUi(this);
    m_ui->downloadItem->setFrameShape(QFrame::NoFrame);
    bindForm(m_ui->batchItemCheckbox, m_ui->batchItemSnapshot);
}

BatchListInsItemWd::~BatchListInsItemWd() = default;

void BatchListInsItemWd::setPublishedAt(const QString &publishedAt)
{
    m_publishedAt = publishedAt;
    showTexts();
}

// Only kPicture (4) gets the picture badge; any other value, 0 included, gets the video one.
void BatchListInsItemWd::setKind(int kind)
{
    m_kind = kind;
    m_ui->bitTypeLabel->setPixmap(QPixmap(kind == kPicture ? QStringLiteral(":/image/ins_picture_sm@2x.png")
                                                           : QStringLiteral(":/image/ins_video_sm@2x.png")));
}

void BatchListInsItemWd::showDetails(const BatchResult &entry)
{
    m_publishedAt = entry.infoLine;
    m_duration = entry.duration;
    if (entry.kind != m_kind)
        setKind(entry.kind);
    showTexts();
}

void BatchListInsItemWd::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    // Must come after retranslateUi, which can put the form's own texts back into the labels.
    showTexts();
}

void BatchListInsItemWd::showTexts()
{
    m_ui->batchItemTitle->setText(m_title);
    m_ui->batchItemViews->setText(m_publishedAt);
}
