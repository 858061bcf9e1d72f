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
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!m_dragging && !m_window->isMaximized() && mouse->button() == Qt::LeftButton) {
            m_dragging = true;
            m_offset = mouse->globalPos() - m_window->geometry().topLeft();
        }
        break;
    case QEvent::MouseMove:
        if (m_dragging) {
            m_window->move(mouse->globalPos() - m_offset);
            m_offset = mouse->globalPos() - m_window->geometry().topLeft();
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
