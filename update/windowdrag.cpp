/*
 * Moves a window with the mouse through an event filter that install attaches as the window's
 * child. The drag state lives in the filter, one per window.
 */
#include "windowdrag.h"

#include <QMouseEvent>
#include <QWidget>

void WindowDrag::install(QWidget *window)
{
    window->installEventFilter(new WindowDrag(window));
}

WindowDrag::WindowDrag(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    // Only the mouse cases may read the event as a mouse event.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_dragging && !m_window->isMaximized() && mouse->button() == Qt::LeftButton) {
            m_dragging = true;
            // A press at (500, 300) on a window at (400, 200) stores (100, 100); moving to (520,
            // 310) then puts the window at (420, 210).
            m_offset = mouse->globalPos() - m_window->geometry().topLeft();
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPos();
            m_window->move(at - m_offset);
            // Measured again from where the window really ended up, in case the move was limited.
            m_offset = at - m_window->geometry().topLeft();
        }
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    return false;
}
