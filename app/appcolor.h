#pragma once

#include <QString>

// Theme colours of the edition, as style-sheet colour texts; an absent colour is an empty text.
class AppColor final
{
public:
    static AppColor *instance();

    QString appTheme() const;
    QString appButton() const;
    QString appButtonHover() const;
    QString appGradientButtonBegin() const;
    QString appGradientButtonEnd() const;
    QString appGradientButtonHoverBegin() const;
    QString appGradientButtonHoverEnd() const;
    QString appButtonShadow() const;
    QString appButtonText() const;
    QString menuHelpTranslate() const;
    QString menuHelpTranslateHover() const;
    QString navGradientBegin() const;
    QString navGradientEnd() const;
    QString navPasteButtonText() const;
    QString badge() const;

private:
    AppColor() = default;
    static QString value(const char *member);
};
