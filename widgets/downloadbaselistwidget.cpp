#include "downloadbaselistwidget.h"

#include "widgets/customscrollbar.h"

#include <QApplication>
#include <QWheelEvent>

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
    const int before = m_scrollBar->value();
    const bool reported = before == m_scrollBar->maximum() || before == m_scrollBar->minimum();
    onScrollSliderMoving();
    QListWidget::wheelEvent(event);
    reportNotchesPastTheEnd(event->angleDelta().y(), before, reported);
}

// A fast turn of the wheel arrives as one event of several notches (the window system adds them up): each notch
// the bar could not take at the end it turned towards reports that end once more, as slow steps would have.
void DownloadBaseListWidget::reportNotchesPastTheEnd(int delta, int before, bool reported)
{
    const bool down = delta < 0;
    const bool fits = m_scrollBar->minimum() == m_scrollBar->maximum();
    const int value = m_scrollBar->value();
    if (!fits && value != (down ? m_scrollBar->maximum() : m_scrollBar->minimum()))
        return;
    const int notches = qAbs(delta) / QWheelEvent::DefaultDeltasPerStep;
    const int step = qMax(1, QApplication::wheelScrollLines() * m_scrollBar->singleStep());
    const int taken = (qAbs(value - before) + step - 1) / step;
    for (int left = notches - taken - (reported ? 1 : 0); left > 0; --left) {
        if (fits || down)
            emit sScrollBarMax();
        else
            emit sScrollBarMin();
    }
}
