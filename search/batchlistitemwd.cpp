/*
 * Fills the bulk page's row form for video and music results; the setters and showDetails store
 * the values first and showTexts copies them to the labels, so the members, not the labels, hold
 * the row's texts.
 */
#include "batchlistitemwd.h"

#include "batchresult.h"
#include "ui_batchlistitemwd.h"

BatchListItemWd::BatchListItemWd(QWidget *parent)
    : BatchRowBase(parent)
    , m_ui(std::make_unique<Ui::BatchListItemWd>())
{
    m_ui->setupUi(this);
    m_ui->downloadItem->setFrameShape(QFrame::NoFrame);
    bindForm(m_ui->batchItemCheckbox, m_ui->batchItemSnapshot);
}

BatchListItemWd::~BatchListItemWd() = default;

void BatchListItemWd::setInfoLine(const QString &line)
{
    m_infoLine = line;
    showTexts();
}

void BatchListItemWd::setDuration(const QString &duration)
{
    m_duration = duration;
    showTexts();
}

void BatchListItemWd::showDetails(const BatchResult &entry)
{
    m_infoLine = entry.infoLine;
    m_duration = entry.duration;
    showTexts();
}

void BatchListItemWd::onLanguageChanged()
{
    m_ui->retranslateUi(this);
    // Must follow retranslateUi, which can overwrite the labels with the form's texts.
    showTexts();
}

void BatchListItemWd::showTexts()
{
    m_ui->batchItemDuration->setText(m_duration);
    m_ui->batchItemTitle->setText(m_title);
    m_ui->batchItemViews->setText(m_infoLine);
}
