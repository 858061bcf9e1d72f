/*
 * Reports focus changes after QLineEdit has handled them, and takes Return and Enter away from it.
 */
#include "stdlineedit.h"

#include <QKeyEvent>

StdLineedit::StdLineedit(QWidget *parent)
    : QLineEdit(parent)
{
}

void StdLineedit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit sStdLineeditFocusIn();
}

void StdLineedit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit sStdLineeditFocusOut();
}

void StdLineedit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit sEnter();
        return;
    case Qt::Key_Escape:
        // Losing the focus runs focusOutEvent, so its signal goes out before QLineEdit sees the
        // key.
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}
