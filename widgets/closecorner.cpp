#include "closecorner.h"

#include <QEvent>
#include <QWidget>

CloseCorner::CloseCorner(QWidget *button)
    : QObject(button)
    , m_button(button)
{
    button->parentWidget()->installEventFilter(this);
}

void CloseCorner::keep(QWidget *button)
{
    (new CloseCorner(button))->place();
}

QRect CloseCorner::placed(const QSize &frame, const QSize &button)
{
    return QRect(QPoint(frame.width() - kRightGap - button.width(), (kBandHeight - button.height()) / 2), button);
}

void CloseCorner::place()
{
    m_button->setGeometry(placed(m_button->parentWidget()->size(), m_button->size()));
    m_button->raise();
}

bool CloseCorner::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        place();
    return QObject::eventFilter(watched, event);
}
