/*
 * Emits each signal before handing the event to QLineEdit, so a directly connected slot runs
 * before the base class handles it.
 */
#include "focuslineedit.h"

FocusLineEdit::FocusLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void FocusLineEdit::focusInEvent(QFocusEvent *event)
{
    emit sFocus();
    QLineEdit::focusInEvent(event);
}

void FocusLineEdit::focusOutEvent(QFocusEvent *event)
{
    emit sUnfocus();
    QLineEdit::focusOutEvent(event);
}

void FocusLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    QLineEdit::mouseReleaseEvent(event);
}
