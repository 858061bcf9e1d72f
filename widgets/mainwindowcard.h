#pragma once

#include <QRect>

class QDialog;
class QWidget;

// Questions and guides drawn as a card over the main window. Where a compositor runs, the window is frameless and
// see-through, the size of `area` (a part of the main window; the whole window when null), and its layout places
// the card. Without one, see-through pixels paint the whole main window grey or the screen black, so the window is
// only the card: a plain box centred on the area.
void coverMainWindow(QDialog *question, const QWidget *area = nullptr);

// A frameless window that draws its card inside see-through margins (a shadow): translucent where a compositor
// runs. Without one, see-through pixels paint black, so the window is only its card: cut to `card` (with rounded
// corners) when the card is drawn at a fixed place, else its layout's margins are dropped (and a fixed size
// shrinks by them).
void makeCardWindow(QWidget *window, const QRect &card = QRect(), int radius = 0);

// Centres a top-level window on the main window, when there is one.
void centreOnMainWindow(QWidget *window);
