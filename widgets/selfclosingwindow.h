#pragma once

#include <QRect>

class QDialog;
class QLabel;
class QString;

// Makes a toast or tip window frameless, see-through where the desktop composes, never taking the focus,
// deleted when closed, and closing itself `timeoutMs` after it first shows (one held back until there is room for
// it gets its whole time).
void makeSelfClosing(QDialog *window, int timeoutMs);

// A success or failure toast: self-closing, with its text label polished so that measured widths use the
// style sheet's font, and marked "m_bNoUseMaskLayer" so that the main window does not darken under it.
void makeToast(QDialog *toast, QLabel *text, int timeoutMs);

// Puts the text in a toast's label; returns the width the toast needs for it, icon and margins included.
int setToastText(QLabel *label, const QString &text);

// The rectangle moved, without resizing, so that it lies inside the available area of the screen it is mostly on.
QRect clampedToScreen(const QRect &rect);

// Places a toast with the given rectangle kept on screen, then runs it modally or shows it. A modal call returns
// after the toast has closed itself; events, queued signals among them, are delivered meanwhile.
void presentToast(QDialog *toast, const QRect &placement, bool modal);
