#pragma once

class QDialog;
class QWidget;

// Questions drawn as a card over the main window. Where a compositor runs, the question is a frameless see-through
// window the main window's size whose layout centres the card. Without one, see-through pixels paint the whole
// main window grey or the screen black, so the window is only the card: a plain box centred on the main window.
void coverMainWindow(QDialog *question);

// Centres a top-level window on the main window, when there is one.
void centreOnMainWindow(QWidget *window);
