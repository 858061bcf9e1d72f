#include "downloadbaselistwidget.h"

#include "widgets/customscrollbar.h"

DownloadBaseListWidget::DownloadBaseListWidget(QWidget *parent)
    : QListWidget(parent)
    , m_scrollBar(new CustomScrollBar(this))
{
    setVerticalScrollBar(m_scrollBar);
    connect(m_scrollBar, &CustomScrollBar::sSliderMoving, this, &DownloadBaseListWidget::onScrollSliderMoving);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &DownloadBaseListWidget::sValueChanged);
}

bool DownloadBaseListWidget::isSliderMoving() const
{
    return m_scrollBar->isSliderMoving();
}

// A list whose rows all fit rests at both ends at once and counts as being at its bottom.
void DownloadBaseListWidget::onScrollSliderMoving()
{
    const int value = m_scrollBar->value();
    if (value == m_scrollBar->maximum())
        emit sScrollBarMax();
    else if (value == m_scrollBar->minimum())
        emit sScrollBarMin();
}

void DownloadBaseListWidget::wheelEvent(QWheelEvent *event)
{
    onScrollSliderMoving();
    QListWidget::wheelEvent(event);
}
