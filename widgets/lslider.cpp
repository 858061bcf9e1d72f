#include "lslider.h"

#include <QMouseEvent>
#include <QStyle>

LSlider::LSlider(QWidget *parent)
    : QSlider(parent)
{
}

LSlider::LSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
}

// A release dragged past either end gives the end's value, never one the player cannot seek to.
void LSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    const QPoint pos = event->pos();
    const bool horizontal = orientation() == Qt::Horizontal;
    const int span = horizontal ? width() : height();
    const int position = qBound(0, horizontal ? pos.x() : pos.y(), span);
    const bool upsideDown = horizontal ? invertedAppearance() : !invertedAppearance();
    emit clickvValueChanged(QStyle::sliderValueFromPosition(minimum(), maximum(), position, span, upsideDown));
}
