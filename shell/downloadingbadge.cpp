/*
 * Shows the number of downloads on a label it is given, hiding the label at zero or below. The
 * style sheet is rebuilt only when the look or the language changes.
 */
#include "downloadingbadge.h"

#include "app/appcolor.h"
#include "app/appinfo.h"

#include <QLabel>

namespace {

constexpr int kLargestShownCount = 99;

QString badgeTextColor()
{
    const QString name = AppInfo::instance()->appName();
    // These editions get dark badge text; any other name gets white.
    const bool darkText = name == QLatin1String("Ospreyal") || name == QLatin1String("Clipwell")
        || name == QLatin1String("Larkwen");
    return darkText ? QStringLiteral("rgba(16, 20, 23, 1)") : QStringLiteral("#FFFFFF");
}

QString badgeStyleSheet(bool large)
{
    // The two sheets differ in font size: 10px for the longer "99+", 12px for plain numbers.
    const QString sheet = large
        ? QStringLiteral("background-color: %1; border-radius: 11px;  font-size: 10px;font-family: 'Open Sans'; "
                         "color: %2")
        : QStringLiteral("background-color: %1; border-radius: 11px;  font-size: 12px; font-family: 'Open Sans';"
                         "color: %2");
    return sheet.arg(AppColor::instance()->badge(), badgeTextColor());
}

} // namespace

DownloadingBadge::DownloadingBadge(QLabel *label)
    : m_label(label)
{
}

void DownloadingBadge::show(int count, const QString &language)
{
    if (count <= 0) {
        m_label->hide();
        return;
    }
    // 99 is still shown as "99" in the small look; 100 becomes "99+" in the large one.
    const Look look = count > kLargestShownCount ? Look::Large : Look::Small;
    m_label->setText(look == Look::Large ? QStringLiteral("99+") : QString::number(count));
    // Going from 3 to 42 changes only the text, so the style sheet is not parsed again.
    if (look != m_look || language != m_language) {
        m_look = look;
        m_language = language;
        m_label->setStyleSheet(badgeStyleSheet(look == Look::Large));
    }
    // Its entry's layout keeps it inside the side column in every language.
    m_label->show();
}
