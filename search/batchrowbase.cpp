#include "batchrowbase.h"

#include "engine/search.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

BatchRowBase::BatchRowBase(QWidget *parent)
    : QWidget(parent)
{
}

void BatchRowBase::bindForm(QPushButton *checkbox, QLabel *snapshot)
{
    m_checkbox = checkbox;
    m_snapshot = snapshot;
    setCursor(Qt::ArrowCursor);
    connect(m_checkbox, &QPushButton::toggled, this, &BatchRowBase::onBatchItemCheckboxToggled);
}

void BatchRowBase::setTitle(const QString &title)
{
    m_title = title;
    showTexts();
}

void BatchRowBase::setThumbnail(const QString &url)
{
    m_thumbnail = url;
    m_thumbnailRequest = url.isEmpty() ? -1 : Search::instance()->requestImage(url);
}

bool BatchRowBase::isChecked() const
{
    return m_checkbox->isChecked();
}

void BatchRowBase::setChecked(bool checked)
{
    m_checkbox->setChecked(checked);
}

void BatchRowBase::onBatchItemCheckboxToggled(bool bToggled)
{
    emit sBatchItemChecked(bToggled);
}

void BatchRowBase::onUpdateImage(int callbackId, QImage img)
{
    if (m_thumbnailRequest < 0 || callbackId != m_thumbnailRequest || img.isNull())
        return;
    m_snapshot->setPixmap(QPixmap::fromImage(img));
}

void BatchRowBase::resizeEvent(QResizeEvent *event)
{
    showTexts();
    QWidget::resizeEvent(event);
}
