/*
 * Turns pointer, focus and mouse-release events into signals, passing them on to QWidget as well,
 * and lets the style paint the background.
 */
#include "stdwidget.h"

#include <QPainter>
#include <QStyleOption>

StdWidget::StdWidget(QWidget *parent)
    : QWidget(parent)
{
}

void StdWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    emit sClicked();
}

void StdWidget::focusOutEvent(QFocusEvent *event)
{
    emit sFocusOut();
    QWidget::focusOutEvent(event);
}

void StdWidget::enterEvent(QEvent *event)
{
    emit sEnter();
    QWidget::enterEvent(event);
}

void StdWidget::leaveEvent(QEvent *event)
{
    emit sLeave();
    QWidget::leaveEvent(event);
}

// A QWidget subclass draws its style-sheet background only when it asks the style to.
void StdWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    // Copies the widget's state, rectangle and palette, from which the style draws.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
