#pragma once

#include <QString>

class QWidget;

// Loads the product bundle, registers the queue's state type and adds one download location to the database of
// the current (temporary) home; false when any step failed.
bool preparePlayerHome(int locationId, const QString &locationPath);
// Saves a picture of the widget into $TUNEBROOK_SHOTS, when that is set; false when saving failed.
bool saveShot(QWidget &widget, const QString &name);
