#pragma once

class QWidget;

// Translucent top-level windows need a compositing manager under X11; without one their transparent parts show
// black, so frameless pop-ups and dialogs stay opaque there. Other platforms (offscreen, Wayland) always compose.
bool translucentWindowsShow();
// Gives a frameless window a translucent background where it will show through; elsewhere it keeps its opaque one.
void setTranslucentWhereShown(QWidget *window);
