#pragma once

#include <QProxyStyle>

// The language submenu's style: its check icons are 12 px square.
class OptionLangStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    OptionLangStyle() = default;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
