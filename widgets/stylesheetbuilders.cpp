/*
 * Fills rule templates with colours and pixel sizes and joins them into style sheets. The apply
 * functions hand their rules to one helper that sets them on the widget; scroll bars and sliders
 * build both orientations from a shared template, and radio buttons and check boxes share one for
 * their indicator. The last builders return text instead, for the caller to place in a sheet.
 */
#include "stylesheetbuilders.h"

#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace {

// The QString::arg overload for several values takes strings, not numbers. It fills all places in
// one pass, so a percent sign inside a value is not expanded again.
QString px(int size)
{
    return QString::number(size);
}

// All rules must come in one call, since a second one would drop the first. Each rule closes its
// own brace, so no separator is needed. The selectors name a widget class, so a container passed
// here styles its matching children too.
void applyRules(QWidget *widget, const QStringList &rules)
{
    widget->setStyleSheet(rules.join(QString()));
}

// Rules of one scroll-bar orientation; the vertical pages carry the radius, the horizontal ones do not.
QStringList scrollBarRules(const QString &orientation, const QString &extent, const QString &minExtent,
                           const QString &pageRadius, const QString &track, const QString &handle,
                           const QString &hover, const QString &pressed, int minLength, int radius, int thickness)
{
    const QString o = orientation;
    // Hover stands before pressed: both match a handle held under the pointer, they weigh the
    // same, and the later rule wins.
    return {
        QStringLiteral("QScrollBar:%1{background:%2;padding:0px 0px 0px 0px;border-radius: %3px;%4:%5px;}")
            .arg(o, track, px(radius), extent, px(thickness)),
        QStringLiteral("QScrollBar::handle:%1{background:%2;%3:%4px;border-radius: %5px;}")
            .arg(o, handle, minExtent, px(minLength), px(radius)),
        QStringLiteral("QScrollBar::handle:%1:hover{background:%2;}").arg(o, hover),
        QStringLiteral("QScrollBar::handle:%1:pressed{background:%2;}").arg(o, pressed),
        QStringLiteral("QScrollBar::add-page:%1{background:%2;%3}").arg(o, track, pageRadius),
        QStringLiteral("QScrollBar::sub-page:%1{background:%2;%3}").arg(o, track, pageRadius),
        QStringLiteral("QScrollBar::add-line:%1{background:none;}").arg(o),
        QStringLiteral("QScrollBar::sub-line:%1{background:none;}").arg(o),
    };
}

// Groove, add-page, sub-page and handle of one slider orientation; handleExtra lengthens the handle only.
QStringList sliderRules(const QString &orientation, const QString &extent, const QString &handleExtent,
                        const QString &marginA, const QString &marginB, const QString &groove, const QString &subPage,
                        const QString &handle, int thickness, int handleLength, int handleExtra)
{
    // Integer halves: thickness 10 with handle length 17 gives a groove radius of 5, a handle
    // radius of 8 and a margin of 17 / 2 / 2 = 4. The template writes the minus sign itself, so
    // the handle reaches 4 px past the groove on both sides.
    const QString radius = px(thickness / 2);
    const QString handleRadius = px(handleLength / 2);
    const QString margin = px(handleLength / 2 / 2);
    const QString page = QStringLiteral("QSlider::%1:%2{%3:%4px;border-radius:%5px;background:%6;}");
    return {
        page.arg(QStringLiteral("groove"), orientation, extent, px(thickness), radius, groove),
        page.arg(QStringLiteral("add-page"), orientation, extent, px(thickness), radius, groove),
        page.arg(QStringLiteral("sub-page"), orientation, extent, px(thickness), radius, subPage),
        QStringLiteral("QSlider::handle:%1{%2:%3px;%4:-%5px;%6:-%5px;border-radius:%7px;"
                       "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                       "stop:0.6 #FFFFFF,stop:0.8 %8);}")
            .arg(orientation, handleExtent, px(handleLength + handleExtra), marginA, margin, marginB, handleRadius, handle),
    };
}

// A filled dot inside a ring when checked, a ring when not.
QStringList indicatorRules(const QString &widgetClass, const QString &unchecked, const QString &checked, int size,
                           int radius)
{
    // The parenthesis stays open here; the rules below add their colour stops and close it.
    const QString gradient = QStringLiteral("qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,");
    // At size 20 the gradient radius is 10 px: the checked dot is solid to 3 px, white runs from 4
    // to 6 and the ring starts at 7. A border radius of 10 then cuts the square to a circle.
    return {
        QStringLiteral("%1::indicator{border-radius:%2px;width:%3px;height:%3px;}")
            .arg(widgetClass, px(radius), px(size)),
        QStringLiteral("%1::indicator::unchecked{background:%2stop:0.6 #FFFFFF,stop:0.7 %3);}")
            .arg(widgetClass, gradient, unchecked),
        QStringLiteral("%1::indicator::checked{background:%2stop:0 %3,stop:0.3 %3,stop:0.4 #FFFFFF,"
                       "stop:0.6 #FFFFFF,stop:0.7 %3);}")
            .arg(widgetClass, gradient, checked),
    };
}

} // namespace

