/*
 * Gives out the interface's colours as strings, looked up by name in the JSON object from
 * colorConfig(). Each named getter passes its own name to value(), so the JSON key and the method
 * name must stay the same. No colour is cached here; a getter looks it up anew at each call.
 */
#include "appcolor.h"

#include "productconfig.h"

#include <QJsonObject>

AppColor *AppColor::instance()
{
    // Built at the first call and not deleted, so the pointer stays valid until the program ends.
    static AppColor *color = new AppColor;
    return color;
}

// A missing key, or a value that is not a JSON string, gives an empty QString. A colour written as
// a number would therefore come back empty.
QString AppColor::value(const char *member)
{
    return colorConfig().value(QLatin1String(member)).toString();
}

QString AppColor::appTheme() const
{
    return value("appTheme");
}

QString AppColor::appButton() const
{
    return value("appButton");
}

QString AppColor::appButtonHover() const
{
    return value("appButtonHover");
}

QString AppColor::appGradientButtonBegin() const
{
    return value("appGradientButtonBegin");
}

QString AppColor::appGradientButtonEnd() const
{
    return value("appGradientButtonEnd");
}

QString AppColor::appGradientButtonHoverBegin() const
{
    return value("appGradientButtonHoverBegin");
}

QString AppColor::appGradientButtonHoverEnd() const
{
    return value("appGradientButtonHoverEnd");
}

QString AppColor::appButtonShadow() const
{
    return value("appButtonShadow");
}

QString AppColor::appButtonText() const
{
    return value("appButtonText");
}

QString AppColor::menuHelpTranslate() const
{
    return value("menuHelpTranslate");
}

QString AppColor::menuHelpTranslateHover() const
{
    return value("menuHelpTranslateHover");
}

QString AppColor::navGradientBegin() const
{
    return value("navGradientBegin");
}

QString AppColor::navGradientEnd() const
{
    return value("navGradientEnd");
}

QString AppColor::navPasteButtonText() const
{
    return value("navPasteButtonText");
}

QString AppColor::badge() const
{
    return value("badge");
}
