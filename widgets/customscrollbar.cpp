/*
 * Reports a drag through a repeating timer: a press records its position, the first vertical move
 * away from it starts the timer, and each timeout emits sSliderMoving until the release stops it.
 */
#include "customscrollbar.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QTimer>

namespace {
// Often enough for paging to feel immediate, rare enough that a held handle costs no noticeable CPU.
constexpr int kDragReportInterval = 50;
} // namespace

CustomScrollBar::CustomScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
    , m_dragTimer(new QTimer(this))
{
    setRange(0, 10000);
    m_dragTimer->setInterval(kDragReportInterval);
    connect(m_dragTimer, &QTimer::timeout, this, &CustomScrollBar::sSliderMoving);
}

// The running timer is itself the drag state, so a press without vertical movement does not count.
bool CustomScrollBar::isSliderMoving() const
{
    return m_dragTimer->isActive();
}

QRect CustomScrollBar::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void CustomScrollBar::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void CustomScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    m_dragTimer->stop();
    QScrollBar::mouseReleaseEvent(event);
}

void CustomScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    // Starting a running timer would restart its interval, and steady movement could then hold
    // back the report indefinitely; hence the isActive check.
    if (m_pressed && event->pos().y() != m_pressPos.y() && !m_dragTimer->isActive())
        m_dragTimer->start();
    QScrollBar::mouseMoveEvent(event);
}

void CustomScrollBar::showEvent(QShowEvent *event)
{
    emit visibilityChanged(true);
    QScrollBar::showEvent(event);
}

void CustomScrollBar::hideEvent(QHideEvent *event)
{
    QScrollBar::hideEvent(event);
    emit visibilityChanged(false);
}