void applyScrollBarStyle(QWidget *widget, const QString &trackColor, const QString &handleColor,
                         const QString &handleHoverColor, const QString &handlePressedColor, int minHandleLength,
                         int radius, int thickness)
{
    // Thickness runs across the bar and the minimum handle length along it: 8 and 30 become height
    // 8 and min-width 30 horizontally, width 8 and min-height 30 vertically.
    const QString verticalPageRadius = QStringLiteral("border-radius: %1px;").arg(radius);
    applyRules(widget,
               scrollBarRules(QStringLiteral("horizontal"), QStringLiteral("height"), QStringLiteral("min-width"),
                              QString(), trackColor, handleColor, handleHoverColor, handlePressedColor,
                              minHandleLength, radius, thickness)
                   + scrollBarRules(QStringLiteral("vertical"), QStringLiteral("width"), QStringLiteral("min-height"),
                                    verticalPageRadius, trackColor, handleColor, handleHoverColor,
                                    handlePressedColor, minHandleLength, radius, thickness));
}

void applyPushButtonStyle(QWidget *widget, const QString &normalBackground, const QString &normalText,
                          const QString &hoverBackground, const QString &hoverText, const QString &pressedBackground,
                          const QString &pressedText)
{
    // The templates take text before background, the reverse of the parameters. Pressed comes last
    // so that it beats hover.
    applyRules(widget,
               { QStringLiteral("QPushButton{border-style:none;padding:10px;border-radius:5px;color:%1;background:%2;}")
                     .arg(normalText, normalBackground),
                 QStringLiteral("QPushButton:hover{color:%1;background:%2;}").arg(hoverText, hoverBackground),
                 QStringLiteral("QPushButton:pressed{color:%1;background:%2;}").arg(pressedText, pressedBackground) });
}

void applyLineEditStyle(QWidget *widget, const QString &borderColor, const QString &focusBorderColor)
{
    // The later border declaration overrides border-style:none. Focus changes just the border and
    // keeps its 2 px, so the text does not shift.
    applyRules(widget,
               { QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid %1;}")
                     .arg(borderColor),
                 QStringLiteral("QLineEdit:focus{border:2px solid %1;}").arg(focusBorderColor) });
}

void applyProgressBarStyle(QWidget *widget, const QString &backgroundColor, const QString &chunkColor, int size)
{
    // The border takes the background colour, so it does not stand out as a line.
    applyRules(widget,
               { QStringLiteral("QProgressBar{font:9pt;max-height:%2px;background:%1;border-radius:%3px;"
                                "text-align:center;border:1px solid %1;}")
                     .arg(backgroundColor, px(size), px(size)),
                 QStringLiteral("QProgressBar:chunk{border-radius:%2px;background-color:%1;}")
                     .arg(chunkColor, px(size)) });
}

void applySliderStyle(QWidget *widget, const QString &grooveColor, const QString &subPageColor,
                      const QString &handleColor, int thickness)
{
    // Integer arithmetic: thickness 10 gives 15 + 2 = 17, thickness 5 gives 7 + 1 = 8. The
    // vertical handle gets one pixel more.
    const int handleLength = 3 * thickness / 2 + thickness / 5;
    applyRules(widget,
               sliderRules(QStringLiteral("horizontal"), QStringLiteral("height"), QStringLiteral("width"),
                           QStringLiteral("margin-top"), QStringLiteral("margin-bottom"), grooveColor, subPageColor,
                           handleColor, thickness, handleLength, 0)
                   + sliderRules(QStringLiteral("vertical"), QStringLiteral("width"), QStringLiteral("height"),
                                 QStringLiteral("margin-left"), QStringLiteral("margin-right"), grooveColor,
                                 subPageColor, handleColor, thickness, handleLength, 1));
}

void applyRadioButtonStyle(QWidget *widget, const QString &uncheckedColor, const QString &checkedColor,
                           int indicatorSize, int indicatorRadius)
{
    applyRules(widget,
               indicatorRules(QStringLiteral("QRadioButton"), uncheckedColor, checkedColor, indicatorSize,
                              indicatorRadius));
}

void applyCheckBoxStyle(QWidget *widget, const QString &uncheckedColor, const QString &checkedColor,
                        int indicatorSize, int indicatorRadius)
{
    applyRules(widget,
               indicatorRules(QStringLiteral("QCheckBox"), uncheckedColor, checkedColor, indicatorSize,
                              indicatorRadius));
}

QString checkButtonRules(const QString &selector, const QString &extra)
{
    // The selector is pasted before each state, so it must be a single one: in a comma list the
    // states would bind to the last entry alone. extra ends the base rule and can override its
    // declarations. The partial rule comes last and so wins over checked when both hold.
    return QStringLiteral("%1{border:0;padding:0;background:transparent;border-image:url(:/image/batch_chackable.png);%2}"
                          "%1:checked{border-image:url(:/image/batch_checked_tunebrook.png);}"
                          "%1[partial=\"true\"]{border-image:url(:/image/batch_select@2x_tunebrook.png);}")
        .arg(selector, extra);
}

QString checkBoxIndicatorRules(int size)
{
    // One number fills both width and height, and the border image stretches to them.
    return QStringLiteral("QCheckBox{spacing:8px;}QCheckBox::indicator{width:%1px;height:%1px;"
                          "border-image:url(:/image/batch_chackable.png);}"
                          "QCheckBox::indicator:checked{border-image:url(:/image/batch_checked_tunebrook.png);}")
        .arg(size);
}

void repolish(QWidget *widget)
{
    // Unpolishing drops the rules matched for the old property value, polishing matches them
    // afresh, and update schedules the repaint.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
