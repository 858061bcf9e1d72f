#pragma once

#include <QString>

class QWidget;

// Fixes the widget's width to the text's width in its font plus padding on each side, or to minimumWidth
// when the text is not wider than that.
void fitWidgetToText(const QString &text, int minimumWidth, QWidget *widget, int padding);
