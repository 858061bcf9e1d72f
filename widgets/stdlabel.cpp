/*
 * Turns mouse release, enter and leave on a label into signals, each sent after QLabel has handled
 * the event.
 */
#include "stdlabel.h"

StdLabel::StdLabel(QWidget *parent)
    : QLabel(parent)
{
}

void StdLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}

void StdLabel::enterEvent(QEvent *event)
{
    QLabel::enterEvent(event);
    emit sEnter(true);
}

void StdLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit sEnter(false);
}
