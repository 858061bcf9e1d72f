#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// How the frameless update windows follow the mouse: a left press anywhere on a window that is not maximised
// starts a drag, moves carry the window along, any release ends it. The events go on to the window.
class WindowDrag final : public QObject
{
    Q_OBJECT

public:
    // Watches the window's own mouse events; owned by the window.
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowDrag(QWidget *window);

    QWidget *m_window;
    bool m_dragging = false;
    QPoint m_offset;
};
