/*
 * Answers one pixel metric itself, the small icon size, and leaves every other metric to
 * QProxyStyle.
 */
#include "optionlangstyle.h"

namespace {

constexpr int kLanguageIconSize = 12;

} // namespace

int OptionLangStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_SmallIconSize)
        return kLanguageIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
