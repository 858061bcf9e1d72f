#pragma once

class QDialog;
class QPainter;
class QWidget;

// What the two help guides share: they cover the main window's content frame and dim it.
namespace GuideCover {

// Places the guide over the main window's content frame, at its size; nothing without a main window.
void placeOverMainWindow(QDialog *guide);
void paintDimLayer(QWidget *guide);
// The panel colour of the running edition.
const char *panelColour();

} // namespace GuideCover
