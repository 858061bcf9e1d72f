/*
 * Sets a widget's fixed width from its text.
 */
#include "widgetfit.h"

#include "app/textmetrics.h"

#include <QWidget>

void fitWidgetToText(const QString &text, int minimumWidth, QWidget *widget, int padding)
{
    if (!widget)
        return;
    const int width = textWidth(text, widget->font());
    // Padding is not part of the comparison: with minimum 80 and padding 10, text 100 wide gives
    // 120, text 80 wide gives 80.
    widget->setFixedWidth(minimumWidth < width ? width + 2 * padding : minimumWidth);
}
