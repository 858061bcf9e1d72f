#include "button.h"

#include <QEvent>
#include <QLayout>

Button::Button(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::toggled, this, &Button::onToggled);
}

void Button::onToggled(bool checked)
{
    emit sToggled(checked);
}

bool Button::event(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        emit sEnable(isEnabled());
    // The push button's own handling keeps mnemonics working and swallows mouse events while disabled.
    return QPushButton::event(event);
}

void Button::enterEvent(QEvent *event)
{
    if (isEnabled())
        emit sEnter();
    QPushButton::enterEvent(event);
}

void Button::leaveEvent(QEvent *event)
{
    if (isEnabled())
        emit sLeave();
    QPushButton::leaveEvent(event);
}

void Button::focusOutEvent(QFocusEvent *event)
{
    emit sFocusOut();
    QPushButton::focusOutEvent(event);
}

void Button::fitWidthToContents(int least)
{
    int needed = 0;
    if (QLayout *contents = layout()) {
        // The words' font comes from the style sheets, applied once polished.
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->ensurePolished();
        contents->invalidate();
        needed = contents->minimumSize().width();
    }
    setFixedWidth(qMax(least, needed));
}
