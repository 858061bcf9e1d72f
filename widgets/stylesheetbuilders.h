#pragma once

#include <QString>

class QWidget;

// Whole style sheets for one standard widget, built from colour texts ("#fff", "rgb(217, 217, 217)") and pixel
// sizes. Each replaces the widget's previous style sheet.

void applyScrollBarStyle(QWidget *widget, const QString &trackColor, const QString &handleColor,
                         const QString &handleHoverColor, const QString &handlePressedColor, int minHandleLength,
                         int radius, int thickness);
void applyPushButtonStyle(QWidget *widget, const QString &normalBackground, const QString &normalText,
                          const QString &hoverBackground, const QString &hoverText, const QString &pressedBackground,
                          const QString &pressedText);
void applyLineEditStyle(QWidget *widget, const QString &borderColor, const QString &focusBorderColor);
void applyProgressBarStyle(QWidget *widget, const QString &backgroundColor, const QString &chunkColor, int size);
void applySliderStyle(QWidget *widget, const QString &grooveColor, const QString &subPageColor,
                      const QString &handleColor, int thickness);
void applyRadioButtonStyle(QWidget *widget, const QString &uncheckedColor, const QString &checkedColor,
                           int indicatorSize, int indicatorRadius);
void applyCheckBoxStyle(QWidget *widget, const QString &uncheckedColor, const QString &checkedColor,
                        int indicatorSize, int indicatorRadius);

// The program's one check box: a grey square, a blue square with a white tick when checked, a blue dash while the
// widget's "partial" property is true. For checkable buttons of the given selector ("QPushButton#all"), drawn as
// border images so the tick stays crisp at any size.
// extra: more declarations of the box's base rule ("margin-right: 16px;").
QString checkButtonRules(const QString &selector, const QString &extra = QString());
// The same look on a QCheckBox's indicator, size x size px.
QString checkBoxIndicatorRules(int size);
// Re-reads a style sheet after a property its rules test has changed.
void repolish(QWidget *widget);
