/*
 * Watches the button's parent as an event filter and puts the button back on each Resize or Show.
 */
#include "closecorner.h"

#include <QEvent>
#include <QWidget>

// The button owns this object, so both go together. The button must already have a parent widget.
CloseCorner::CloseCorner(QWidget *button, const QRect &card)
    : QObject(button)
    , m_button(button)
    , m_card(card)
{
    button->parentWidget()->installEventFilter(this);
}

void CloseCorner::keep(QWidget *button, const QRect &card)
{
    (new CloseCorner(button, card))->place();
}

// For a frame 400 wide at (0, 0) and a 20 by 20 button: x = 399 + 1 - 16 - 20 = 364, y = (48 - 20)
// / 2 = 14.
QRect CloseCorner::placed(const QRect &frame, const QSize &button)
{
    return QRect(
        QPoint(frame.right() + 1 - kRightGap - button.width(), frame.top() + (kBandHeight - button.height()) / 2),
        button);
}

void CloseCorner::place()
{
    const QRect frame = m_card.isNull() ? m_button->parentWidget()->rect() : m_card;
    m_button->setGeometry(placed(frame, m_button->size()));
    m_button->raise();
}

bool CloseCorner::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        place();
    return QObject::eventFilter(watched, event);
}
