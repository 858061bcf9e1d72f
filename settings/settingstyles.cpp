/*
 * Builds the style sheets the settings pages share, putting in the edition's picture folder where
 * needed.
 */
#include "settingstyles.h"

#include "app/appinfo.h"

QString editionFolder()
{
    // Qt resource paths are case-sensitive, so the folders must be lower case: a name "Abc" leads
    // to :/image/setting/abc/checkbox_checked.png.
    return AppInfo::instance()->appName().toLower();
}

QString settingsCheckBoxStyle()
{
    return QStringLiteral("QCheckBox { font-size: 14px; color: #101417; font-weight: 400; line-height: 16px;}"
                          "QCheckBox::indicator{ width:16px; height:16px; } "
                          "QCheckBox::indicator:unchecked{ image: url(:/image/setting/checkbox.png); } "
                          "QCheckBox::indicator:checked{ image: url(:/image/setting/%1/checkbox_checked.png); } ")
        .arg(editionFolder());
}

QString sectionTitleStyle(const QString &objectName, const QString &color)
{
    return QStringLiteral("QLabel#%1{font-size: 14px;font-weight:460; line-height: 16px; color: %2; }")
        .arg(objectName, color);
}
