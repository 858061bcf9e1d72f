/*
 * Controls what a paste puts into the box and catches the submit key, leaving other keys to
 * QTextEdit.
 */
#include "pastelinksedit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

PasteLinksEdit::PasteLinksEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

void PasteLinksEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QTextCursor cursor = textCursor();
    QString text = source->text();
    // Only the text left of the cursor on its line counts: after "abc" a pasted "def" gets a line
    // break in front, while at a blank line start it goes in unchanged.
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    if (!before.trimmed().isEmpty() && !text.startsWith(QLatin1Char('\n')))
        text.prepend(QLatin1Char('\n'));
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void PasteLinksEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers().testFlag(Qt::ControlModifier)) {
        emit sSubmit();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
