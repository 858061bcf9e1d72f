#pragma once

class QDialog;
class QPainter;
class QWidget;

// What the two help guides share: they cover the main window's content frame and dim it.
namespace GuideCover {

// Places the guide over the main window's content frame, at its size, where a compositor runs; the guide's card
// alone, centred on it, where none does.
void placeOverMainWindow(QDialog *guide);
// Dims what the guide covers; nothing when it covers nothing (without a compositor).
void paintDimLayer(QWidget *guide);
// The panel colour of the running edition.
const char *panelColour();

} // namespace GuideCover
